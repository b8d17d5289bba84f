/*
 * Takes an exclusive flock on a private regular file without waiting and keeps its descriptor in
 * fd_. Closing that descriptor, in the destructor or on move assignment, releases the lock, and a
 * move leaves -1 behind.
 */
#include "platform/advisory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace vantrel {

AdvisoryLock::AdvisoryLock(const std::string& path) {
  // Never through a link or onto anything but a regular file: the lock file is ours alone.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  int taken = -1;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  // Any failure other than an interrupted call closes the file and leaves fd_ at -1, including
  // EWOULDBLOCK while another process holds the lock.
  if (taken != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

AdvisoryLock::AdvisoryLock(AdvisoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

AdvisoryLock& AdvisoryLock::operator=(AdvisoryLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

AdvisoryLock::~AdvisoryLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vantrel
