/*
 * Checks which hand slot the computer's card choice returns, through both
 * ComputerPlayer::chooseCard and the free ChooseCard, and every table case requires the two to
 * agree. Each case builds a position with playPosition from a trump suit, the cards already on the
 * trick and the hand. It then sets the seat's bid and tricks won before asking for a slot.
 * PickCard is checked on its own for each suit filter and pick mode. A seeded random sweep checks
 * that any choice is an unplayed slot that IsLegalPlay accepts.
 */
#include "players/card_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>

#include "engine/deal_fixture.h"
#include "engine/trick_rules.h"
#include "players/computer_player.h"

namespace vantrel {
namespace {

using testing::playPosition;

// Every case asks for this one seat's choice, and the bid and tricks won are written to this seat
// too.
constexpr Seat kSeat = Seat::Left;
constexpr Suit O = Suit::Oros;
constexpr Suit kNoTrump = Suit::None;

// One table row. trick and hand are space-separated card codes, and an empty trick means the seat
// leads. Rows named BidMade have bid equal to won, and rows named Needs have bid above won. slot
// counts from 1 in hand order.
struct ChoiceCase {
  const char* name;
  Suit trump;
  bool falloTriunfo;
  const char* trick;
  const char* hand;
  int bid;
  int won;
  int slot;  // expected choice
};

// Lets gtest print a failing row by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) {
  return os << c.name;
}

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

// Both entry points must return the same slot, so changing one without the other fails here.
TEST_P(Choice, ChosenSlot) {
  const ChoiceCase& c = GetParam();
  GameState state = playPosition(c.trump, c.hand, c.trick, c.falloTriunfo, kSeat);
  state.deal.Bids[kSeat] = c.bid;
  state.deal.TricksWon[kSeat] = c.won;
  ComputerPlayer player;
  EXPECT_EQ(player.chooseCard(SeatView(state, kSeat)), c.slot);
  EXPECT_EQ(ChooseCard(SeatView(state, kSeat)), c.slot);
}

// The name generator turns each row's name into the test's suffix, so names must stay unique and
// use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Leading, Choice,
    ::testing::Values(
        ChoiceCase{"BidMadeLeadsLowestTrump", O, false, "", "AB 4C AO 7O", 0, 0, 4},
        ChoiceCase{"BidMadeWithoutTrumpsLeadsLowest", O, false, "", "AB 4C 5E", 1, 1, 2},
        ChoiceCase{"NeedsTwoLeadsHighestNonTrump", O, false, "", "4B AC 7O 2O", 2, 0, 2},
        ChoiceCase{"NeedsTwoOnlyTrumps", O, false, "", "7O AO 2O", 3, 1, 2},
        ChoiceCase{"NeedsOneWithOneTrump", O, false, "", "4B AC 2O", 1, 0, 2},
        ChoiceCase{"NeedsOneWithTwoTrumps", O, false, "", "4B AC 7O 2O", 1, 0, 4},
        ChoiceCase{"NeedsLastOneWithTwoTrumps", O, false, "", "4B AC 7O 2O", 3, 2, 4},
        ChoiceCase{"EqualStrengthsTakeEarlierSlot", O, false, "", "AB AC 2O", 2, 0, 1},
        ChoiceCase{"NoTrumpDealLeadsHighest", kNoTrump, false, "", "4B 3C AO", 2, 0, 3}),
    [](const auto& row) { return std::string(row.param.name); });

