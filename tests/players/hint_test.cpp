#include "players/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <vector>

#include "engine/deal_fixture.h"
#include "engine/game.h"
#include "engine/trick_rules.h"
#include "engine/turns.h"
#include "platform/random.h"
#include "players/card_choice.h"
#include "players/computer_bidding.h"
#include "players/computer_player.h"
#include "players/difficult_player.h"

namespace vantrel {
namespace {

using testing::setHand;
using testing::setTrick;

constexpr Seat kHuman = Seat::Human;

// ---- A table of positions, with the answers worked out by hand ----

struct BidCase {
  const char* name;
  DealType type;
  Suit trump;
  const char* hand;
  int bidOrder;  // 0 mano, 1 last
  int bidTotal;
  int hint;
};

std::ostream& operator<<(std::ostream& os, const BidCase& c) {
  return os << c.name;
}

GameState bidPosition(const BidCase& c) {
  GameState s;
  s.phase = Phase::Bidding;
  s.deal.DealTypeThisDeal = c.type;
  s.deal.TrumpSuit = c.trump;
  s.deal.trumpShown = c.trump != Suit::None && c.type != DealType::Ciega;
  setHand(s, kHuman, c.hand);
  s.deal.Bids = {-1, -1, -1, -1};
  s.deal.Bidder = kHuman;
  s.deal.bidOrder = c.bidOrder;
  s.deal.BidTotal = c.bidTotal;
  if (c.bidTotal > 0) s.deal.Bids[Seat::Left] = c.bidTotal;
  return s;
}

class HintBid : public ::testing::TestWithParam<BidCase> {};

TEST_P(HintBid, IsTheStrategysBidForTheSeat) {
  const BidCase& c = GetParam();
  const GameState s = bidPosition(c);
  ASSERT_EQ(hintBid(s, kHuman), c.hint);
  EXPECT_TRUE(legalBids(s).allows(c.hint));
  if (c.type != DealType::Ciega) {
    EXPECT_EQ(ComputerBid(SeatView(s, kHuman)).bid, c.hint);
  }
  EXPECT_EQ(hintCard(s, kHuman), std::nullopt);
  EXPECT_EQ(hintBid(s, Seat::Left), std::nullopt);  // not that seat's turn
}

constexpr Suit O = Suit::Oros;
INSTANTIATE_TEST_SUITE_P(
    Positions, HintBid,
    ::testing::Values(
        BidCase{"manoTwoHighTrumps", DealType::Normal, O, "AO 3O 4C", 0, 0, 2},
        // Last bidder with one sure trick: 1 would make the bids add up, 2 is too many.
        BidCase{"lastBidderGoesDown", DealType::Normal, O, "AO", 1, 0, 0},
        // Last bidder with nothing, the others at 2 of 2: 0 is forbidden, so 1.
        BidCase{"lastBidderGoesUp", DealType::Normal, O, "4C 5E", 1, 2, 1},
        BidCase{"nula", DealType::Nula, O, "AO 3O RO", 0, 0, 0},
        // The computer would count the hidden As de Oros as a trick; the hint cannot.
        BidCase{"blindHiddenTrump", DealType::Ciega, O, "AO", 0, 0, 0}),
    ::testing::PrintToStringParamName());

struct PlayCase {
  const char* name;
  Suit trump;
  const char* trick;
  const char* hand;
  int bid;
  int won;
  int hint;  // slot
};

std::ostream& operator<<(std::ostream& os, const PlayCase& c) {
  return os << c.name;
}

class HintCard : public ::testing::TestWithParam<PlayCase> {};

TEST_P(HintCard, IsTheStrategysCardForTheSeat) {
  const PlayCase& c = GetParam();
  GameState s;
  s.phase = Phase::Playing;
  s.deal.TrumpSuit = c.trump;
  s.deal.trumpShown = true;
  setHand(s, kHuman, c.hand);
  setTrick(s, kHuman, c.trick);
  s.deal.Bids[kHuman] = c.bid;
  s.deal.TricksWon[kHuman] = c.won;
  ASSERT_EQ(hintCard(s, kHuman), c.hint);
  EXPECT_EQ(ChooseCard(SeatView(s, kHuman)), c.hint);
  EXPECT_TRUE(IsLegalPlay(s, kHuman, c.hint));
  EXPECT_EQ(hintBid(s, kHuman), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintCard,
    ::testing::Values(PlayCase{"voidNeedsTricksLowTrump", O, "AB", "4O RO 5C", 1, 0, 1},
                      PlayCase{"voidWantsNoneHighTrump", O, "AB", "4O RO 5C", 0, 0, 2},
                      PlayCase{"voidWithoutTrumpsLowest", O, "AB", "7E 5C", 1, 0, 2},
                      PlayCase{"followsAndBeats", O, "RB", "3B 4B 5C", 1, 0, 1},
                      PlayCase{"leadsLowTrumpWhenDone", O, "", "7C 4O AE", 0, 0, 2},
                      PlayCase{"noTrumpDealLeadsHigh", Suit::None, "", "4C RE AB", 2, 0, 3}),
    ::testing::PrintToStringParamName());

// ---- Every decision of whole games ----

// The other seats' unplayed cards and the undealt ones, dealt again among themselves.
GameState otherCardsShuffled(const GameState& s, std::mt19937_64& draw) {
  GameState other = s;
  std::vector<Card> pool;
  std::vector<std::pair<Seat, int>> places;
  for (const Seat seat : kComputerSeats) {
    for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
      if (s.deal.Played[seat][slot]) continue;
      pool.push_back(s.deal.Hands[seat][slot]);
      places.emplace_back(seat, slot);
    }
  }
  for (int n = 1; n <= kDeckSize; ++n) {
    if (s.deal.Deck[n]) pool.push_back(cardFromNumber(n));
  }
  std::shuffle(pool.begin(), pool.end(), draw);
  // What the others would name in an auction comes from their hands too.
  for (const Seat seat : kComputerSeats) {
    other.deal.PreferredTrump[seat] = suitFromInt(static_cast<int>(draw() % 5));
  }
  other.deal.Deck = {};
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (i < places.size()) {
      other.deal.Hands[places[i].first][places[i].second] = pool[i];
    } else {
      other.deal.Deck[CardImageIndex(pool[i]) + 1] = 1;
    }
  }
  return other;
}

// A game with the twos in the deck, so every card may be dealt.
GameSetup setupOf(const Schedule& schedule, bool orosDoble) {
  GameSetup setup;
  setup.names = {"A", "B", "C", "D"};
  setup.schedule = schedule;
  setup.options = RuleOptions{orosDoble, true, false, false};
  return setup;
}

// At every bid and card of the human's seat in whole games, the hint is what the computer
// strategy chooses in that seat, and it stays the same however the hidden cards lie.
// While a blind deal's trump is hidden, the hint is the strategy's bid without a trump,
// whatever the hidden trump is.
TEST(HintInGames, TheStrategysChoiceAndBlindToHiddenCards) {
  ComputerPlayer computer;
  const PerSeat<SeatPlayer*> computers{nullptr, &computer, &computer, &computer};
  std::mt19937_64 draw(99);
  int bids = 0;
  int lastBidder = 0;
  int blind = 0;
  int cards = 0;
  int void_ = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SeededRandom random(seed);
    Game game(random);
    game.beginGame(setupOf(Schedule{"01020304050607080910", "NCSLOUCNCN", 10}, true));
    while (game.state().phase != Phase::GameOver) {
      const GameState& s = game.state();
      if (s.phase == Phase::WaitingForDeal || s.phase == Phase::TrickComplete ||
          s.phase == Phase::DealScored) {
        game.advance();
        continue;
      }
      if (s.seatToAct() != kHuman) {
        runUntilInput(game, computers);
        continue;
      }
      if (s.phase == Phase::Bidding) {
        const bool hidden = s.deal.DealTypeThisDeal == DealType::Ciega;
        GameState trumpless = s;
        if (hidden) trumpless.deal.TrumpSuit = Suit::None;
        const int expected = ComputerBid(SeatView(trumpless, kHuman)).bid;
        ASSERT_EQ(hintBid(s, kHuman), expected);
        for (int k = 0; k < 3; ++k) {
          GameState other = otherCardsShuffled(s, draw);
          if (hidden) other.deal.TrumpSuit = suitFromInt(k + 1);
          ASSERT_EQ(hintBid(other, kHuman), expected);
        }
        ++bids;
        lastBidder += s.deal.bidOrder == 1 ? 1 : 0;
        blind += hidden ? 1 : 0;
      } else if (s.phase == Phase::Playing) {
        const int expected = ChooseCard(SeatView(s, kHuman));
        ASSERT_EQ(hintCard(s, kHuman), expected);
        for (int k = 0; k < 3; ++k)
          ASSERT_EQ(hintCard(otherCardsShuffled(s, draw), kHuman), expected);
        ++cards;
        if (s.trick.TurnPosition > 1 && AnalyseHand(s, kHuman).LedSuitCount == 0) ++void_;
      }
      answerTurn(game, computer);
    }
  }
  EXPECT_GT(bids, 50);
  EXPECT_GT(lastBidder, 5);
  EXPECT_GT(blind, 5);
  EXPECT_GT(cards, 200);
  EXPECT_GT(void_, 20);
}

