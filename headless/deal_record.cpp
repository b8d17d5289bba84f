/*
 * Copies each game event into the caller's DealRecord as it arrives. For the dealt trump cards,
 * and for the ranking text at game over, it reads the game's state at that moment. It holds the
 * game only by const reference and never changes it.
 */
#include "headless/deal_record.h"

#include "engine/scoring.h"

namespace vantrel::headless {

void DealRecorder::onGameEvent(const GameEvent& event) {
  const GameState& state = game_.state();
  switch (event.kind) {
    case GameEventKind::Dealt:
      record_.trumpCard = state.deal.turnedUpCard;
      record_.trumpAtBidding = Card{state.deal.TrumpSuit, state.deal.TrumpStrength};
      break;
    case GameEventKind::BidMade:
      // Each count only grows here and stops at its array's size, so events past that are dropped;
      // DealRecord::clear resets the counts for the next deal.
      if (record_.bidCount < kSeats) {
        record_.bids[static_cast<std::size_t>(record_.bidCount++)] = {*event.seat, event.value};
      }
      break;
    case GameEventKind::TrumpNamed:
      record_.auction = SeatMove{*event.seat, toInt(event.card.suit)};
      break;
    case GameEventKind::CardPlayed:
      if (record_.playCount < static_cast<int>(record_.plays.size())) {
        record_.plays[static_cast<std::size_t>(record_.playCount++)] = {*event.seat, event.value};
      }
      break;
    case GameEventKind::TrickWon:
      if (record_.trickCount < kMaxCardsPerPlayer) {
        record_.trickWinners[static_cast<std::size_t>(record_.trickCount++)] = *event.seat;
      }
      break;
    case GameEventKind::GameOver:
      ranking_ = rankingText(state.players.names, state.players.scores);
      break;
    default:
      break;
  }
}

}  // namespace vantrel::headless
