#include "platform/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace vantrel {

namespace {

namespace fs = std::filesystem;

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing reports the last write error on some file systems, so it is checked.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

struct Target {
  fs::path path;               // the file itself, links resolved
  std::optional<mode_t> mode;  // its permissions; none when it does not exist yet
};

// Where a replacement goes: a regular file, or nothing at all (a dangling link is refused,
// since writing through it would create a file somewhere unexpected).
std::optional<Target> replaceTarget(const std::string& path, Links links) {
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(path, ec);
  if (link.type() == fs::file_type::not_found) return Target{path, std::nullopt};
  if (ec) return std::nullopt;
  if (link.type() == fs::file_type::symlink && links == Links::Replace) {
    return Target{path, std::nullopt};
  }
  fs::path resolved = path;
  if (link.type() == fs::file_type::symlink) {
    resolved = fs::canonical(path, ec);
    if (ec) return std::nullopt;
  }
  struct stat st {};
  if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Target{resolved, st.st_mode & 07777};
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string temporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp-";
}

// "<pid>-<n>" after the prefix: the process that made the file, if it is one of ours.
std::optional<pid_t> makerOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  const auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 18 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string_view::npos || !digits(name.substr(0, dash)) ||
      !digits(name.substr(dash + 1))) {
    return std::nullopt;
  }
  long long pid = 0;
  for (const char c : name.substr(0, dash)) pid = pid * 10 + (c - '0');
  if (pid <= 0 || pid != static_cast<pid_t>(pid)) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// A save killed between making its temporary file and renaming it leaves the file behind;
// nothing else would ever remove it. One whose process still runs is being written now.
void removeDeadTemporaries(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
    const std::string name = entries->path().filename().string();
    const std::optional<pid_t> maker = makerOf(name, prefix);
    if (!maker || *maker == ::getpid()) continue;
    struct stat st {};
    if (::lstat(entries->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::kill(*maker, 0) != 0 && errno == ESRCH) ::unlink(entries->path().c_str());
  }
}

// A name no other save (of this or another process) is using at the same moment.
Descriptor createTemporary(const fs::path& target, mode_t mode, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (target.parent_path() / (temporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                                    std::to_string(counter.fetch_add(1))))
               .string();
    Descriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  return Descriptor(-1);
}

void syncFolder(const fs::path& folder) {
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileBytes out;
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
    out.state = FileState::Missing;
    return out;
  }
  // The type is known before opening, so a pipe or a device is never opened at all.
  const fs::file_status status = fs::status(path, ec);
  if (ec || status.type() != fs::file_type::regular) return out;
  // Non-blocking in case a pipe took the file's place since the check.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return out;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return out;
  if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) > maxBytes) return out;
  // The file may grow while it is read: one byte more than allowed is enough to tell.
  std::string bytes(maxBytes + 1 > 65536 ? 65536 : maxBytes + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (bytes.size() > maxBytes) return out;
      bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      return out;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > maxBytes) return out;
  bytes.resize(used);
  out.state = FileState::Read;
  out.bytes = std::move(bytes);
  return out;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, Permissions permissions,
                 Links links) {
  std::optional<Target> target = replaceTarget(path, links);
  if (!target) return false;
  removeDeadTemporaries(target->path);
  if (permissions == Permissions::Fresh) target->mode.reset();
  std::string temporary;
  // A new file gets the usual permissions (the umask applies); an old one keeps its own.
  Descriptor fd = createTemporary(target->path, target->mode ? 0600 : 0666, temporary);
  if (!fd.valid()) return false;
  const bool written = (!target->mode || ::fchmod(fd.get(), *target->mode) == 0) &&
                       writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  if (!fd.close() || !written || ::rename(temporary.c_str(), target->path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(target->path.parent_path());
  return true;
}

}  // namespace vantrel