// The seen game holds the turned-up card only where the table shows it as the trump: never
// in an Oros, auction or free deal, even where every card is dealt and it lies in the
// dealer's hand, and never before a blind deal's trump is turned.
TEST(HintView, HoldsTheTurnedUpCardOnlyWhenShown) {
  ComputerPlayer computer;
  std::array<int, 6> checked{};  // by deal, of the six deals below
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SeededRandom random(seed);
    Game game(random);
    game.beginGame(setupOf(Schedule{"101010030303", "OSLOSL", 6}, false));
    while (game.state().phase != Phase::GameOver) {
      const GameState& s = game.state();
      const Card seen = seenBy(s, kHuman).deal.turnedUpCard;
      if (s.phase == Phase::Bidding || s.phase == Phase::NamingTrump || s.phase == Phase::Playing) {
        ASSERT_EQ(seen, Card{}) << "deal " << s.game.CurrentDeal;
        ++checked[static_cast<std::size_t>(s.game.CurrentDeal - 1)];
        answerTurn(game, computer);
      } else {
        game.advance();
      }
    }
  }
  for (const int n : checked) EXPECT_GT(n, 10);

  // Shown as the trump, of a normal, blind or nil deal, it is public.
  GameState s;
  s.deal.turnedUpCard = Card{Suit::Copas, 5};
  s.deal.TrumpSuit = Suit::Copas;
  s.deal.TrumpStrength = 5;
  for (const DealType type : {DealType::Normal, DealType::Ciega, DealType::Nula}) {
    s.deal.DealTypeThisDeal = type;
    s.deal.trumpShown = false;
    EXPECT_EQ(seenBy(s, kHuman).deal.turnedUpCard, Card{}) << letterOf(type);
    s.deal.trumpShown = true;
    EXPECT_EQ(seenBy(s, kHuman).deal.turnedUpCard, s.deal.turnedUpCard) << letterOf(type);
  }
}

