#include "players/computer_player.h"

#include "players/card_choice.h"
#include "players/computer_bidding.h"

namespace vantrel {

BidChoice ComputerPlayer::bid(const SeatView& view) {
  return ComputerBid(view);
}

int ComputerPlayer::chooseCard(const SeatView& view) {
  return ChooseCard(view);
}

// A seat that never preferred a suit names Oros.
Suit ComputerPlayer::nameTrump(const SeatView& view) {
  const Suit preferred = view.preferredTrump();
  return preferred == Suit::None ? Suit::Oros : preferred;
}

}  // namespace vantrel
