/*
 * Tests the play rules of a trick, on positions that playPosition builds from trump, hand, cards
 * already played and the fallo rule. The parametrized Legality cases check IsLegalPlay per slot
 * and the reason legalityOf gives. They also check that asking again changes nothing and agrees
 * with the analysis-based overload and with legalCards. WouldWin and WinningPosition judge who
 * takes a trick, and AnalyseHand counts a seat's cards. A randomized test compares the one-pass
 * handSlots masks with the rule, card by card.
 */
#include "engine/trick_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <ostream>
#include <random>
#include <string>

#include "engine/deal_fixture.h"

namespace vantrel {
namespace {

using testing::card;
using testing::cards;
using testing::playPosition;

// Trick and hand are space-separated cards written as rank then suit letter, and verdicts has one
// letter per hand slot.
struct LegalityCase {
  const char* name;
  Suit trump;
  bool falloTriunfo;
  const char* trick;  // cards already played, in order
  const char* hand;
  // Per slot: L legal; refused because the seat must s follow suit, b beat the highest
  // card with one of the same suit, t trump.
  const char* verdicts;
};

// The '?' after the switch is returned only for a value outside the four enumerators, and it
// matches no expected letter.
char letterOf(Legality legality) {
  switch (legality) {
    case Legality::Legal:
      return 'L';
    case Legality::MustFollowSuit:
      return 's';
    case Legality::MustBeatHighest:
      return 'b';
    case Legality::MustTrump:
      return 't';
  }
  return '?';
}

// The verdicts as IsLegalPlay gives them: L or x.
std::string legalOrNot(std::string verdicts) {
  // IsLegalPlay answers only yes or no, so every refusal letter becomes x.
  for (char& v : verdicts) v = v == 'L' ? 'L' : 'x';
  return verdicts;
}

// Asks about the seat whose turn it is, over every dealt slot, giving one letter each.
std::string verdictsOf(const GameState& state) {
  std::string out;
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    out += IsLegalPlay(state, state.trick.Turn, slot) ? 'L' : 'x';
  }
  return out;
}

// Compares, field by field, the four fields the tests read.
bool sameAnalysis(const HandAnalysis& a, const HandAnalysis& b) {
  return a.TrumpCount == b.TrumpCount && a.LedSuitCount == b.LedSuitCount &&
         a.TrumpStrengths == b.TrumpStrengths && a.LedSuitStrengths == b.LedSuitStrengths;
}

// Lets googletest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const LegalityCase& c) {
  return os << c.name;
}

class Legality : public ::testing::TestWithParam<LegalityCase> {};

TEST_P(Legality, VerdictPerSlot) {
  const LegalityCase& c = GetParam();
  const GameState state = playPosition(c.trump, c.hand, c.trick, c.falloTriunfo);
  EXPECT_EQ(verdictsOf(state), legalOrNot(c.verdicts));
}

// A refused card carries the rule that refused it, from the same rule.
TEST_P(Legality, ReasonPerSlot) {
  const LegalityCase& c = GetParam();
  const GameState state = playPosition(c.trump, c.hand, c.trick, c.falloTriunfo);
  std::string reasons;
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    reasons += letterOf(legalityOf(state, state.trick.Turn, slot));
  }
  EXPECT_EQ(reasons, c.verdicts);
}

