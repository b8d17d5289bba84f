#include "players/difficult_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "engine/deal_fixture.h"
#include "engine/game.h"
#include "engine/turns.h"
#include "platform/random.h"
#include "players/computer_player.h"

namespace vantrel {
namespace {

using testing::card;
using testing::cards;

constexpr Suit O = Suit::Oros;

// ---- What play has proven ----

// A deal of `m` cards in play: `seat` holds `hand`; `tricks` are the cards by trick in
// order of play from the mano, seat 1 the mano, so seat 1 leads the first trick.
SeatSnapshot inPlay(int m, Suit trump, std::string_view hand, std::vector<std::string_view> tricks,
                    bool fallo = false) {
  SeatSnapshot s;
  s.seat = Seat::Top;
  s.cards = m;
  s.mano = Seat::Human;
  s.type = DealType::Normal;
  s.trump = trump;
  s.options.falloTriunfo = fallo;
  s.options.usarDoses = true;
  const auto own = cards(hand);
  int slot = 1;
  for (const Card c : own) s.hand[slot++] = c;
  Seat leader = Seat::Human;
  int number = 1;
  for (const std::string_view cardsOfTrick : tricks) {
    const auto played = cards(cardsOfTrick);
    PerPosition<Card> trick{};
    Seat seat = leader;
    int position = 1;
    for (const Card c : played) {
      s.cardsByTrick[number][seat] = c;
      trick[position++] = c;
      for (int k = 1; seat == s.seat && k <= s.cards; ++k)
        s.played[k] = s.played[k] || s.hand[k] == c;
      seat = nextSeat(seat);
    }
    ++number;
    if (played.size() == 4) {
      for (int k = 1; k < WinningPosition(trick, trump); ++k) leader = nextSeat(leader);
      ++s.tricksPlayed;
    }
  }
  s.trickLeader = leader;
  if (trump == Suit::None) {
    s.type = DealType::Libre;
  } else {
    s.shownTrump = card("4O");
  }
  return s;
}

struct Proof {
  const char* name;
  Suit trump;
  bool fallo;
  std::vector<std::string_view> tricks;  // seat 1 leads, then 4, 3 (us) and 2
  Seat seat;
  const char* mayHold;
  const char* mayNot;
};

std::ostream& operator<<(std::ostream& os, const Proof& p) {
  return os << p.name;
}

class ProvenByPlay : public ::testing::TestWithParam<Proof> {};

// Seat 3 holds "4B 5B"; the 4 de Oros is the trump card, turned up from the deck.
TEST_P(ProvenByPlay, WhatASeatMayStillHold) {
  const Proof& p = GetParam();
  const SeatSnapshot s = inPlay(2, p.trump, "4B 5B", p.tricks, p.fallo);
  for (const Card c : cards(p.mayHold)) EXPECT_TRUE(mayHold(s, p.seat, c)) << seatNumber(p.seat);
  for (const Card c : cards(p.mayNot)) EXPECT_FALSE(mayHold(s, p.seat, c)) << seatNumber(p.seat);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, ProvenByPlay,
    ::testing::Values(
        // Seat 4 played under the Caballo it had to beat if it could.
        Proof{"failedToBeat", O, false, {"CC 5C"}, Seat::Right, "2C 4C SC RO", "RC 3C AC"},
        // Under a trump led the same.
        Proof{"failedToBeatTrumps", O, false, {"7O 2O"}, Seat::Right, "5O 6O", "SO AO 3O"},
        // A void shows no card of the suit; the cards seen and the turned-up card lie
        // nowhere else.
        Proof{"void", O, false, {"CC 5O"}, Seat::Right, "AE 3O 2O", "RC 2C AC CC 5O 4O"},
        // Without the led suit and without a trump that beats the trick: a discard.
        Proof{"discardOverATrump", O, false, {"CC 5O 4B 7E"}, Seat::Left, "2O 3B", "6O AO 2C"},
        Proof{"discardNoTrumpAtAll", O, false, {"CC 5E"}, Seat::Right, "6E", "2O AO RC"},
        // With FALLOTRIUNFO a seat without the led suit must trump: a discard shows none.
        Proof{"discardWithFallo", O, true, {"CC 6O 4B 7E"}, Seat::Left, "2B", "2O 3O AO"},
        // A trump under a trump.
        Proof{"underTrump", O, false, {"CC 6O 4B 5O"}, Seat::Left, "2O", "7O AO RC"},
        // The trick's winner leads the next: seat 2 took the first trick with the As.
        Proof{"nextTrick",
              Suit::None,
              false,
              {"CC 5C 4B AC", "5E 4E"},
              Seat::Human,
              "2E",
              "RE 3E AE"}),
    ::testing::PrintToStringParamName());

TEST(ProvenByPlayDeal, TheDealersTurnedUpCardIsItsOwn) {
  // Nine each without the twos: the last card dealt to the dealer, seat 2 (the mano is 1),
  // is the trump card the table shows.
  SeatSnapshot s = inPlay(9, O, "AB 3B RB SB CB 7B 6B 5B 4B", {});
  s.options.usarDoses = false;
  s.shownTrump = card("CO");
  EXPECT_TRUE(mayHold(s, Seat::Left, card("CO")));
  EXPECT_FALSE(mayHold(s, Seat::Right, card("CO")));
  EXPECT_FALSE(mayHold(s, Seat::Left, card("2O")));  // no twos in the deck
  // Dealt from the rest of the deck, it lies in nobody's hand.
  s.options.usarDoses = true;
  EXPECT_FALSE(mayHold(s, Seat::Left, card("CO")));
  EXPECT_TRUE(mayHold(s, Seat::Left, card("2O")));
}

// ---- Whole games ----

// The seat's hidden world dealt again: the other hands' unplayed cards, the deck, a
// turned-up card the table has not shown (the trump itself in a blind deal's bidding) and
// the others' preferred suits. A turned-up card the table shows stays with the dealer.
GameState scrambled(const GameState& s, Seat seat, std::mt19937_64& draw) {
  GameState o = s;
  DealState& d = o.deal;
  const int m = d.CardsThisDeal;
  const Seat dealer = seatAfter(s.game.Mano, kSeats - 1);
  const bool fromDeck = (s.game.options.usarDoses && m == 9) || m < 9;
  const DealType type = d.DealTypeThisDeal;
  const bool turnedShown = d.trumpShown && type != DealType::Oros && type != DealType::Subastada;
  std::vector<Card> pool;
  std::vector<std::pair<Seat, int>> places;
  for (const Seat other : kAllSeats) {
    if (other == seat) continue;
    for (int slot = 1; slot <= m; ++slot) {
      const Card c = d.Hands[other][slot];
      if (d.Played[other][slot] || (turnedShown && other == dealer && c == d.turnedUpCard)) {
        continue;
      }
      pool.push_back(c);
      places.emplace_back(other, slot);
    }
  }
  for (int n = 1; n <= kDeckSize; ++n) {
    if (d.Deck[n]) pool.push_back(cardFromNumber(n));
  }
  const bool turnedApart = !turnedShown && fromDeck;
  if (turnedApart) pool.push_back(d.turnedUpCard);
  std::shuffle(pool.begin(), pool.end(), draw);
  d.Deck = {};
  std::size_t i = 0;
  for (; i < places.size(); ++i) {
    const auto [other, slot] = places[i];
    d.Hands[other][slot] = pool[i];
  }
  if (turnedApart) d.turnedUpCard = pool[i++];
  for (; i < pool.size(); ++i) d.Deck[CardImageIndex(pool[i]) + 1] = 1;
  if (!turnedShown && !fromDeck) {
    d.turnedUpCard = d.Hands[dealer][1 + static_cast<int>(draw() % static_cast<unsigned>(m))];
  }
  if (type == DealType::Ciega && !d.trumpShown) {
    d.TrumpSuit = d.turnedUpCard.suit;
    d.TrumpStrength = d.turnedUpCard.strength;
  }
  for (const Seat other : kAllSeats) {
    if (other != seat) d.PreferredTrump[other] = suitFromInt(static_cast<int>(draw() % 5));
  }
  return o;
}

int answerOf(SeatPlayer& player, const GameState& s, Seat seat) {
  const SeatView view(s, seat);
  switch (s.phase) {
    case Phase::Bidding:
      return player.bid(view).bid;
    case Phase::NamingTrump:
      return toInt(player.nameTrump(view));
    default:
      return player.chooseCard(view);
  }
}

// Every decision of whole games, in every seat, is the same however the hidden cards lie,
// and is a legal answer (the game would refuse it otherwise).
TEST(DifficultInGames, BlindToEverythingHidden) {
  const SearchBudget budget{12, 12, 8, true};
  std::mt19937_64 draw(7);
  int bids = 0;
  int blindBids = 0;
  int trumps = 0;
  int cardsChosen = 0;
  int mixedTricks = 0;
  const RuleOptions optionSets[] = {{true, true, false, false}, {false, false, true, true}};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SeededRandom random(seed);
    Game game(random);
    GameSetup setup;
    setup.names = {"A", "B", "C", "D"};
    setup.schedule = Schedule{"09020503080704010906", "NCSLOUCSNS", 10};
    setup.options = optionSets[seed % 2];
    game.beginGame(setup);
    DifficultPlayer player(seed * 1000, budget);
    while (game.state().phase != Phase::GameOver) {
      const GameState& s = game.state();
      const std::optional<Seat> toAct = s.seatToAct();
      if (!toAct) {
        game.advance();
        continue;
      }
      const Seat seat = *toAct;
      const int expected = answerOf(player, s, seat);
      for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(answerOf(player, scrambled(s, seat, draw), seat), expected)
            << "deal " << s.game.CurrentDeal << " seat " << seatNumber(seat);
      }
      if (s.phase == Phase::Bidding) {
        ++bids;
        if (!s.deal.trumpShown && s.deal.DealTypeThisDeal == DealType::Ciega) ++blindBids;
      } else if (s.phase == Phase::NamingTrump) {
        ++trumps;
      } else {
        ++cardsChosen;
        for (int t = 1; t <= s.trick.TricksPlayed; ++t) {
          const auto& trick = s.deal.cardsByTrick[t];
          const bool mixed = std::any_of(trick.begin() + 1, trick.end(),
                                         [&](Card c) { return c.suit != trick[Seat::Human].suit; });
          mixedTricks += mixed ? 1 : 0;
        }
      }
      answerTurn(game, player);
    }
  }
  EXPECT_GT(bids, 100);
  EXPECT_GT(blindBids, 10);
  EXPECT_GT(trumps, 3);
  EXPECT_GT(cardsChosen, 500);
  EXPECT_GT(mixedTricks, 100);
}

// A cancelled search stops at once with a choice on offer.
TEST(DifficultSearch, CancelledStopsWithALegalChoice) {
  SeatSnapshot s = inPlay(2, O, "4B 5B", {"CC 5C"});
  s.turnPosition = 3;
  s.legalCards = slotBit(1) | slotBit(2);
  std::atomic<bool> cancel{true};
  const SearchBudget endless{1, 1 << 30, 40, true};
  const int slot = searchDecision(s, 5, endless, &cancel);
  EXPECT_TRUE(slot == 1 || slot == 2);
}

}  // namespace
}  // namespace vantrel
