#include "engine/cards.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/deck.h"
#include "engine/hand.h"
#include "fake_table.h"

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
    EXPECT_EQ(c.strength, kByRemainder[static_cast<std::size_t>(n % 10)]) << n;
    EXPECT_EQ(CardImageIndex(c), n - 1) << n;
    seen.emplace(toInt(c.suit), c.strength);
  }
  EXPECT_EQ(seen.size(), 40u);
}

TEST(Cards, ImageIndexExamples) {
  EXPECT_EQ(CardImageIndex(10, Suit::Oros), 30);    // As de Oros
  EXPECT_EQ(CardImageIndex(1, Suit::Bastos), 1);    // 2 de Bastos
  EXPECT_EQ(CardImageIndex(8, Suit::Espadas), 29);  // Rey de Espadas
}

TEST(Deck, WithoutTheTwosNoTwoIsEverDrawn) {
  GameState state;
  ScriptedRandom random(7);
  RefillDeck(state.deal, false);
  for (const int two : {2, 12, 22, 32})
    EXPECT_EQ(state.deal.Deck[static_cast<std::size_t>(two)], 0);
  EXPECT_EQ(cardsLeft(state.deal), 36);
  for (int i = 0; i < 36; ++i) EXPECT_NE(DrawCard(state, random).strength, 1);
  EXPECT_EQ(cardsLeft(state.deal), 0);
  EXPECT_THROW(DrawCard(state, random), std::logic_error);
}

TEST(Deck, TheLastCardIsFoundHoweverManyRetries) {
  GameState state;
  RefillDeck(state.deal, true);
  state.deal.Deck.fill(0);
  state.deal.Deck[17] = 1;
  ScriptedRandom random;
  random.deal({1, 40, 16, 18, 1, 17});
  const Card c = DrawCard(state, random);
  EXPECT_EQ(c, cardFromNumber(17));
  EXPECT_EQ(state.drawn.DrawnCard, 17);
  EXPECT_TRUE(random.script.empty());
  EXPECT_THROW(DrawCard(state, random), std::logic_error);
}

TEST(Hand, SortOrders) {
  const Card oros3{Suit::Oros, 9}, bastosRey{Suit::Bastos, 8}, orosAs{Suit::Oros, 10},
      bastos2{Suit::Bastos, 1};
  struct Case {
    const char* name;
    int seat;
    char type;
    std::array<Card, 4> expected;
  };
  const Case cases[] = {
      {"computer", 2, 'N', {bastosRey, bastos2, orosAs, oros3}},
      {"human, Oros trump", 1, 'N', {orosAs, oros3, bastosRey, bastos2}},
      {"human, blind deal", 1, 'C', {bastosRey, bastos2, orosAs, oros3}},
  };
  for (const auto& c : cases) {
    DealState deal;
    deal.CardsThisDeal = 4;
    deal.DealTypeThisDeal = c.type;
    deal.TrumpSuit = Suit::Oros;
    const std::array<Card, 4> dealt{oros3, bastosRey, orosAs, bastos2};
    for (std::size_t i = 0; i < 4; ++i) {
      deal.Hands[static_cast<std::size_t>(c.seat)][i + 1] = dealt[i];
      deal.HumanCardImage[i + 1] = CardImageIndex(dealt[i]);
    }
    sortSeatHand(deal, c.seat);
    for (std::size_t i = 0; i < 4; ++i) {
      const Card got = deal.Hands[static_cast<std::size_t>(c.seat)][i + 1];
      EXPECT_EQ(got, c.expected[i]) << c.name << " slot " << i + 1;
      if (c.seat == 1) {
        EXPECT_EQ(deal.HumanCardImage[i + 1], CardImageIndex(got)) << c.name;
      }
    }
  }
}

TEST(Hand, NoTrumpLeavesTheHumanHandBySuit) {
  PerSlot<Card> hand{};
  hand[1] = {Suit::Oros, 3};
  hand[2] = {Suit::Copas, 5};
  sortHand(hand, nullptr, 2, Suit::None);
  EXPECT_EQ(hand[1].suit, Suit::Copas);
}

TEST(Hand, RoundHalfToEven) {
  for (const auto& [value, expected] : std::initializer_list<std::pair<double, int>>{{3517.5, 3518},
                                                                                     {1897.5, 1898},
                                                                                     {2077.5, 2078},
                                                                                     {3862.5, 3862},
                                                                                     {2.5, 2},
                                                                                     {2.4, 2},
                                                                                     {2.6, 3}}) {
    EXPECT_EQ(roundHalfToEven(value), expected) << value;
  }
}

TEST(Hand, Positions) {
  struct Case {
    const char* what;
    Twips got;
    Twips expected;
  };
  const Case cases[] = {
      {"human, 1 card", handFacePosition(1, 1, 1, false), {3518, 4440}},
      {"human, 10 cards, first", handFacePosition(1, 1, 10, false), {1898, 4440}},
      {"human, 10 cards, last", handFacePosition(1, 10, 10, false), {1898 + 9 * 360, 4440}},
      {"human, 9 cards", handFacePosition(1, 1, 9, false), {2078, 4440}},
      {"human, revealed", handFacePosition(1, 2, 9, true), {2078 + 360, 4440}},
      {"left back", cardBackPosition(2, 3, 5, false), {120, 2400 + 240}},
      {"top back, 10 cards", cardBackPosition(3, 1, 10, false), {2978, 360}},
      {"top back, 9 cards, 2nd", cardBackPosition(3, 2, 9, false), {3038 + 120, 360}},
      {"right back", cardBackPosition(4, 2, 5, false), {6720, 2520}},
      {"left revealed", handFacePosition(2, 3, 5, true), {120 + 2 * 165, 2400}},
      {"top revealed", handFacePosition(3, 2, 9, true), {3038 + 165, 360}},
      {"right revealed", handFacePosition(4, 2, 5, true), {6200 + 165, 2400}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.left, c.expected.left) << c.what;
    EXPECT_EQ(c.got.top, c.expected.top) << c.what;
  }
  EXPECT_EQ(handFacePosition(1, 10, 10, false).left + kCardWidth - 1898, 4305);
}

}  // namespace
}  // namespace vantrel
