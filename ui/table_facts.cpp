/*
 * Derives two captions for the table from the game state alone.
 */
#include "ui/table_facts.h"

#include "engine/deal_type.h"

namespace vantrel {

std::string nextDealCaption(const GameState& state) {
  const auto& schedule = state.game.schedule;
  // Counted one past CurrentDeal, so the caption names the coming deal.
  const int deal = state.game.CurrentDeal + 1;
  const DealType type = schedule.typeOfDeal(deal);
  std::string word(dealTypeWord(type));
  // A deal type without a word shows its letter instead.
  if (word.empty()) word = std::string(1, letterOf(type));
  return "Siguiente ronda: " + std::to_string(schedule.cardsOfDeal(deal)) + " carta(s). " + word +
         ".";
}

std::optional<Seat> markedTrickWinner(const GameState& state) {
  const TrickState& trick = state.trick;
  // The human's card lies in a trick not yet won.
  if (trick.HasPlayed[Seat::Human] && !trick.winner) return std::nullopt;
  // Otherwise this is the last trick's winner, which may itself be none.
  return trick.lastTrickWinner;
}

}  // namespace vantrel
