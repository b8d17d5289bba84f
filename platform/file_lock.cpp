#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace vantrel {

namespace {

// The lock file may be removed by its holder between our open and our lock: the lock we
// then got is on a file nobody else will look at, so it only counts while the name still
// leads to the same file.
bool stillNamed(int fd, const std::string& path) {
  struct stat mine {};
  struct stat named {};
  return ::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

}  // namespace

std::string FileLock::lockPathOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name) + "." + path.substr(name) + ".lock";
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait)
    : lockPath_(lockPathOf(path)) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    // Never through a link, and never a pipe or a device someone put there.
    struct stat there {};
    if (::lstat(lockPath_.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) return;
    const int fd = ::open(lockPath_.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return;
    }
    int locked = 0;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0 && stillNamed(fd, lockPath_)) {
      fd_ = fd;
      return;
    }
    const bool busy = locked == 0 || errno == EWOULDBLOCK;
    ::close(fd);
    if (!busy || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(16));
  }
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed before it is released, so whoever waits on this file finds it gone and
  // starts again on a new one.
  ::unlink(lockPath_.c_str());
  ::close(fd_);
}

}  // namespace vantrel
