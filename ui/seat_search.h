#pragma once
// A "Difícil" seat's decision worked out on a worker thread: a search takes up to tens of
// milliseconds, longer than a frame. The question is copied out of the seat's view on the
// GUI thread, so the worker reads nothing of the game; the answer comes back on the GUI
// thread through `answered`, and only the controller hands it in, as the input it is.
// Cancelling stops the worker between worlds and drops whatever it finds.
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "players/difficult_player.h"

namespace vantrel {

// The seed a game's searches draw from, taken from the game's random source as it stands
// before the game begins: a game resumed from there finds the same one. The source is
// read from a copy and keeps its place.
std::uint64_t searchSeedAt(const RandomSource& random);

class SeatSearch final : public QObject {
  Q_OBJECT

 public:
  explicit SeatSearch(QObject* parent = nullptr);
  ~SeatSearch() override;  // cancels, and waits the worker out

  // Starts on the question the seat to act in `game` is asked, unless it is the one
  // already running or answered.
  void ask(const Game& game, const DifficultPlayer& player);
  // The answer to the seat's present question in `game`, once found; as a player, so
  // it goes in through answerTurn like any seat's.
  SeatPlayer* answerFor(const Game& game);
  // Drops the running search and any answer not yet taken.
  void cancel();
  bool running() const { return running_; }

 signals:
  void answered();

 private:
  struct Question {
    Seat seat = Seat::Human;
    int dealNumber = 0;
    SeatSnapshot::Ask ask = SeatSnapshot::Ask::Card;
    std::uint64_t seed = 0;
    friend bool operator==(const Question&, const Question&) = default;
  };
  class Answer;
  static std::optional<Question> questionOf(const Game& game, std::uint64_t gameSeed,
                                            SeatSnapshot* snapshot = nullptr);
  void finished(std::uint64_t generation, int choice);

  std::uint64_t generation_ = 0;
  std::uint64_t gameSeed_ = 0;
  std::optional<Question> question_;
  std::optional<int> choice_;
  bool running_ = false;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::unique_ptr<Answer> answer_;
  QThreadPool worker_;
};

}  // namespace vantrel