// Each trick lists the cards already played in order, and the first card sets the led suit. The
// two FALLOTRIUNFO rows match a non-FALLOTRIUNFO row in everything but the flag and expect the
// same slot.
INSTANTIATE_TEST_SUITE_P(
    Following, Choice,
    ::testing::Values(
        // Holding the led suit.
        ChoiceCase{"NeedsPlaysHighestEvenIfLosing", O, false, "AB", "RB 4B 7C", 1, 0, 1},
        ChoiceCase{"NeedsPlaysHighestWinner", O, false, "CB", "AB 3B 4B", 1, 0, 1},
        ChoiceCase{"BidMadePlaysLowest", O, false, "AB", "RB 4B 7C", 0, 0, 2},
        ChoiceCase{"BidMadeForcedPlaysLowestWinner", O, false, "CB", "AB 3B RB 4B", 0, 0, 3},
        ChoiceCase{"TrumpLedBidMadeLowestLegalTrump", O, false, "5O", "AB 3O 7O 4O", 0, 0, 3},
        // Void, holding trumps.
        ChoiceCase{"VoidNeedsLowestTrump", O, false, "RB", "AC 7O 2O", 1, 0, 3},
        ChoiceCase{"VoidNeedsLowestWinningTrump", O, false, "RB 5O", "2C AO 4O", 1, 0, 2},
        ChoiceCase{"VoidBidMadeHighestTrump", O, false, "RB", "AC 7O 2O", 0, 0, 2},
        ChoiceCase{"VoidBidMadeNoTrumpWins", O, false, "RB AO", "AC 7O 2O", 0, 0, 2},
        ChoiceCase{"VoidFalloNeedsLowestTrump", O, true, "RB", "AC 7O 2O", 1, 0, 3},
        ChoiceCase{"VoidFalloBidMadeHighestTrump", O, true, "RB AO", "AC 7O 2O", 0, 0, 2},
        // Void, without trumps.
        ChoiceCase{"VoidNoTrumpsNeedsLowest", O, false, "RB", "AC 7C 4E", 1, 0, 3},
        ChoiceCase{"VoidNoTrumpsBidMadeHighest", O, false, "RB", "AC 7C 4E", 0, 0, 1},
        ChoiceCase{"VoidEqualStrengthsTakeEarlierSlot", O, false, "RB", "4C 4E", 1, 0, 1},
        // No trump in the deal.
        ChoiceCase{"NoTrumpDealVoidNeedsLowest", kNoTrump, false, "RB", "AC 4E AO", 1, 0, 2},
        ChoiceCase{"NoTrumpDealFollowsSuit", kNoTrump, false, "RB", "AB 4B AO", 0, 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// A played slot must never be returned. With slot 1 marked played and a bid of 2, the expected
// lead is slot 3.
TEST(ChooseCard, SkipsPlayedCards) {
  GameState state = playPosition(O, "AB 4C 5E", "");
  state.deal.Played[kSeat][1] = true;
  testing::setTrick(state, kSeat, "");
  state.deal.Bids[kSeat] = 2;
  EXPECT_EQ(ChooseCard(SeatView(state, kSeat)), 3);
}

// PickCard takes a legal-card mask, a suit filter and a mode. It returns the matching slot, or -1
// when no legal card passes the filter.
TEST(PickCard, FiltersAndModes) {
  struct Row {
    SuitFilter filter;
    PickMode mode;
    int slot;
  };
  // Void in Bastos with trumps, FALLOTRIUNFO off, and the 7 of trumps the only winner.
  const Row rows[] = {
      {SuitFilter::anySuit(), PickMode::Highest, 2},
      {SuitFilter::anySuit(), PickMode::Lowest, 2},
      {SuitFilter::only(Suit::Oros), PickMode::Lowest, 2},
      {SuitFilter::only(Suit::Copas), PickMode::Highest, -1},
      {SuitFilter::anyButTrump(), PickMode::Highest, -1},
  };
  // The legal mask here holds slot 2 alone. So both modes return 2, and any filter that leaves out
  // Oros returns -1 even though AC is in the hand.
  for (const Row& row : rows) {
    const GameState state = playPosition(O, "AC 7O 4O", "RB 5O");
    const SeatView view(state, kSeat);
    // Row has no name, so the filter kind and mode are printed as ints to show which row failed.
    EXPECT_EQ(PickCard(view, view.handMasks().legal, row.filter, row.mode), row.slot)
        << static_cast<int>(row.filter.kind) << " " << static_cast<int>(row.mode);
  }
  // Leading, where every card may be played.
  const Row leading[] = {
      {SuitFilter::anySuit(), PickMode::Highest, 1},
      {SuitFilter::anySuit(), PickMode::Lowest, 3},
      {SuitFilter::anyButTrump(), PickMode::Lowest, 1},
      {SuitFilter::only(Suit::Oros), PickMode::Highest, 2},
  };
  // With every slot legal, the filter alone narrows the choice. anyButTrump leaves only AC, so
  // Lowest still gives slot 1. Oros alone leaves 7O and 4O, and Highest of those is slot 2.
  for (const Row& row : leading) {
    const GameState state = playPosition(O, "AC 7O 4O", "");
    const SeatView view(state, kSeat);
    EXPECT_EQ(PickCard(view, view.handMasks().legal, row.filter, row.mode), row.slot)
        << static_cast<int>(row.filter.kind) << " " << static_cast<int>(row.mode);
  }
}

// Whatever the position, the computer plays an unplayed card that the human would be
// allowed to play there.
TEST(ChooseCard, AlwaysLegalAndUnplayed) {
  // A fixed seed lets a failing round be replayed from its round number.
  std::mt19937 rng(20240917);
  for (int round = 0; round < 5000; ++round) {
    std::array<int, kDeckSize> deck{};
    for (int i = 0; i < kDeckSize; ++i) deck[i] = i + 1;
    // Hand cards and trick cards come from successive positions of one shuffled deck, so no card
    // appears twice.
    std::shuffle(deck.begin(), deck.end(), rng);
    GameState state;
    // Hands of 1 to 9 cards with 0 to 3 cards already on the trick cover leading and every
    // following position.
    const int cardsEach = 1 + static_cast<int>(rng() % 9);
    const int played = static_cast<int>(rng() % 4);
    state.deal.TrumpSuit = suitFromInt(static_cast<int>(rng() % 5));
    state.game.options.falloTriunfo = rng() % 2 != 0;
    state.deal.CardsThisDeal = cardsEach;
    int next = 0;
    for (int slot = 1; slot <= cardsEach; ++slot) {
      state.deal.Hands[kSeat][slot] = cardFromNumber(deck[next++]);
      // Slot 1 is never marked played, so at least one unplayed card always remains to choose.
      state.deal.Played[kSeat][slot] = slot > 1 && rng() % 4 == 0;
    }
    for (int k = 1; k <= played; ++k) {
      state.trick.TrickCards[k] = cardFromNumber(deck[next++]);
    }
    // With nothing played the led suit is None and TurnPosition is 1, so the seat leads.
    state.trick.LedSuit = played > 0 ? state.trick.TrickCards[1].suit : Suit::None;
    state.trick.Turn = kSeat;
    state.trick.TurnPosition = played + 1;
    // Bid and tricks won are drawn independently from 0 to 3, so won may exceed bid.
    state.deal.Bids[kSeat] = static_cast<int>(rng() % 4);
    state.deal.TricksWon[kSeat] = static_cast<int>(rng() % 4);

    const int slot = ChooseCard(SeatView(state, kSeat));
    // ASSERT rather than EXPECT ends the round before an out-of-range slot is used to index
    // Played.
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, cardsEach);
    EXPECT_FALSE(state.deal.Played[kSeat][slot]);
    EXPECT_TRUE(IsLegalPlay(state, kSeat, slot)) << "round " << round;
  }
}

}  // namespace
}  // namespace vantrel
