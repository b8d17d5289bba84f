#pragma once
// What the table shows over the game's state for as long as a window of the flow is open
// or a hint is asked for: the small display state the window owns and the view reads.
#include <optional>

#include "engine/trick_rules.h"
#include "ui/table_layout.h"

namespace vantrel {

// A computer's card on its way from its player's side to the cloth.
struct Glide {
  int image = 0;  // the card's picture
  Twips from;
  Twips to;
  double progress = 0;  // 0 to 1 of its time
};

struct TableDisplay {
  bool humanToAct = false;      // the seat to act answers by clicks
  bool refusedCard = false;     // "No es una carta válida." until the next card
  bool auctionBoxOpen = false;  // the named trump is read before the table shows play
  bool rankingOpen = false;     // the deal's facts stay until the ranking is read
  // "Pista": the bid button or the card of the hand (its image index) marked until the
  // next input.
  std::optional<int> hintBid;
  std::optional<int> hintCard;
  // Why the refused card was refused, told on the line below.
  Legality refusal = Legality::Legal;
  // The computers play at a pace: the table then also marks the trick's winning card.
  bool paced = false;
  // At a pace: the computer seat thinking, its name marked, and the card gliding.
  std::optional<Seat> thinkingSeat;
  std::optional<Glide> glide;
};

}  // namespace vantrel
