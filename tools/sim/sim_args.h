#pragma once
// The simulator's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/options.h"
#include "engine/schedule.h"

namespace vantrel::sim {

struct SimConfig {
  std::uint64_t games = 1;
  std::optional<std::uint64_t> seed;    // nullopt: from the clock
  std::optional<std::uint64_t> replay;  // the seed of one game to play again
  int jobs = 1;                         // threads playing games
  GameType gameType = GameType::Estandar;
  std::vector<std::string> blocks;
  OptionValues options{"S", "N", "N", "N"};
  PerSeat<std::string> names{"Jugador", "Disgusto", "Gusto", "Susto"};
  std::string levels = "NNNN";            // per seat: N the rule strategy, D "Difícil"
  std::optional<std::string> transcript;  // "-" for standard output
  bool quiet = false;
  bool help = false;
  Schedule schedule;  // composed from the game type, the blocks and the twos option
};

struct ParsedArgs {
  SimConfig config;
  std::string error;  // empty when the arguments are good
};

ParsedArgs parseArgs(const std::vector<std::string>& args);

std::string helpText();

}  // namespace vantrel::sim
