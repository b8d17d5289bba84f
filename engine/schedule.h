#pragma once
// Composes a game's deal schedule from its game type, custom blocks and the twos
// option. The set-up dialog's OK and the simulator both call it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace vantrel {

enum class GameType { Estandar = 0, Pensemos = 1, ASudar = 2, Personalizada = 3 };

struct BlockButton {
  std::string_view caption;  // the block's name, as listed and saved
  std::string_view toolTip;
};
// cmdJugada 0..7.
extern const std::array<BlockButton, 8> kBlockButtons;

// Game-type captions and the blocks each ready-made type lists (optJuego 0..3).
std::string_view gameTypeCaption(GameType t);
std::string_view gameTypeToolTip(GameType t);         // empty for Personalizada
std::vector<std::string> gameTypeBlocks(GameType t);  // empty for Personalizada

// The card counts of the three shapes of block, two digits per deal. Without the twos
// the deck holds 9 cards a player, with them 10.
struct BlockStrings {
  std::string_view mstrSubir;
  std::string_view mstrBajar;
  std::string_view mstrTodas;
};
BlockStrings blockStrings(bool withTwos);

// nullopt when the schedule would be empty ("No hay ninguna jugada seleccionada.").
// Unknown block names add nothing.
std::optional<Schedule> composeSchedule(GameType type, const std::vector<std::string>& customBlocks,
                                        bool withTwos);
std::optional<Schedule> composeSchedule(GameType type, const std::vector<std::string>& customBlocks,
                                        const BlockStrings& strings);

}  // namespace vantrel
