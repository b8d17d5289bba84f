#pragma once
// Small deal positions for the rule and strategy tables. A card is written as its rank
// (A, 2..7, S Sota, C Caballo, R Rey) followed by its suit (B, C, E, O): "AO" is the As
// de Oros, "SB" the Sota de Bastos. Lists are space-separated.
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace vantrel::testing {

inline Card card(std::string_view code) {
  constexpr std::string_view kRanks = "A234567SCR";
  constexpr std::array<Strength, 10> kStrengthByRank{10, 1, 9, 2, 3, 4, 5, 6, 7, 8};
  constexpr std::string_view kSuits = "BCEO";
  const auto rank = code.size() == 2 ? kRanks.find(code[0]) : std::string_view::npos;
  const auto suit = code.size() == 2 ? kSuits.find(code[1]) : std::string_view::npos;
  if (rank == std::string_view::npos || suit == std::string_view::npos) {
    throw std::invalid_argument("bad card code");
  }
  return Card{suitFromInt(static_cast<int>(suit) + 1), kStrengthByRank[rank]};
}

inline std::vector<Card> cards(std::string_view list) {
  std::vector<Card> out;
  while (!list.empty()) {
    const auto space = list.find(' ');
    const auto word = list.substr(0, space);
    if (!word.empty()) out.push_back(card(word));
    list = space == std::string_view::npos ? std::string_view{} : list.substr(space + 1);
  }
  return out;
}

// Gives `seat` the cards of `hand` in slots 1.. and sets CardsThisDeal to their number.
inline void setHand(GameState& state, Seat seat, std::string_view hand) {
  const auto list = cards(hand);
  state.deal.CardsThisDeal = static_cast<int>(list.size());
  for (int slot = 1; slot <= kMaxCardsPerPlayer; ++slot) {
    state.deal.Hands[seat][slot] = slot <= state.deal.CardsThisDeal ? list[slot - 1] : Card{};
    state.deal.Played[seat][slot] = false;
  }
}

// Puts the cards of `played` on the table in order of play and makes `seat` the next to
// play.
inline void setTrick(GameState& state, Seat seat, std::string_view played) {
  const auto list = cards(played);
  state.trick.TrickCards = {};
  int position = 1;
  for (const Card c : list) state.trick.TrickCards[position++] = c;
  state.trick.LedSuit = list.empty() ? Suit::None : list[0].suit;
  state.trick.Turn = seat;
  state.trick.TurnPosition = static_cast<int>(list.size()) + 1;
}

// A position in the play of a deal: `seat` holds `hand` and is to play after `played`.
inline GameState playPosition(Suit trump, std::string_view hand, std::string_view played,
                              bool falloTriunfo = false, Seat seat = Seat::Left) {
  GameState state;
  state.deal.TrumpSuit = trump;
  state.game.options.falloTriunfo = falloTriunfo;
  setHand(state, seat, hand);
  setTrick(state, seat, played);
  return state;
}

}  // namespace vantrel::testing
