#pragma once
// The computer's card choice: highest or lowest card of a suit, by whether the seat
// still needs tricks. Every candidate passes the same legality test as the human's click.
#include "engine/seat_view.h"

namespace vantrel {

// Which cards a selection looks at: one suit, every suit, or every suit but the trump.
struct SuitFilter {
  enum class Kind : std::uint8_t { AnySuit, AnyButTrump, Only };
  Kind kind = Kind::AnySuit;
  Suit suit = Suit::None;  // for Only; Suit::None matches no card

  static constexpr SuitFilter anySuit() { return {Kind::AnySuit, Suit::None}; }
  static constexpr SuitFilter anyButTrump() { return {Kind::AnyButTrump, Suit::None}; }
  static constexpr SuitFilter only(Suit s) { return {Kind::Only, s}; }
};

enum class PickMode : std::uint8_t { Highest, Lowest };

// Among the slots of `legal`, the legal set of the turn, the card that passes the filter
// with the highest or lowest Strength; the earlier slot wins ties. -1 when none qualifies.
int PickCard(const SeatView& view, SlotMask legal, SuitFilter filter, PickMode mode);

// The strategy for the seat to play: always a legal unplayed slot.
int ChooseCard(const SeatView& view);

}  // namespace vantrel
