/*
 * Keeps the game in progress in one save file. GameKeeper takes a no-wait lock on the save path
 * when constructed, and resume, keep and end touch the file only while it holds that lock. resume
 * reads the save and replays it; begin records the starting point and turns the input log on; each
 * keep rewrites the whole save with the current log. A save that cannot be parsed or replayed is
 * renamed aside, and if renaming fails, writable_ turns false so this run neither writes nor
 * removes that file.
 */
#include "saved/game_keeper.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/safe_file.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".partida";
constexpr std::string_view kAsideSuffix = ".descartada";
// Tries the plain .descartada name first, then -2 through -100; with every name taken,
// SetAsideSavedGame gives none.
constexpr int kAsideNames = 100;

bool exists(const std::string& path) {
  std::error_code ec;
  // Uses symlink_status, so a link counts as taken even when its target is gone.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

SavedGameRead readAndCheck(const std::string& path) {
  SavedGameRead read;
  const FileBytes file = ReadRegularFile(path, kMaxSavedGameBytes);
  // A missing file is reported as None and left alone; a file that exists but could not be read
  // falls through to be set aside like a bad save.
  if (file.state == FileState::Missing) return read;
  if (file.state == FileState::Read) {
    std::optional<SavedGame> saved = parseSavedGame(file.bytes);
    if (saved && replaysWhole(*saved)) {
      read.found = SavedGameFound::Resumable;
      read.game = std::move(saved);
      return read;
    }
  }
  if (const auto aside = SetAsideSavedGame(path)) {
    read.found = SavedGameFound::SetAside;
    read.asidePath = *aside;
  } else {
    read.found = SavedGameFound::Stuck;
  }
  return read;
}

}  // namespace

std::string savedGamePath(const ProgramPath& program) {
  return stateFolderOf(program) + program.baseName + std::string(kSuffix);
}

SavedGameRead ReadSavedGame(const std::string& path) {
  try {
    return readAndCheck(path);
  } catch (const std::exception&) {
    // Out of memory at worst: leave the file for a later start.
    SavedGameRead read;
    read.found = SavedGameFound::Stuck;
    return read;
  }
}

std::optional<std::string> SetAsideSavedGame(const std::string& path) {
  // Only the lock's holder sets a save aside, so nobody takes the free name meanwhile.
  for (int n = 1; n <= kAsideNames; ++n) {
    std::string aside = path + std::string(kAsideSuffix);
    if (n > 1) aside += "-" + std::to_string(n);
    if (exists(aside)) continue;
    std::error_code ec;
    fs::rename(path, aside, ec);
    // A failed rename stops the search at once rather than trying the next name.
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

bool WriteSavedGame(const std::string& path, const SavedGame& saved) {
  try {
    return ReplaceFile(path, savedGameText(saved));
  } catch (const std::exception&) {
    return false;
  }
}

void RemoveSavedGame(const std::string& path) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::regular || type == fs::file_type::symlink) fs::remove(path, ec);
}

GameKeeper::GameKeeper(const ProgramPath& program)
    : path_(savedGamePath(program)), folder_(stateFolderOf(program)) {
  makePlayerFolder(program.stateFolder);
  lock_.emplace(path_, kFileLockNoWait);
}

bool GameKeeper::resume(Game& game, SeededRandom& random) {
  if (!owner()) return false;
  SavedGameRead read = ReadSavedGame(path_);
  // Only a Stuck read turns writing off; this is reset on every resume, so a later successful
  // resume writes again.
  writable_ = read.found != SavedGameFound::Stuck;
  if (read.found != SavedGameFound::Resumable) return false;
  game.keepInputLog();
  if (!replaySavedGame(*read.game, game, random)) return false;
  saved_ = std::move(read.game);
  return true;
}

void GameKeeper::begin(const GameSetup& setup, const PerSeat<char>& levels, Game& game,
                       const SeededRandom& random) {
  game.keepInputLog();
  saved_ = savedGameAtStart(setup, levels, game, random);
}

bool GameKeeper::keep(const Game& game) {
  if (!owner() || !writable_ || !saved_) return false;
  // The whole input log is copied in each time, not just the newest input.
  saved_->inputs = game.inputLog();
  return WriteSavedGame(path_, *saved_);
}

void GameKeeper::end() {
  saved_.reset();
  if (owner() && writable_) RemoveSavedGame(path_);
}

}  // namespace vantrel
