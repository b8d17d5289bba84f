// What comes next, decided in one place: each phase and seat gives one step.
#include "engine/next_step.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Seat Human, the first, is false and the other three are true; the last test shows that a false
// seat on turn is waited for, while with every seat true the same turn is asked.
constexpr PerSeat<bool> kHumanAtSeat1{false, true, true, true};

// Bidder, auction winner and trick turn are three different seats, so each expected step shows
// which one its phase reads: Left while bidding, Human while naming trump, Top while playing.
GameState inPhase(Phase phase) {
  GameState state;
  state.phase = phase;
  state.deal.Bidder = Seat::Left;
  state.deal.auctionWinner = Seat::Human;
  state.trick.Turn = Seat::Top;
  return state;
}

TEST(NextStep, EachPhaseHasOneStep) {
  // NoGame and GameOver both give Nothing, and only the phases that act on one seat carry a seat.
  EXPECT_EQ(nextStep(inPhase(Phase::NoGame), kHumanAtSeat1), (NextStep{StepKind::Nothing}));
  EXPECT_EQ(nextStep(inPhase(Phase::WaitingForDeal), kHumanAtSeat1),
            (NextStep{StepKind::WaitForHuman}));
  EXPECT_EQ(nextStep(inPhase(Phase::Bidding), kHumanAtSeat1),
            (NextStep{StepKind::AskSeat, Seat::Left}));
  EXPECT_EQ(nextStep(inPhase(Phase::NamingTrump), kHumanAtSeat1),
            (NextStep{StepKind::WaitForHuman, Seat::Human}));
  EXPECT_EQ(nextStep(inPhase(Phase::Playing), kHumanAtSeat1),
            (NextStep{StepKind::AskSeat, Seat::Top}));
  EXPECT_EQ(nextStep(inPhase(Phase::TrickComplete), kHumanAtSeat1),
            (NextStep{StepKind::PauseThenAdvance}));
  EXPECT_EQ(nextStep(inPhase(Phase::DealScored), kHumanAtSeat1), (NextStep{StepKind::Advance}));
  EXPECT_EQ(nextStep(inPhase(Phase::GameOver), kHumanAtSeat1), (NextStep{StepKind::Nothing}));
}

TEST(NextStep, ASeatWithoutAPlayerIsWaitedFor) {
  GameState state = inPhase(Phase::Playing);
  state.trick.Turn = Seat::Human;
  EXPECT_EQ(nextStep(state, kHumanAtSeat1), (NextStep{StepKind::WaitForHuman, Seat::Human}));
  const PerSeat<bool> everySeat{true, true, true, true};
  EXPECT_EQ(nextStep(state, everySeat), (NextStep{StepKind::AskSeat, Seat::Human}));
}

}  // namespace
}  // namespace vantrel
