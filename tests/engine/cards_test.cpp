/*
 * Tests the card model, the deck and hand sorting. It checks the mapping of draw numbers 1..40 to
 * suit, strength and image index, and drawing from a deck with or without the twos. It also checks
 * sortHand against a step-by-step reference sort over fixed and random hands. ScriptedRandom is
 * the random source given to DrawCard: a test can queue its numbers with deal and check afterwards
 * that the script was used up.
 */
#include "engine/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/deck.h"
#include "engine/hand.h"
#include "scripted.h"

namespace vantrel {
namespace {

using testing::ScriptedRandom;

TEST(Cards, DrawMappingAndItsInverseCoverTheDeck) {
  // Strength by n mod 10, as the draw maps it: 0 → 8, 1 → 10, 2 → 1 … 9 → 7.
  constexpr std::array<Strength, 10> kByRemainder{8, 10, 1, 9, 2, 3, 4, 5, 6, 7};
  std::set<std::pair<int, int>> seen;
  for (int n = 1; n <= kDeckSize; ++n) {
    const Card c = cardFromNumber(n);
    EXPECT_EQ(toInt(c.suit), (n - 1) / 10 + 1) << n;
    // Example: n = 13 has remainder 3, so it gives strength 9 in suit 2, with image index 12.
    EXPECT_EQ(c.strength, kByRemainder[static_cast<std::size_t>(n % 10)]) << n;
    EXPECT_EQ(CardImageIndex(c), n - 1) << n;
    seen.emplace(toInt(c.suit), c.strength);
  }
  // Forty distinct suit-and-strength pairs from forty numbers show the mapping is one-to-one over
  // the deck.
  EXPECT_EQ(seen.size(), 40u);
}

TEST(Cards, ImageIndexExamples) {
  // Each follows the draw mapping: strength 10 is remainder 1 and Oros is suit 4, so the card is
  // number 31 and has image 30.
  EXPECT_EQ(CardImageIndex(10, Suit::Oros), 30);    // As de Oros
  EXPECT_EQ(CardImageIndex(1, Suit::Bastos), 1);    // 2 de Bastos
  EXPECT_EQ(CardImageIndex(8, Suit::Espadas), 29);  // Rey de Espadas
}

TEST(Deck, WithoutTheTwosNoTwoIsEverDrawn) {
  GameState state;
  ScriptedRandom random(7);
  RefillDeck(state.deal, false);
  // Numbers 2, 12, 22 and 32 have remainder 2, which is strength 1, one in each suit; without the
  // twos they stay zero and 36 cards remain.
  for (const int two : {2, 12, 22, 32}) EXPECT_EQ(state.deal.Deck[two], 0);
  EXPECT_EQ(cardsLeft(state.deal), 36);
  for (int i = 0; i < 36; ++i) EXPECT_NE(DrawCard(state.deal, random).strength, 1);
  EXPECT_EQ(cardsLeft(state.deal), 0);
  EXPECT_THROW(DrawCard(state.deal, random), std::logic_error);
}

TEST(Deck, TheLastCardIsFoundHoweverManyRetries) {
  GameState state;
  RefillDeck(state.deal, true);
  state.deal.Deck.fill(0);
  state.deal.Deck[17] = 1;
  ScriptedRandom random;
  // Every pick but the last names an empty slot, so the draw must go on until 17 comes up. The
  // empty script shows it used each pick and stopped there.
  random.deal({1, 40, 16, 18, 1, 17});
  const Card c = DrawCard(state.deal, random);
  EXPECT_EQ(c, cardFromNumber(17));
  EXPECT_TRUE(random.script.empty());
  EXPECT_THROW(DrawCard(state.deal, random), std::logic_error);
}

TEST(Hand, SortOrders) {
  const Card oros3{Suit::Oros, 9}, bastosRey{Suit::Bastos, 8}, orosAs{Suit::Oros, 10},
      bastos2{Suit::Bastos, 1};
  struct Case {
    const char* name;
    Seat seat;
    char type;
    std::array<Card, 4> expected;
  };
  // The computer seat and a blind deal ('C') both sort by suit, then by falling strength, with no
  // trumps first. Only the human's hand in a normal deal puts the Oros trumps ahead.
  const Case cases[] = {
      {"computer", Seat::Left, 'N', {bastosRey, bastos2, orosAs, oros3}},
      {"human, Oros trump", Seat::Human, 'N', {orosAs, oros3, bastosRey, bastos2}},
      {"human, blind deal", Seat::Human, 'C', {bastosRey, bastos2, orosAs, oros3}},
  };
  for (const auto& c : cases) {
    DealState deal;
    deal.CardsThisDeal = 4;
    deal.DealTypeThisDeal = dealTypeOf(c.type);
    deal.TrumpSuit = Suit::Oros;
    const std::array<Card, 4> dealt{oros3, bastosRey, orosAs, bastos2};
    std::copy(dealt.begin(), dealt.end(), deal.Hands[c.seat].begin());
    sortSeatHand(deal, c.seat);
    for (std::size_t i = 0; i < 4; ++i) {
      const Card got = deal.Hands[c.seat].items[i];
      EXPECT_EQ(got, c.expected[i]) << c.name << " slot " << i + 1;
    }
  }
}

// The order of the first sorts of the game, step by step: by strength, then stably by
// suit, then the trumps moved to the front in their order.
void referenceSort(PerSlot<Card>& hand, PerSlot<int>& images, int count,
                   std::optional<Suit> trumpsFirst) {
  const auto swapSlots = [&](int a, int b) {
    std::swap(hand[a], hand[b]);
    std::swap(images[a], images[b]);
  };
  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (hand[i].strength < hand[j].strength) swapSlots(i, j);
    }
  }
  // The bubble pass swaps only strictly greater suits, so equal suits keep the strength order the
  // first pass gave them.
  for (int e = count - 1; e >= 1; --e) {
    for (int f = 1; f <= e; ++f) {
      if (hand[f].suit > hand[f + 1].suit) swapSlots(f, f + 1);
    }
  }
  if (!trumpsFirst) return;
  int target = 1;
  // Each trump found is moved down to the next front slot, so trumps keep their order and the
  // other cards shift right behind them.
  for (int e = 1; e <= count; ++e) {
    if (hand[e].suit != *trumpsFirst) continue;
    for (int k = e; k > target; --k) swapSlots(k, k - 1);
    ++target;
  }
}

