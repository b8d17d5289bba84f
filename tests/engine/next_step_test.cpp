// What comes next, decided in one place: each phase and seat gives one step.
#include "engine/next_step.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

constexpr PerSeat<bool> kHumanAtSeat1{false, false, true, true, true};

GameState inPhase(Phase phase) {
  GameState state;
  state.phase = phase;
  state.deal.Bidder = 2;
  state.deal.auctionWinner = 1;
  state.trick.Turn = 3;
  return state;
}

TEST(NextStep, EachPhaseHasOneStep) {
  EXPECT_EQ(nextStep(inPhase(Phase::NoGame), kHumanAtSeat1), (NextStep{StepKind::Nothing, 0}));
  EXPECT_EQ(nextStep(inPhase(Phase::WaitingForDeal), kHumanAtSeat1),
            (NextStep{StepKind::WaitForHuman, 0}));
  EXPECT_EQ(nextStep(inPhase(Phase::Bidding), kHumanAtSeat1), (NextStep{StepKind::AskSeat, 2}));
  EXPECT_EQ(nextStep(inPhase(Phase::NamingTrump), kHumanAtSeat1),
            (NextStep{StepKind::WaitForHuman, 1}));
  EXPECT_EQ(nextStep(inPhase(Phase::Playing), kHumanAtSeat1), (NextStep{StepKind::AskSeat, 3}));
  EXPECT_EQ(nextStep(inPhase(Phase::TrickComplete), kHumanAtSeat1),
            (NextStep{StepKind::PauseThenAdvance, 0}));
  EXPECT_EQ(nextStep(inPhase(Phase::DealScored), kHumanAtSeat1), (NextStep{StepKind::Advance, 0}));
  EXPECT_EQ(nextStep(inPhase(Phase::GameOver), kHumanAtSeat1), (NextStep{StepKind::Nothing, 0}));
}

TEST(NextStep, ASeatWithoutAPlayerIsWaitedFor) {
  GameState state = inPhase(Phase::Playing);
  state.trick.Turn = 1;
  EXPECT_EQ(nextStep(state, kHumanAtSeat1), (NextStep{StepKind::WaitForHuman, 1}));
  const PerSeat<bool> everySeat{false, true, true, true, true};
  EXPECT_EQ(nextStep(state, everySeat), (NextStep{StepKind::AskSeat, 1}));
}

}  // namespace
}  // namespace vantrel
