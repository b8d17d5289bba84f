#pragma once
// An advisory lock on one of the player's files, taken in one of two ways. Around reading,
// changing and writing back a file, waiting a while for it, so that two copies of the game
// changing it at once add their changes up instead of one overwriting the other's; or for
// a whole run without waiting, so that the first copy of the game owns the file and a
// second finds it taken. The lock lives in a hidden file beside the locked one
// (".<name>.lock"), made when it is taken and removed when it is released, so no trace of
// it stays in the player's folder; it goes with the process, so a kill never leaves it
// stuck. Reading alone needs no lock: every write is a rename.
#include <chrono>
#include <string>

namespace vantrel {

// A save takes milliseconds; a holder that keeps the lock this long is stuck (stopped in a
// debugger, say), and waiting on for it would freeze the window.
inline constexpr std::chrono::milliseconds kFileLockWait{5000};
// Held for the whole run: whoever holds it now keeps it.
inline constexpr std::chrono::milliseconds kFileLockNoWait{0};

class FileLock {
 public:
  explicit FileLock(const std::string& path, std::chrono::milliseconds wait = kFileLockWait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False when the lock could not be had in time, or its file not be made (a folder the
  // player may not write, a file system without locks): the caller goes on without it.
  bool held() const { return fd_ >= 0; }

  static std::string lockPathOf(const std::string& path);

 private:
  std::string lockPath_;
  int fd_ = -1;
};

}  // namespace vantrel
