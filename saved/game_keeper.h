#pragma once
// The game in progress kept in <base name>.partida beside the settings file (in
// $XDG_STATE_HOME/vantrel/ when the program runs installed), so that closing, a crash or a
// power cut loses nothing. Only the copy of the program holding the lock beside the save
// reads or writes it; a second copy plays without one. A save that does not play again
// whole is never trusted and never deleted: it is renamed aside with ".descartada".
#include <optional>
#include <string>

#include "platform/file_lock.h"
#include "platform/program_path.h"
#include "saved/saved_game.h"

namespace vantrel {

std::string savedGamePath(const ProgramPath& program);

enum class SavedGameFound {
  None,       // nothing at the path
  Resumable,  // a save that plays again whole
  SetAside,   // anything else, now renamed aside
  Stuck,      // anything else, which could not be renamed: left where it is
};

struct SavedGameRead {
  SavedGameFound found = SavedGameFound::None;
  std::optional<SavedGame> game;  // when Resumable
  std::string asidePath;          // when SetAside
};

// Reads the save at `path` and plays it through on a game of its own; whatever does not
// play whole is renamed aside. Never throws.
SavedGameRead ReadSavedGame(const std::string& path);
// Renames whatever is at `path` (a link itself, not its target) to path.descartada, or to
// path.descartada-2, -3, ... up to -100 when that name is taken; the new name, or none.
std::optional<std::string> SetAsideSavedGame(const std::string& path);
// Through the safe writer: all or nothing.
bool WriteSavedGame(const std::string& path, const SavedGame& saved);
// Removes a save (a link itself, not its target); never a folder.
void RemoveSavedGame(const std::string& path);

class GameKeeper {
 public:
  explicit GameKeeper(const ProgramPath& program);

  // This copy holds the lock: it resumes and keeps the game.
  bool owner() const { return lock_ && lock_->held(); }
  const std::string& path() const { return path_; }
  // A game is in progress and its save follows it.
  bool keeps() const { return owner() && writable_ && saved_.has_value(); }
  // Each seat's level in the game in progress.
  PerSeat<char> levels() const { return saved_ ? saved_->levels : SavedGame{}.levels; }
  // Where the game's random source stood at its start.
  SeededRandom::Position startPosition() const {
    return saved_ ? saved_->random : SeededRandom::Position{};
  }

  // The saved game played again on `game` (not yet begun) and `random`, where it was left,
  // with the input log kept. False, and the game untouched, when there is none to resume
  // (a bad save is set aside first).
  bool resume(Game& game, SeededRandom& random);
  // Just before game.beginGame(setup): where the new game starts from. Turns the game's
  // input log on.
  void begin(const GameSetup& setup, const PerSeat<char>& levels, Game& game,
             const SeededRandom& random);
  // After inputs: the save follows the game. False when nothing could be written.
  bool keep(const Game& game);
  // The game ended or was replaced: no save any more.
  void end();

 private:
  std::string path_;
  std::string folder_;
  std::optional<FileLock> lock_;    // for the whole run
  std::optional<SavedGame> saved_;  // of the game in progress
  bool writable_ = true;            // a save that could not be set aside is never overwritten
};

}  // namespace vantrel
