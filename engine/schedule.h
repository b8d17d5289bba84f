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

// The three runs of card counts a block can deal (see BlockStrings).
enum class BlockShape { Subir, Bajar, Todas };

struct BlockButton {
  std::string_view caption;  // the block's name, as listed and saved
  BlockShape shape;
  DealType dealType;  // of every deal of the block
};
// The eight blocks, in the set-up dialog's order.
inline constexpr std::array<BlockButton, 8> kBlockButtons{{
    {"Subir", BlockShape::Subir, DealType::Normal},
    {"Bajar", BlockShape::Bajar, DealType::Normal},
    {"Todas", BlockShape::Todas, DealType::Normal},
    {"Ciega", BlockShape::Todas, DealType::Ciega},
    {"Subasta", BlockShape::Todas, DealType::Subastada},
    {"Oros", BlockShape::Todas, DealType::Oros},
    {"Nula", BlockShape::Todas, DealType::Nula},
    {"Libre", BlockShape::Todas, DealType::Libre},
}};

// Game-type captions and the blocks each ready-made type lists.
std::string_view gameTypeCaption(GameType t);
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