// Asking again after any number of refused cards, in another order, changes nothing:
// neither the verdicts, nor the trick, nor the seat's analysis.
TEST_P(Legality, AskingAgainGivesTheSameVerdicts) {
  const LegalityCase& c = GetParam();
  const GameState state = playPosition(c.trump, c.hand, c.trick, c.falloTriunfo);
  const Seat seat = state.trick.Turn;
  // Snapshot taken before any question, to compare after both passes.
  const HandAnalysis before = AnalyseHand(state, seat);
  const PerPosition<Card> trickBefore = state.trick.TrickCards;
  const std::string first = verdictsOf(state);
  std::string reversed(first.size(), '?');
  // Asks the same questions from the last slot down, to catch answers that depend on earlier
  // calls.
  for (int slot = state.deal.CardsThisDeal; slot >= 1; --slot) {
    reversed[slot - 1] = IsLegalPlay(state, seat, slot) ? 'L' : 'x';
  }
  EXPECT_EQ(reversed, first);
  EXPECT_EQ(verdictsOf(state), first);
  EXPECT_TRUE(sameAnalysis(AnalyseHand(state, seat), before));
  EXPECT_EQ(state.trick.TrickCards, trickBefore);
  // The same verdicts from the analysis made once, as a player makes it, and as the
  // legal set of the turn.
  const PerSlot<bool> legal = legalCards(state, seat);
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    // This overload judges one card against a trick view and an analysis computed once above.
    EXPECT_EQ(IsLegalPlay(trickViewOf(state), before, state.deal.Hands[seat][slot]),
              first[slot - 1] == 'L');
    EXPECT_EQ(legal[slot], first[slot - 1] == 'L');
  }
}

// A short alias so that each case row fits on one line.
constexpr Suit O = Suit::Oros;
constexpr Suit kNoTrump = Suit::None;

// The cases rank 3 above R and below A in a suit, so in FollowAnyWinnerWillDo both AB and 3B beat
// RB. Once 2O has trumped, no Bastos can win, and any of them is legal. Without fallo, a void seat
// whose trumps cannot beat the trump on the table (2O under 3O) may throw anything. With fallo on
// it must still trump (2O under AO, 5C refused). The name generator turns each case name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Legality,
    ::testing::Values(LegalityCase{"LeadingAnyCard", O, false, "", "AB 5C 2O", "LLL"},
                      LegalityCase{"LeadingAnyCardFalloOn", O, true, "", "AB 5C 2O", "LLL"},
                      // Holding the led suit: the winning card is forced; off-suit cards never.
                      LegalityCase{"FollowMustWin", O, false, "RB", "AB 4B 3O", "Lbs"},
                      LegalityCase{"FollowAnyWinnerWillDo", O, false, "RB", "AB 3B 4B", "LLb"},
                      LegalityCase{"FollowAfterTrumped", O, false, "RB 2O", "AB 4B 3O", "LLs"},
                      LegalityCase{"FollowNoneCanWin", O, false, "AB", "RB 4B 7C", "LLs"},
                      LegalityCase{"FollowAtFourthPlace", O, false, "2B 3B 4C", "AB 4B", "Lb"},
                      LegalityCase{"FollowBeforeTrumpFalloOn", O, true, "RB", "4B 2O", "Ls"},
                      LegalityCase{"TrumpLedMustOvertrump", O, false, "5O", "4O 7O AB", "bLs"},
                      // Void in the led suit, holding trumps.
                      LegalityCase{"VoidTrumpCanWin", O, false, "RB", "2O 5C 7E", "Ltt"},
                      LegalityCase{"VoidNoTrumpCanWin", O, false, "RB 3O", "2O 5C", "LL"},
                      LegalityCase{"VoidMustOvertrump", O, false, "RB 5O", "4O 7O 5C", "bLt"},
                      LegalityCase{"VoidFalloTrumpCanWin", O, true, "RB", "2O 5C", "Lt"},
                      LegalityCase{"VoidFalloNoTrumpCanWin", O, true, "RB AO", "2O 5C", "Lt"},
                      LegalityCase{"VoidFalloMustOvertrump", O, true, "RB 5O", "4O 7O 5C", "bLt"},
                      // Void without trumps.
                      LegalityCase{"VoidWithoutTrumps", O, false, "RB", "5C 7E", "LL"},
                      LegalityCase{"VoidWithoutTrumpsFallo", O, true, "RB", "5C 7E", "LL"},
                      // No trump in the deal.
                      LegalityCase{"NoTrumpFollow", kNoTrump, false, "RB", "AB 4B 3O", "Lbs"},
                      LegalityCase{"NoTrumpVoid", kNoTrump, true, "RB", "5C 7E AO", "LLL"}),
    [](const auto& row) { return std::string(row.param.name); });

