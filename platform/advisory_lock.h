#pragma once
// An advisory lock on a file of its own, held while the object lives: the first copy of
// the program to take it owns what it guards, and a second copy finds it taken. The lock
// goes with the process, so a crash or a kill never leaves it stuck; the file stays.
#include <string>

namespace vantrel {

class AdvisoryLock {
 public:
  AdvisoryLock() = default;
  // Takes the lock on `path` (created when missing) without waiting; not held when another
  // process holds it or the file cannot be opened.
  explicit AdvisoryLock(const std::string& path);
  AdvisoryLock(AdvisoryLock&& other) noexcept;
  AdvisoryLock& operator=(AdvisoryLock&& other) noexcept;
  AdvisoryLock(const AdvisoryLock&) = delete;
  AdvisoryLock& operator=(const AdvisoryLock&) = delete;
  ~AdvisoryLock();

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace vantrel
