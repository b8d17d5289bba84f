#pragma once
// The human's record over every game on this computer, kept in the settings file's
// ESTADISTICAS section. Deals of the running game are tallied in memory and added to the
// stored record only when the game ends or is abandoned, so the file is read afresh just
// before each write and two copies of the program never overwrite each other's games.
#include <optional>

#include "platform/program_path.h"

namespace vantrel {

struct PlayerRecord {
  int partidas = 0;          // games played to the ranking
  int ganadas = 0;           // of those, with the top score (shared or not)
  int rondas = 0;            // deals played to their score, finished games or not
  int exactas = 0;           // of those, tricks equal to the bid
  std::optional<int> mejor;  // the best final score; none before the first game
  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// What the running game adds to the record.
struct GameTally {
  int rondas = 0;
  int exactas = 0;
  bool empty() const { return rondas == 0; }
};

struct FinalResult {
  bool won = false;
  int score = 0;
};

// The record with a game's deals and, for a game played to its ranking, its result.
PlayerRecord withGame(PlayerRecord record, const GameTally& tally,
                      const std::optional<FinalResult>& result);

// Whole percentage of part in whole, rounded; 0 for an empty whole.
int percentage(int part, int whole);

// Missing, unreadable or negative values read as zero (and MEJOR as none), so a hand-edited
// record never stops the game.
PlayerRecord LoadPlayerRecord(const ProgramPath& program);
void SavePlayerRecord(const ProgramPath& program, const PlayerRecord& record);

}  // namespace vantrel
