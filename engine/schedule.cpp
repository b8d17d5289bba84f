/*
 * Builds a deal schedule block by block, appending a run of two-digit card counts and one DealType
 * letter per deal, chosen by each block's shape and type. A ready-made game type expands to its
 * fixed block list and Personalizada uses the caller's list, so both go through the same
 * composeSchedule. An unknown name adds nothing, and an empty result gives nullopt.
 */
#include "engine/schedule.h"

#include <algorithm>

namespace vantrel {

namespace {

// With the twos, the rising and falling runs go one deal further, to 9, and Todas deals 10 instead
// of 9.
constexpr BlockStrings kWithoutTwos{"0101010102030405060708", "0807060504030201010101", "09090909"};
constexpr BlockStrings kWithTwos{"010101010203040506070809", "090807060504030201010101",
                                 "10101010"};

struct GameTypeInfo {
  std::string_view caption;
  std::array<std::string_view, 5> blocks;  // empty names past the last
};

constexpr std::array<GameTypeInfo, 4> kGameTypes{{
    {"ESTANDAR.", {"Subir", "Todas", "Bajar", "Subasta"}},
    {"PENSEMOS.", {"Subir", "Todas", "Oros", "Bajar", "Libre"}},
    {"A SUDAR.", {"Subir", "Ciega", "Nula", "Bajar"}},
    {"PERSONALIZADA -->", {}},
}};

// A value outside the enumeration (a cast from a hand-edited number) reads as the standard game.
const GameTypeInfo& infoOf(GameType t) {
  // An index of 7, say, is past the four types and falls back to entry 0, the standard game.
  const auto index = static_cast<std::size_t>(t);
  return kGameTypes[index < kGameTypes.size() ? index : 0];
}

std::string_view cardsOf(BlockShape shape, const BlockStrings& strings) {
  switch (shape) {
    case BlockShape::Subir:
      return strings.mstrSubir;
    case BlockShape::Bajar:
      return strings.mstrBajar;
    case BlockShape::Todas:
      break;
  }
  return strings.mstrTodas;
}

void appendBlock(Schedule& schedule, std::string_view name, const BlockStrings& strings) {
  const auto button = std::find_if(kBlockButtons.begin(), kBlockButtons.end(),
                                   [name](const BlockButton& b) { return b.caption == name; });
  if (button == kBlockButtons.end()) return;
  const std::string_view cards = cardsOf(button->shape, strings);
  schedule.mstrNumCart += cards;
  // One letter per two digits: a Todas block of "09090909" adds four deals of the button's type.
  schedule.mstrTipJug.append(cards.size() / 2, letterOf(button->dealType));
}

}  // namespace

std::string_view gameTypeCaption(GameType t) {
  return infoOf(t).caption;
}

std::vector<std::string> gameTypeBlocks(GameType t) {
  std::vector<std::string> blocks;
  for (const std::string_view name : infoOf(t).blocks) {
    if (!name.empty()) blocks.emplace_back(name);
  }
  return blocks;
}

BlockStrings blockStrings(bool withTwos) {
  return withTwos ? kWithTwos : kWithoutTwos;
}

std::optional<Schedule> composeSchedule(GameType type, const std::vector<std::string>& customBlocks,
                                        bool withTwos) {
  return composeSchedule(type, customBlocks, blockStrings(withTwos));
}

std::optional<Schedule> composeSchedule(GameType type, const std::vector<std::string>& customBlocks,
                                        const BlockStrings& strings) {
  // A ready-made type is exactly the blocks it lists, so one path composes both.
  const std::vector<std::string> blocks =
      type == GameType::Personalizada ? customBlocks : gameTypeBlocks(type);
  Schedule schedule;
  for (const std::string& name : blocks) appendBlock(schedule, name, strings);
  // The deal count is the letter count, so an empty or all-unknown list gives 0 and then nullopt.
  schedule.mintManos = static_cast<int>(schedule.mstrTipJug.size());
  if (schedule.mintManos == 0) return std::nullopt;
  return schedule;
}

}  // namespace vantrel
