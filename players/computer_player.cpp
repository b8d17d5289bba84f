#include "players/computer_player.h"

#include "players/card_choice.h"
#include "players/computer_bidding.h"

namespace vantrel {

int ComputerPlayer::bid(GameState& state) {
  return ComputerBid(state);
}

int ComputerPlayer::chooseCard(GameState& state) {
  return ChooseCard(state, state.trick.Turn, state.deal.TurnPosition);
}

Suit ComputerPlayer::nameTrump(GameState& state, int seat) {
  Suit& preferred = state.deal.PreferredTrump[seat];
  if (preferred == Suit::None) preferred = Suit::Oros;
  return preferred;
}

}  // namespace vantrel
