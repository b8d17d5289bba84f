/*
 * Fills the shared DealRecord from two sides: RecordingTable catches the table calls the engine
 * makes, and RecordingPlayer hands each decision to its inner player and then notes what it
 * returned.
 */
#include "tools/sim/recorder.h"

namespace vantrel::sim {

void RecordingTable::setTrumpPicture(int imageIndex) {
  // Only the first trump picture is kept, until clear() empties the record.
  if (!record_.trumpCard) record_.trumpCard = cardFromImageIndex(imageIndex);
}

void RecordingTable::setTrickWinner(std::optional<int> seat) {
  // Calls with no seat, and winners beyond the array's room, are dropped.
  if (seat && record_.trickCount < kMaxCardsPerPlayer) {
    record_.trickWinners[static_cast<std::size_t>(record_.trickCount++)] = *seat;
  }
}

void RecordingTable::message(const std::string& text, MessageIcon icon) {
  if (icon == MessageIcon::None) ranking_ = text;
}

int RecordingPlayer::bid(GameState& state) {
  if (!record_.trumpAtBidding) {
    record_.trumpAtBidding = Card{state.deal.TrumpSuit, state.deal.TrumpStrength};
  }
  const int b = inner_.bid(state);
  // Bids past the seat count are returned but not recorded.
  if (record_.bidCount < kSeats) {
    record_.bids[static_cast<std::size_t>(record_.bidCount++)] = {state.deal.Bidder, b};
  }
  return b;
}

int RecordingPlayer::chooseCard(GameState& state) {
  const int slot = inner_.chooseCard(state);
  if (record_.playCount < static_cast<int>(record_.plays.size())) {
    record_.plays[static_cast<std::size_t>(record_.playCount++)] = {state.trick.Turn, slot};
  }
  return slot;
}

Suit RecordingPlayer::nameTrump(GameState& state, int seat) {
  const Suit suit = inner_.nameTrump(state, seat);
  record_.auction = SeatMove{seat, toInt(suit)};
  return suit;
}

}  // namespace vantrel::sim
