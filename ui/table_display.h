#pragma once
// What the table shows over the game's state for as long as a window of the flow is open
// or a hint is asked for: the small display state the window owns and the view reads.
#include <optional>

namespace vantrel {

struct TableDisplay {
  bool humanToAct = false;      // the seat to act answers by clicks
  bool refusedCard = false;     // "No es una carta válida." until the next card
  bool auctionBoxOpen = false;  // the named trump is read before the table shows play
  bool rankingOpen = false;     // the deal's facts stay until the ranking is read
  // "Pista": the bid button or the card of the hand (its image index) marked until the
  // next input.
  std::optional<int> hintBid;
  std::optional<int> hintCard;
};

}  // namespace vantrel
