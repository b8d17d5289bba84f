/*
 * Runs a seat's search on a one-thread pool and carries its choice back to the GUI thread. ask
 * copies the question out of the game and starts searchDecision with a fresh stop flag and the
 * current generation. finished keeps the choice only if that generation still stands. answerFor
 * hands the choice in once, as a player, and only while the game still asks the same question.
 * cancel sets the stop flag and bumps the generation, so late results are dropped.
 */
#include "ui/seat_search.h"

namespace vantrel {

// Hands in the answer found, to the question it was found for.
class SeatSearch::Answer final : public SeatPlayer {
 public:
  // The one choice answers whichever question was asked: bid takes it as the count with no suit,
  // chooseCard as the slot, and nameTrump passes it through suitFromInt.
  explicit Answer(int choice) : choice_(choice) {}
  BidChoice bid(const SeatView&) override { return BidChoice{choice_, Suit::None}; }
  int chooseCard(const SeatView&) override { return choice_; }
  Suit nameTrump(const SeatView&) override { return suitFromInt(choice_); }

 private:
  int choice_;
};

// Reads from a copy so the caller's source keeps its place. Two draws are each scaled by 2^53; the
// first is shifted left 11 and XORed with the second. A source that gives no snapshot yields 0.
std::uint64_t searchSeedAt(const RandomSource& random) {
  const std::unique_ptr<RandomSource> copy = random.snapshot();
  if (!copy) return 0;
  constexpr double k53 = 0x1.0p53;
  const auto high = static_cast<std::uint64_t>(copy->uniform() * k53);
  const auto low = static_cast<std::uint64_t>(copy->uniform() * k53);
  return (high << 11) ^ low;
}

SeatSearch::SeatSearch(QObject* parent) : QObject(parent) {
  // One search at a time: a cancelled one stops within a world, before the next starts.
  worker_.setMaxThreadCount(1);
}

SeatSearch::~SeatSearch() {
  cancel();
  worker_.waitForDone();
}

std::optional<SeatSearch::Question> SeatSearch::questionOf(const Game& game, std::uint64_t gameSeed,
                                                           SeatSnapshot* snapshot) {
  const GameState& state = game.state();
  const std::optional<Seat> toAct = state.seatToAct();
  if (!toAct) return std::nullopt;
  const Seat seat = *toAct;
  SeatSnapshot::Ask ask;
  switch (state.phase) {
    case Phase::Bidding:
      ask = SeatSnapshot::Ask::Bid;
      break;
    case Phase::NamingTrump:
      ask = SeatSnapshot::Ask::Trump;
      break;
    case Phase::Playing:
      ask = SeatSnapshot::Ask::Card;
      break;
    default:
      return std::nullopt;
  }
  const SeatView view = state.phase == Phase::Playing ? SeatView(state, seat, game.turnSlots())
                                                      : SeatView(state, seat);
  const SeatSnapshot taken = snapshotOf(view, ask);
  if (snapshot) *snapshot = taken;
  return Question{seat, taken.dealNumber, ask, decisionSeed(gameSeed, taken)};
}

void SeatSearch::ask(const Game& game, const DifficultPlayer& player) {
  SeatSnapshot snapshot;
  const std::optional<Question> question = questionOf(game, player.gameSeed(), &snapshot);
  if (!question) return;
  // The same question and game seed, still running or already answered, is left alone, so repeated
  // asks don't restart the search.
  if (question_ == question && gameSeed_ == player.gameSeed() && (running_ || choice_)) return;
  cancel();
  gameSeed_ = player.gameSeed();
  question_ = question;
  running_ = true;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  worker_.start([this, generation = generation_, snapshot, seed = question->seed,
                 budget = player.budget(), stop = cancel_] {
    const int choice = searchDecision(snapshot, seed, budget, stop.get());
    // A cancelled search posts nothing.
    if (stop->load()) return;
    // Posted to the GUI thread; the destructor waits for this worker, so `this` stands.
    QMetaObject::invokeMethod(
        this, [this, generation, choice] { finished(generation, choice); }, Qt::QueuedConnection);
  });
}

void SeatSearch::finished(std::uint64_t generation, int choice) {
  if (generation != generation_) return;
  running_ = false;
  choice_ = choice;
  emit answered();
}

SeatPlayer* SeatSearch::answerFor(const Game& game) {
  // The game is asked its question again with the stored seed. Clearing question and choice means
  // each answer is taken only once, and answer_ keeps the returned player alive until the next
  // call replaces it.
  if (!choice_ || questionOf(game, gameSeed_) != question_) return nullptr;
  answer_ = std::make_unique<Answer>(*choice_);
  question_.reset();
  choice_.reset();
  return answer_.get();
}

void SeatSearch::cancel() {
  if (cancel_) cancel_->store(true);
  cancel_.reset();
  ++generation_;
  question_.reset();
  choice_.reset();
  running_ = false;
}

}  // namespace vantrel