// Random hands of every size, with and without trumps first, and hands holding the same
// card twice (which only a test gives): the same order as the step-by-step sorts.
TEST(Hand, SortGivesTheOrderOfTheStepByStepSorts) {
  // A fixed seed makes the 20000 rounds the same on every run, so a round number reported on
  // failure can be replayed.
  std::mt19937 rng(5);
  for (int round = 0; round < 20000; ++round) {
    const int count = 1 + static_cast<int>(rng() % 10);
    const bool twins = round % 5 == 0;
    PerSlot<Card> hand{};
    PerSlot<int> images{};
    std::array<int, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng);
    for (int slot = 1; slot <= count; ++slot) {
      // Picking among the first four shuffled numbers for up to ten slots forces repeats. Images
      // hold number - 1, which also checks that images move with their cards.
      const int number = twins ? deck[rng() % 4] : deck[slot - 1];
      hand[slot] = cardFromNumber(number);
      images[slot] = number - 1;
    }
    const std::optional<Suit> trumps =
        rng() % 3 == 0 ? std::nullopt
                       : std::optional<Suit>(suitFromInt(static_cast<int>(rng() % 5)));
    PerSlot<Card> expected = hand;
    PerSlot<int> expectedImages = images;
    referenceSort(expected, expectedImages, count, trumps);
    sortHand(hand, &images, count, trumps);
    ASSERT_EQ(hand, expected) << "round " << round;
    ASSERT_EQ(images, expectedImages) << "round " << round;
  }
}

TEST(Hand, NoTrumpLeavesTheHumanHandBySuit) {
  PerSlot<Card> hand{};
  hand[1] = {Suit::Oros, 3};
  hand[2] = {Suit::Copas, 5};
  // Suit::None as trumps moves no card ahead, so the suit order alone puts Copas before Oros.
  sortHand(hand, nullptr, 2, Suit::None);
  EXPECT_EQ(hand[1].suit, Suit::Copas);
}

}  // namespace
}  // namespace vantrel