// A trick on the table, a candidate card, and whether playing that card would take the trick.
struct WinCase {
  const char* name;
  Suit trump;
  const char* trick;
  const char* candidate;
  bool wins;
};

std::ostream& operator<<(std::ostream& os, const WinCase& c) {
  return os << c.name;
}

class WouldWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(WouldWin, JudgesTheTrickAsItStands) {
  const WinCase& c = GetParam();
  // The candidate is passed apart from the hand, so the hand given to playPosition does not enter
  // the verdict.
  const GameState state = playPosition(c.trump, "2B", c.trick);
  const PerPosition<Card> before = state.trick.TrickCards;
  EXPECT_EQ(WouldWinTrick(trickViewOf(state), card(c.candidate)), c.wins);
  EXPECT_EQ(state.trick.TrickCards, before) << "the trick on the table is left alone";
}

// An empty trick means the candidate leads and wins. With no trump an off-suit A never wins, and a
// trump wins only if it is above every trump already played (4O over 2O, but not over 5O).
INSTANTIATE_TEST_SUITE_P(Cases, WouldWin,
                         ::testing::Values(WinCase{"Leading", O, "", "2B", true},
                                           WinCase{"HigherOfLedSuit", O, "RB", "AB", true},
                                           WinCase{"LowerOfLedSuit", O, "RB", "4B", false},
                                           WinCase{"OffSuit", O, "2B", "AC", false},
                                           WinCase{"TrumpOnOffSuit", O, "AB", "2O", true},
                                           WinCase{"HigherTrumpOnTrumpLead", O, "5O", "7O", true},
                                           WinCase{"LedSuitAfterTrumped", O, "RB 2O", "AB", false},
                                           WinCase{"Overtrump", O, "RB 2O", "4O", true},
                                           WinCase{"Undertrump", O, "RB 5O", "4O", false},
                                           WinCase{"FourthBeatsAll", O, "2B 3B 4C", "AB", true},
                                           WinCase{"FourthBelowSecond", O, "2B 3B 4C", "RB", false},
                                           WinCase{"NoTrumpOffSuitAs", kNoTrump, "RB", "AO", false},
                                           WinCase{"NoTrumpLedSuit", kNoTrump, "RB AO", "AB",
                                                   true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WinningPosition, CompleteTricks) {
  struct Row {
    Suit trump;
    const char* trick;
    int winner;
  };
  // WinningPosition gives the 1-based position of the winner: 5O over 4O at 3, and 3B over a later
  // 5B at 1. With no trump only Bastos count, so 3B takes RB AO AC at 4.
  const Row rows[] = {
      {O, "2B 3B 4C AB", 4},        {O, "RB AB 2O 4O", 4}, {O, "RB AB 5O 4O", 3},
      {O, "3B 2C 4E 5B", 1},        {O, "5O AB 7O 3O", 4}, {kNoTrump, "RB AO AC 3B", 4},
      {kNoTrump, "AB AO AC 3B", 1},
  };
  for (const Row& row : rows) {
    PerPosition<Card> trick{};
    const auto list = cards(row.trick);
    // PerPosition is keyed from 1, while the list is indexed from 0.
    for (int k = 1; k <= kSeats; ++k) trick[k] = list[k - 1];
    EXPECT_EQ(WinningPosition(trick, row.trump), row.winner) << row.trick;
  }
}

TEST(AnalyseHand, CountsUnplayedCardsAgainstLedSuitAndTrump) {
  // Bastos led, Oros trump: the trumps are off-suit too.
  GameState state = playPosition(O, "AB 4B 3C 7O 2O", "RB");
  // Marking slot 2 (4B) as played leaves AB as the only led-suit card, with strength 10; 7O and 2O
  // count as trumps with strengths 5 and 1.
  state.deal.Played[Seat::Left][2] = true;
  const HandAnalysis a = AnalyseHand(state, Seat::Left);
  EXPECT_EQ(a.LedSuitCount, 1);
  EXPECT_EQ(a.LedSuitStrengths[1], 10);
  EXPECT_EQ(a.TrumpCount, 2);
  EXPECT_EQ(a.TrumpStrengths[1], 5);
  EXPECT_EQ(a.TrumpStrengths[2], 1);
}

TEST(AnalyseHand, NoTrickOpenCountsEveryCardOffSuit) {
  const HandAnalysis a = AnalyseHand(playPosition(O, "AB 3C 7O 2O", ""), Seat::Left);
  // With no card led the led-suit count is zero, yet trumps are still counted.
  EXPECT_EQ(a.LedSuitCount, 0);
  EXPECT_EQ(a.TrumpCount, 2);
}

TEST(AnalyseHand, TrumpLedCountsTrumpsAsLedSuit) {
  const HandAnalysis a = AnalyseHand(playPosition(O, "AB 7O 2O", "5O"), Seat::Left);
  // With trump led, 7O and 2O count once as led suit and once as trumps, and AB counts as neither.
  EXPECT_EQ(a.LedSuitCount, 2);
  EXPECT_EQ(a.TrumpCount, 2);
}

// The legal set found in one pass gives the verdicts of the rule card by card, in any
// position: random hands, tricks, trumps and played slots.
TEST(HandSlots, AgreesWithTheRuleCardByCard) {
  // A fixed seed lets any failing round be reproduced from its reported number.
  std::mt19937 rng(7);
  for (int round = 0; round < 20000; ++round) {
    std::array<int, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng);
    GameState state;
    constexpr Seat kSeat = Seat::Top;
    // Each round deals one to ten cards in hand and puts zero to three on the table, so the seat
    // plays at position played+1.
    const int cardsEach = 1 + static_cast<int>(rng() % 10);
    const int played = static_cast<int>(rng() % 4);
    // All five results of suitFromInt for 0 to 4 are drawn as trump.
    state.deal.TrumpSuit = suitFromInt(static_cast<int>(rng() % 5));
    state.game.options.falloTriunfo = rng() % 2 != 0;
    state.deal.CardsThisDeal = cardsEach;
    // Hand and trick draw from one shuffled deck, so no card appears twice.
    std::size_t next = 0;
    for (int slot = 1; slot <= cardsEach; ++slot) {
      state.deal.Hands[kSeat][slot] = cardFromNumber(deck[next++]);
      // About one slot in four is marked played, to check that a played slot never counts.
      state.deal.Played[kSeat][slot] = rng() % 4 == 0;
    }
    for (int k = 1; k <= played; ++k) state.trick.TrickCards[k] = cardFromNumber(deck[next++]);
    state.trick.LedSuit = played > 0 ? state.trick.TrickCards[1].suit : Suit::None;
    state.trick.TurnPosition = played + 1;

    const HandSlots h = handSlots(state, kSeat);
    const TrickView trick = trickViewOf(state);
    const HandAnalysis analysis = AnalyseHand(state, kSeat);
    for (int slot = 1; slot <= cardsEach; ++slot) {
      const Card c = state.deal.Hands[kSeat][slot];
      const bool unplayed = !state.deal.Played[kSeat][slot];
      // Any unplayed card may lead an empty trick; otherwise the per-card rule decides.
      const bool legal = unplayed && (played == 0 || IsLegalPlay(trick, analysis, c));
      ASSERT_EQ((h.legal & slotBit(slot)) != 0, legal) << "round " << round << " slot " << slot;
      ASSERT_EQ((h.unplayed & slotBit(slot)) != 0, unplayed);
      ASSERT_EQ((h.trumps & slotBit(slot)) != 0, unplayed && c.suit == state.deal.TrumpSuit);
      ASSERT_EQ((h.led & slotBit(slot)) != 0, unplayed && c.suit == state.trick.LedSuit);
    }
    // No legal bit may be set beyond the last dealt slot.
    ASSERT_EQ(h.legal >> (cardsEach + 1), 0) << "round " << round;
  }
}

}  // namespace
}  // namespace vantrel
