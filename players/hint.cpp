/*
 * Each hint first checks that the game is in the matching phase and that the seat is the one to
 * act. It then hands a blanked copy of the state from seenBy to either the rule strategy or a
 * fresh Difícil player seeded with the game's seed. A card hint whose slot comes back below 1
 * becomes no hint at all.
 */
#include "players/hint.h"

#include "engine/seat_view.h"
#include "players/card_choice.h"
#include "players/computer_bidding.h"
#include "players/difficult_player.h"

namespace vantrel {

GameState seenBy(const GameState& state, Seat seat) {
  GameState seen = state;
  DealState& deal = seen.deal;
  // Every seat but the asker loses its hand, its played cards and its preferred trump, so nothing
  // read through the view can reach them.
  for (const Seat other : kAllSeats) {
    if (other == seat) continue;
    deal.Hands[other] = {};
    deal.Played[other] = {};
    deal.PreferredTrump[other] = Suit::None;  // drawn from that seat's hands
  }
  deal.Deck = {};
  // A trump not yet shown is blanked along with its strength, so the strategy plays as it would in
  // a deal without trump.
  if (!deal.trumpShown) {
    deal.TrumpSuit = Suit::None;
    deal.TrumpStrength = 0;
  }
  // Oros, an auction and a free deal keep their turned-up card face down; where every
  // card is dealt it is the dealer's own.
  const DealType type = deal.DealTypeThisDeal;
  const bool turnedUpShown = deal.trumpShown && type != DealType::Oros &&
                             type != DealType::Subastada && type != DealType::Libre;
  if (!turnedUpShown) deal.turnedUpCard = {};
  return seen;
}

std::optional<int> hintBid(const GameState& state, Seat seat) {
  if (state.phase != Phase::Bidding || state.seatToAct() != seat) return std::nullopt;
  const GameState seen = seenBy(state, seat);
  return ComputerBid(SeatView(seen, seat)).bid;
}

std::optional<int> hintCard(const GameState& state, Seat seat) {
  if (state.phase != Phase::Playing || state.seatToAct() != seat) return std::nullopt;
  const GameState seen = seenBy(state, seat);
  const int slot = ChooseCard(SeatView(seen, seat));
  if (slot < 1) return std::nullopt;
  return slot;
}

std::optional<int> hintBestBid(const GameState& state, Seat seat, std::uint64_t gameSeed) {
  if (state.phase != Phase::Bidding || state.seatToAct() != seat) return std::nullopt;
  const GameState seen = seenBy(state, seat);
  // A player is built per call with the default budget; its decision depends only on the snapshot
  // and the seed, so asking twice gives the same bid.
  return DifficultPlayer(gameSeed).bid(SeatView(seen, seat)).bid;
}

std::optional<int> hintBestCard(const GameState& state, Seat seat, std::uint64_t gameSeed) {
  if (state.phase != Phase::Playing || state.seatToAct() != seat) return std::nullopt;
  const GameState seen = seenBy(state, seat);
  const int slot = DifficultPlayer(gameSeed).chooseCard(SeatView(seen, seat));
  if (slot < 1) return std::nullopt;
  return slot;
}

}  // namespace vantrel
