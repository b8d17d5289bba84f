// Undo: the game goes back to the state before a seat's last bid or card by replaying the
// deal from its start, so the other seats answer as before and the random draws repeat.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/game.h"
#include "engine/scripted.h"
#include "engine/trick_rules.h"
#include "engine/turns.h"
#include "platform/random.h"
#include "players/computer_player.h"

using namespace vantrel;
using vantrel::testing::EventLog;
using vantrel::testing::ScriptedRandom;

namespace {

// Oros counting double, in every game here.
GameSetup setupOf(std::string numCart, std::string tipJug) {
  return vantrel::testing::setupOf(std::move(numCart), std::move(tipJug), true, true);
}

const GameSetup& kEveryType = vantrel::testing::kEveryDealType;

// The human's part from a tape: a new decision is drawn among the legal choices and
// written down; after an undo the tape is read again from where the game went back to,
// so the same human inputs follow.
class TapeHuman final : public SeatPlayer {
 public:
  TapeHuman(const Game& game, std::uint64_t seed) : game_(game), draw_(seed) {}

  std::vector<int> tape;
  std::size_t next = 0;

  BidChoice bid(const SeatView&) override {
    const LegalBids legal = legalBids(game_.state());
    std::vector<int> bids;
    for (int b = 0; b < legal.count; ++b) {
      if (legal.allows(b)) bids.push_back(b);
    }
    return {bids[choose(bids.size())]};
  }
  int chooseCard(const SeatView& view) override {
    const PerSlot<bool> legal = legalCards(game_.state(), view.seat());
    std::vector<int> slots;
    for (int slot = 1; slot <= view.cards(); ++slot) {
      if (legal[slot]) slots.push_back(slot);
    }
    return slots[choose(slots.size())];
  }
  Suit nameTrump(const SeatView&) override { return Suit::Copas; }

 private:
  std::size_t choose(std::size_t options) {
    if (next == tape.size()) tape.push_back(static_cast<int>(draw_() % 1000));
    return static_cast<std::size_t>(tape[next++]) % options;
  }

  const Game& game_;
  std::mt19937_64 draw_;
};

bool humanBidOrCard(const GameState& s) {
  return s.seatToAct() == Seat::Human && (s.phase == Phase::Bidding || s.phase == Phase::Playing);
}

// One step of a whole game: the seat to act answers, or the game goes on.
void step(Game& game, TapeHuman& human, ComputerPlayer& computer) {
  switch (game.state().phase) {
    case Phase::WaitingForDeal:
    case Phase::TrickComplete:
    case Phase::DealScored:
      ASSERT_EQ(game.advance(), InputResult::Applied);
      break;
    default:
      if (game.state().seatToAct() == Seat::Human) {
        answerTurn(game, human);
      } else {
        answerTurn(game, computer);
      }
  }
}

struct Position {
  GameState state;
  SeededRandom random;
  LastTrick lastTrick;
};

}  // namespace

// Whole games with undos at random points, in the middle of a trick, right after the
// human's card completed one, and several in a row: each undo lands exactly where the game
// stood before that bid or card, random source included, and once the same inputs are
// made again the game ends exactly as the game that never undid.
TEST(Undo, RandomUndosThenTheSameInputsGiveTheSameGame) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    ComputerPlayer computer;

    // The game that never undoes, and where it stood before each of the human's inputs.
    SeededRandom referenceRandom(seed);
    Game reference(referenceRandom);
    reference.enableUndo();
    TapeHuman referenceHuman(reference, seed * 7);
    std::vector<Position> beforeHuman;
    reference.beginGame(kEveryType);
    while (reference.state().phase != Phase::GameOver) {
      if (humanBidOrCard(reference.state())) {
        beforeHuman.push_back({reference.state(), referenceRandom, reference.lastTrick()});
      }
      step(reference, referenceHuman, computer);
    }

    SeededRandom random(seed);
    Game game(random);
    game.enableUndo();
    EventLog log(&game);
    game.setListener(&log);
    TapeHuman human(game, seed * 7);
    std::mt19937_64 when(seed * 13);
    int undos = 0;
    int afterATrick = 0;
    game.beginGame(kEveryType);
    while (game.state().phase != Phase::GameOver) {
      const Phase phase = game.state().phase;
      const bool chance = humanBidOrCard(game.state()) || phase == Phase::TrickComplete;
      while (chance && game.canUndo() && when() % 4 == 0) {
        afterATrick += phase == Phase::TrickComplete ? 1 : 0;
        const std::size_t events = log.entries.size();
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(log.entries.size(), events);  // the replay tells nothing
        ++undos;
        --human.next;
        const Position& then = beforeHuman.at(human.next);
        ASSERT_EQ(game.state(), then.state);
        ASSERT_EQ(random, then.random);
        ASSERT_EQ(game.lastTrick(), then.lastTrick);
        ASSERT_TRUE(humanBidOrCard(game.state()));
      }
      step(game, human, computer);
    }
    EXPECT_GT(undos, 10);
    EXPECT_GT(afterATrick, 0);
    EXPECT_EQ(human.tape, referenceHuman.tape);
    EXPECT_EQ(game.state(), reference.state());
    EXPECT_EQ(random, referenceRandom);
  }
}

