#pragma once
// The human's record over every game on this computer, kept in the settings file's
// ESTADISTICAS section. Deals of the running game are tallied in memory and added to the
// stored record only when the game ends or is abandoned, as increments to what the file
// holds at that moment, under its lock: two copies of the program never lose each other's
// games. Every count stops at the top of its range instead of overflowing.
#include <optional>

#include "platform/program_path.h"

namespace vantrel {

struct PlayerRecord {
  int gamesPlayed = 0;           // games played to the ranking
  int gamesWon = 0;              // of those, with the top score (shared or not)
  int dealsPlayed = 0;           // deals played to their score, finished games or not
  int exactBids = 0;             // of those, tricks equal to the bid
  std::optional<int> bestScore;  // the best final score; none before the first game
  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// What the running game adds to the record.
struct GameTally {
  int dealsPlayed = 0;
  int exactBids = 0;
  bool empty() const { return dealsPlayed == 0; }
};

struct FinalResult {
  bool won = false;
  int score = 0;
};

// The record with a game's deals and, for a game played to its ranking, its result.
// Each count stays at its largest value once there.
PlayerRecord withGame(PlayerRecord record, const GameTally& tally,
                      const std::optional<FinalResult>& result);

// Whole percentage of part in whole, rounded; 0 for an empty whole.
int percentage(int part, int whole);

// Missing, unreadable or negative values read as zero (and MEJOR as none), so a hand-edited
// record never stops the game; a value beyond the range reads as its end.
PlayerRecord LoadPlayerRecord(const ProgramPath& program);
// Replaces the record (clearing it).
void SavePlayerRecord(const ProgramPath& program, const PlayerRecord& record);
// Adds a game to the record as the file holds it now. Like every write, it is dropped when
// the file cannot be written or would outgrow its size limit; the record then stays as the
// file has it.
void AddGameToRecord(const ProgramPath& program, const GameTally& tally,
                     const std::optional<FinalResult>& result);

}  // namespace vantrel
