// The two drivers of the game, the table's controller (steps timed between paints) and
// runUntilInput (the simulator's loop), take the same steps: the same games played
// through both, with the same answers for the seat without a player, end in the same
// state and leave the random source at the same draw.
#include <QTest>

#include "engine/turns.h"
#include "platform/random.h"
#include "players/computer_player.h"
#include "ui/game_controller.h"

using namespace vantrel;

namespace {

struct Case {
  std::uint64_t seed;
  Schedule schedule;
  RuleOptions options;
  bool humanSeat;  // seat 1 answered from outside, as the table's clicks are
};

GameSetup setupOf(const Case& c) {
  GameSetup setup;
  setup.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
  setup.schedule = c.schedule;
  setup.options = c.options;
  return setup;
}

// The view the seat to act answers from, as answerTurn builds it.
SeatView viewOf(const Game& game) {
  const GameState& state = game.state();
  const Seat seat = *state.seatToAct();
  return state.phase == Phase::Playing ? SeatView(state, seat, game.turnSlots())
                                       : SeatView(state, seat);
}

// The seat without a player answers as a computer would; `bid`, `name` and `play` hand
// the answer in.
template <class Bid, class Name, class Play>
void answerFromOutside(const Game& game, SeatPlayer& stand_in, Bid bid, Name name, Play play) {
  const SeatView view = viewOf(game);
  const Seat seat = *game.state().seatToAct();
  switch (game.state().phase) {
    case Phase::Bidding:
      bid(seat, stand_in.bid(view).bid);
      break;
    case Phase::NamingTrump:
      name(seat, stand_in.nameTrump(view));
      break;
    case Phase::Playing:
      play(seat, stand_in.chooseCard(view));
      break;
    default:
      break;
  }
}

struct Ended {
  GameState state;
  double nextDraw;
};

Ended playWithTheLoop(const Case& c) {
  SeededRandom random(c.seed);
  Game game(random);
  ComputerPlayer computer, standIn;
  PerSeat<SeatPlayer*> players{c.humanSeat ? nullptr : &computer, &computer, &computer, &computer};
  game.beginGame(setupOf(c));
  for (int guard = 0; guard < 100000 && game.state().phase != Phase::GameOver; ++guard) {
    runUntilInput(game, players);
    if (game.state().phase == Phase::WaitingForDeal) {
      game.advance();
    } else {
      answerFromOutside(
          game, standIn, [&](Seat seat, int bid) { game.bid(seat, bid); },
          [&](Seat seat, Suit suit) { game.nameTrump(seat, suit); },
          [&](Seat seat, int slot) { game.playCard(seat, slot); });
    }
  }
  return {game.state(), random.uniform()};
}

Ended playWithTheController(const Case& c) {
  SeededRandom random(c.seed);
  Game game(random);
  ComputerPlayer computer, standIn;
  GameController controller(game,
                            {c.humanSeat ? nullptr : &computer, &computer, &computer, &computer},
                            std::chrono::milliseconds{0});
  controller.beginGame(setupOf(c));
  for (int guard = 0; guard < 1000000 && game.state().phase != Phase::GameOver; ++guard) {
    QCoreApplication::processEvents();
    const NextStep next = nextStep(game.state(), {!c.humanSeat, true, true, true});
    if (next.kind != StepKind::WaitForHuman) continue;
    if (game.state().phase == Phase::WaitingForDeal) {
      controller.advance();
    } else {
      answerFromOutside(
          game, standIn, [&](Seat seat, int bid) { controller.bid(seat, bid); },
          [&](Seat seat, Suit suit) { controller.nameTrump(seat, suit); },
          [&](Seat seat, int slot) { controller.playCard(seat, slot); });
    }
  }
  return {game.state(), random.uniform()};
}

}  // namespace

class DriversAgreeTest : public QObject {
  Q_OBJECT

 private slots:
  void sameGamesEndInTheSameState();
};

void DriversAgreeTest::sameGamesEndInTheSameState() {
  const Schedule everyType{"0103050709090909", "NUNNCSOL", 8};
  const Schedule withTwos{"1010101001", "NSCOL", 5};
  std::vector<Case> cases;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    cases.push_back({seed, everyType, {}, seed % 2 == 0});
    cases.push_back({seed * 7919, withTwos, {true, true, true, true}, seed % 2 == 1});
  }
  for (const Case& c : cases) {
    const Ended loop = playWithTheLoop(c);
    const Ended controlled = playWithTheController(c);
    QCOMPARE(loop.state.phase, Phase::GameOver);
    QCOMPARE(loop.state.game.CurrentDeal, c.schedule.mintManos);
    QCOMPARE(static_cast<int>(loop.state.game.pointsByDeal.size()), c.schedule.mintManos);
    QVERIFY2(loop.state == controlled.state, qPrintable(QStringLiteral("seed %1").arg(c.seed)));
    QCOMPARE(loop.nextDraw, controlled.nextDraw);
  }
}

QTEST_MAIN(DriversAgreeTest)
#include "drivers_agree_test.moc"