// Right after the human's card completes a trick, undo puts the trick back as it lay
// before that card: the others' cards on the table, the trick not counted, the human to
// play, and the last trick the one before.
TEST(Undo, RightAfterATrickCompletesRestoresThatTrick) {
  SeededRandom random(5);
  Game game(random);
  game.enableUndo();
  ComputerPlayer computer;
  const PerSeat<SeatPlayer*> computers{nullptr, &computer, &computer, &computer};
  game.beginGame(setupOf("0808080808", "NNNNN"));
  int tricks = 0;
  while (tricks < 3 && game.state().phase != Phase::GameOver) {
    runUntilInput(game, computers);  // clears tricks and closes deals on its own
    const GameState& s = game.state();
    if (s.phase == Phase::WaitingForDeal) {
      game.advance();
      continue;
    }
    if (s.phase == Phase::Bidding) {
      ASSERT_EQ(game.bid(Seat::Human, legalBids(s).allows(0) ? 0 : 1), InputResult::Applied);
      continue;
    }
    ASSERT_EQ(s.phase, Phase::Playing);
    const GameState before = s;
    const LastTrick lastBefore = game.lastTrick();
    const int slot = computer.chooseCard(SeatView(s, Seat::Human));
    ASSERT_EQ(game.playCard(Seat::Human, slot), InputResult::Applied);
    if (game.state().phase != Phase::TrickComplete) continue;
    ++tricks;
    const GameState complete = game.state();
    ASSERT_TRUE(game.canUndo());
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.state(), before);
    EXPECT_EQ(game.lastTrick(), lastBefore);
    EXPECT_EQ(game.state().phase, Phase::Playing);
    EXPECT_EQ(game.state().trick.Turn, Seat::Human);
    // The same card completes the same trick.
    ASSERT_EQ(game.playCard(Seat::Human, slot), InputResult::Applied);
    EXPECT_EQ(game.state(), complete);
    EXPECT_EQ(game.lastTrick().winner, complete.trick.winner);
  }
  EXPECT_EQ(tricks, 3);
}

// Nothing to undo: before the human's first bid of the deal, once the deal is scored,
// without undo enabled, and on a random source that cannot be copied.
TEST(Undo, DisabledWhereThereIsNothingToTakeBack) {
  ComputerPlayer computer;
  const PerSeat<SeatPlayer*> computers{nullptr, &computer, &computer, &computer};
  {
    SeededRandom random(3);
    Game game(random);
    game.enableUndo();
    game.beginGame(setupOf("0202", "NN"));
    EXPECT_FALSE(game.canUndo());
    game.advance();
    runUntilInput(game, computers);
    EXPECT_FALSE(game.canUndo());  // the human has not bid yet
    EXPECT_FALSE(game.undo());
    const LegalBids legal = legalBids(game.state());
    ASSERT_EQ(game.bid(Seat::Human, legal.allows(0) ? 0 : 1), InputResult::Applied);
    EXPECT_TRUE(game.canUndo());
    // The deal played out: scored is final.
    while (game.state().phase != Phase::DealScored) {
      if (game.state().phase == Phase::TrickComplete) {
        game.advance();
      } else {
        answerTurn(game, computer);
      }
    }
    EXPECT_FALSE(game.canUndo());
    game.advance();
    EXPECT_EQ(game.state().phase, Phase::WaitingForDeal);
    EXPECT_FALSE(game.canUndo());
  }
  {
    SeededRandom random(3);
    Game game(random);  // undo never enabled
    game.beginGame(setupOf("02", "N"));
    game.advance();
    runUntilInput(game, computers);
    game.bid(Seat::Human, legalBids(game.state()).allows(0) ? 0 : 1);
    EXPECT_FALSE(game.canUndo());
  }
  {
    ScriptedRandom random(3);
    Game game(random);
    game.enableUndo();
    game.beginGame(setupOf("02", "N"));
    game.advance();
    runUntilInput(game, computers);
    game.bid(Seat::Human, legalBids(game.state()).allows(0) ? 0 : 1);
    EXPECT_FALSE(game.canUndo());
  }
}

// The last trick is the one most recently won in this deal; a new deal starts without.
TEST(Undo, LastTrickIsTheOneMostRecentlyWon) {
  SeededRandom random(11);
  Game game(random);
  ComputerPlayer computer;
  const PerSeat<SeatPlayer*> all{&computer, &computer, &computer, &computer};
  game.beginGame(setupOf("0303", "NN"));
  game.advance();
  EXPECT_FALSE(game.lastTrick().winner.has_value());
  runUntilInput(game, all);  // the whole first deal, to its score
  ASSERT_EQ(game.state().phase, Phase::WaitingForDeal);
  EXPECT_TRUE(game.lastTrick().winner.has_value());
  game.advance();
  EXPECT_EQ(game.lastTrick(), LastTrick{});
  while (game.state().phase != Phase::TrickComplete) answerTurn(game, computer);
  const TrickState& trick = game.state().trick;
  EXPECT_EQ(game.lastTrick(), (LastTrick{trick.TrickLeader, trick.TrickCards, trick.winner}));
}
