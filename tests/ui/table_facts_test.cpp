// What the table works out from the game's facts: the continue button's caption and the
// name kept marked after a trick.
#include "ui/table_facts.h"

#include <gtest/gtest.h>

#include "engine/turns.h"
#include "platform/random.h"
#include "players/computer_player.h"

namespace vantrel {
namespace {

TEST(TableFacts, TheContinueButtonNamesTheNextDeal) {
  const struct {
    Schedule schedule;
    int dealsPlayed;
    const char* caption;
  } cases[] = {
      {{"10", "S", 1}, 0, "Siguiente ronda: 10 carta(s). SUBASTADA."},
      {{"01", "N", 1}, 0, "Siguiente ronda: 1 carta(s). NORMAL."},
      {{"05", "X", 1}, 0, "Siguiente ronda: 5 carta(s). X."},  // an unknown type shows its letter
      {{"0102", "NN", 2}, 1, "Siguiente ronda: 2 carta(s). NORMAL."},
  };
  for (const auto& c : cases) {
    GameState state;
    state.game.schedule = c.schedule;
    state.game.CurrentDeal = c.dealsPlayed;
    EXPECT_EQ(nextDealCaption(state), c.caption);
  }
}

// The mark as the table saw it when it followed the game's events: on at a won trick,
// off at the human's card and at a new deal.
struct MarkFromEvents : GameListener {
  std::optional<Seat> marked;
  void onGameEvent(const GameEvent& e) override {
    if (e.kind == GameEventKind::TrickWon) marked = e.seat;
    if (e.kind == GameEventKind::Dealt) marked.reset();
    if (e.kind == GameEventKind::CardPlayed && e.seat == Seat::Human) marked.reset();
  }
};

TEST(TableFacts, TheTrickWinnerStaysMarkedUntilTheHumansCard) {
  int marks = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SeededRandom random(seed);
    MarkFromEvents events;
    Game game(random, &events);
    ComputerPlayer player;
    GameSetup setup;
    setup.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
    setup.schedule = Schedule{"0309050109", "NSOCL", 5};
    game.beginGame(setup);
    while (game.state().phase != Phase::GameOver) {
      const GameState& s = game.state();
      ASSERT_EQ(markedTrickWinner(s), events.marked) << "seed " << seed;
      marks += events.marked ? 1 : 0;
      if (s.seatToAct()) {
        answerTurn(game, player);
      } else {
        game.advance();
      }
    }
  }
  EXPECT_GT(marks, 0);
}

}  // namespace
}  // namespace vantrel
