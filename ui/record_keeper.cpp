/*
 * Counts the human's deals into tally_ from game events. On GameOver, that tally and the final
 * result move into finished_, which save writes to the record later. gameLeft and the destructor
 * write whatever is still pending.
 */
#include "ui/record_keeper.h"

#include <algorithm>
#include <utility>

namespace vantrel {

RecordKeeper::RecordKeeper(ProgramPath program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {}

RecordKeeper::~RecordKeeper() {
  save();
}

void RecordKeeper::onGameEvent(const GameEvent& event, const GameState& state) {
  switch (event.kind) {
    case GameEventKind::DealScored:
      ++tally_.dealsPlayed;
      // A deal counts as exact when the human's bid equals the tricks they won.
      if (state.deal.Bids[Seat::Human] == state.deal.TricksWon[Seat::Human]) ++tally_.exactBids;
      break;
    case GameEventKind::GameOver: {
      const auto& scores = state.players.scores;
      const int best = *std::max_element(scores.begin(), scores.end());
      // std::exchange clears tally_ for the next game as it is moved.
      finished_ = FinishedGame{std::exchange(tally_, {}),
                               FinalResult{scores[Seat::Human] == best, scores[Seat::Human]}};
      break;
    }
    default:
      break;
  }
}

// Added to what the file holds now, so another copy's games are kept.
void RecordKeeper::save() {
  if (!finished_) return;
  const FinishedGame game = *std::exchange(finished_, std::nullopt);
  AddGameToRecord(program_, game.tally, game.result);
}

void RecordKeeper::gameLeft() {
  save();
  // A game with no counted deals writes nothing.
  if (tally_.empty()) return;
  AddGameToRecord(program_, tally_, std::nullopt);
  tally_ = {};
}

}  // namespace vantrel