// The best advice is the Difícil player's choice in the human's seat, and it too stays the
// same however the hidden cards and a blind deal's hidden trump lie.
TEST(HintInGames, TheDifficultChoiceAndBlindToHiddenCards) {
  ComputerPlayer computer;
  const PerSeat<SeatPlayer*> computers{nullptr, &computer, &computer, &computer};
  std::mt19937_64 draw(5);
  int bids = 0;
  int blind = 0;
  int cards = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SeededRandom random(seed);
    Game game(random);
    GameSetup setup;
    setup.names = {"A", "B", "C", "D"};
    setup.schedule = Schedule{"02040608100907050301", "NCSLOUCNCN", 10};
    setup.options = RuleOptions{true, true, false, seed == 2};
    game.beginGame(setup);
    const std::uint64_t gameSeed = 77 + seed;
    DifficultPlayer difficult(gameSeed);
    while (game.state().phase != Phase::GameOver) {
      const GameState& s = game.state();
      if (s.phase == Phase::WaitingForDeal || s.phase == Phase::TrickComplete ||
          s.phase == Phase::DealScored) {
        game.advance();
        continue;
      }
      if (s.seatToAct() != kHuman) {
        runUntilInput(game, computers);
        continue;
      }
      if (s.phase == Phase::Bidding) {
        const bool hidden = s.deal.DealTypeThisDeal == DealType::Ciega;
        const int expected = difficult.bid(SeatView(s, kHuman)).bid;
        ASSERT_EQ(hintBestBid(s, kHuman, gameSeed), expected);
        for (int k = 0; k < 2; ++k) {
          GameState other = otherCardsShuffled(s, draw);
          if (hidden) other.deal.TrumpSuit = suitFromInt(k + 1);
          ASSERT_EQ(hintBestBid(other, kHuman, gameSeed), expected);
        }
        ++bids;
        blind += hidden ? 1 : 0;
      } else if (s.phase == Phase::Playing) {
        const int expected = difficult.chooseCard(SeatView(s, kHuman));
        ASSERT_EQ(hintBestCard(s, kHuman, gameSeed), expected);
        for (int k = 0; k < 2; ++k) {
          ASSERT_EQ(hintBestCard(otherCardsShuffled(s, draw), kHuman, gameSeed), expected);
        }
        ++cards;
      }
      answerTurn(game, difficult);
    }
  }
  EXPECT_GT(bids, 20);
  EXPECT_GT(blind, 3);
  EXPECT_GT(cards, 100);
}

}  // namespace
}  // namespace vantrel
