#include "engine/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/cards.h"
#include "engine/deck.h"
#include "engine/scoring.h"
#include "engine/turns.h"
#include "players/computer_player.h"
#include "scripted.h"

namespace vantrel {
namespace {

using testing::EventLog;
using testing::ScriptedPlayer;
using testing::ScriptedRandom;
using testing::setupOf;
using Kind = GameEventKind;

// The game driven as the table's controller drives it, without the waiting: computer
// seats answer at once, tricks are cleared and deals closed at once.
class GameTest : public ::testing::Test {
 protected:
  ScriptedRandom random{42};
  EventLog events;
  PerSeat<ScriptedPlayer> seats;
  std::vector<std::pair<Seat, Card>> plays;
  PerSeat<SeatPlayer*> players{};
  std::unique_ptr<Game> game;

  // humanAtTable: seat 1 waits for inputs; otherwise a scripted player plays it.
  void make(bool humanAtTable) {
    events.entries.clear();
    events.onEvent = nullptr;
    seats = {};
    plays.clear();
    for (auto& s : seats) s.plays = &plays;
    game = std::make_unique<Game>(random, &events);
    events.watch(*game);
    players = {humanAtTable ? nullptr : &seats[Seat::Human], &seats[Seat::Left], &seats[Seat::Top],
               &seats[Seat::Right]};
  }
  // The first deal is dealt by `dealer`, so its mano is the seat after it.
  void begin(const GameSetup& setup, Seat dealer) {
    random.script.push_front((seatNumber(dealer) - 0.5) / 4.0);
    game->beginGame(setup);
  }
  void run() { runUntilInput(*game, players); }
  // The continue button, and whatever follows without the human.
  void deal() {
    game->advance();
    run();
  }
  InputResult humanBid(int k) {
    const InputResult r = game->bid(Seat::Human, k);
    run();
    return r;
  }
  // The human's card by its picture, as the table maps a click.
  InputResult click(int imageIndex) {
    for (int slot = 1; slot <= state().deal.CardsThisDeal; ++slot) {
      if (CardImageIndex(state().deal.Hands[Seat::Human][slot]) != imageIndex) continue;
      const InputResult r = game->playCard(Seat::Human, slot);
      run();
      return r;
    }
    return InputResult::Ignored;
  }
  bool humanMustBid() const {
    return state().phase == Phase::Bidding && state().deal.Bidder == Seat::Human;
  }
  bool humanMustPlay() const {
    return state().phase == Phase::Playing && state().trick.Turn == Seat::Human;
  }
  const GameState& state() const { return game->state(); }
  Seat manoSeat() { return state().game.Mano; }
  void bidsBySeat(PerSeat<int> bids) {
    for (const Seat seat : kAllSeats) {
      seats[seat].bidFor = [bids, seat](const SeatView&) { return bids[seat]; };
    }
  }
  bool inAnyHand(Card c) {
    for (const Seat seat : kAllSeats) {
      for (int slot = 1; slot <= state().deal.CardsThisDeal; ++slot) {
        if (state().deal.Hands[seat][slot] == c) return true;
      }
    }
    return false;
  }
};

// ---- Dealing ----

TEST_F(GameTest, TrumpCardIsDrawnOrTakenFromTheDealer) {
  struct Case {
    bool withTwos;
    int cards;
    bool drawn;
  };
  for (const Case c :
       {Case{true, 9, true}, Case{true, 10, false}, Case{false, 9, false}, Case{false, 3, true}}) {
    make(true);
    const std::string numCart = c.cards == 10 ? "10" : "0" + std::to_string(c.cards);
    // The dealer, seat 1, is dealt the Bastos from the As to the Rey, the Rey last.
    if (!c.drawn)
      random.deal(c.withTwos ? std::initializer_list<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                             : std::initializer_list<int>{1, 3, 4, 5, 6, 7, 8, 9, 10});
    begin(setupOf(numCart, "N", c.withTwos), Seat::Human);
    deal();
    const auto& deal = state().deal;
    const Card trump{deal.TrumpSuit, deal.TrumpStrength};
    EXPECT_EQ(deal.turnedUpCard, trump);
    EXPECT_TRUE(deal.trumpShown);
    const int deckSize = c.withTwos ? 40 : 36;
    EXPECT_EQ(cardsLeft(deal), deckSize - 4 * c.cards - (c.drawn ? 1 : 0)) << c.cards;
    if (c.drawn) {
      EXPECT_FALSE(inAnyHand(trump));
    } else {
      EXPECT_EQ(trump, (Card{Suit::Bastos, 8})) << "the dealer's last card";
      bool dealerHasIt = false;
      for (int slot = 1; slot <= c.cards; ++slot)
        dealerHasIt |= deal.Hands[Seat::Human][slot] == trump;
      EXPECT_TRUE(dealerHasIt) << "the dealer keeps the trump card";
    }
    if (!c.withTwos) {
      for (const Seat seat : kAllSeats) {
        for (int slot = 1; slot <= c.cards; ++slot) EXPECT_NE(deal.Hands[seat][slot].strength, 1);
      }
    }
  }
}

TEST_F(GameTest, DealTypeDecidesTrumpAndPicture) {
  struct Case {
    char type;
    bool hasTrump;
    bool pictureShown;
  };
  for (const Case c : {Case{'N', true, true}, Case{'O', true, true}, Case{'L', false, false},
                       Case{'S', false, false}, Case{'C', true, false}, Case{'U', true, true}}) {
    make(true);
    // The As de Oros (31) goes to seat 1: an "O" deal shows it as trump all the same.
    random.deal({31, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    begin(setupOf("03", std::string(1, c.type)), Seat::Human);
    deal();
    const auto& deal = state().deal;
    EXPECT_EQ(deal.TrumpSuit != Suit::None, c.hasTrump) << c.type;
    EXPECT_EQ(deal.trumpShown, c.pictureShown) << c.type;
    if (c.type == 'O') {
      EXPECT_EQ(deal.TrumpSuit, Suit::Oros);
      EXPECT_EQ(deal.TrumpStrength, 10);
    }
    if (!c.hasTrump) {
      EXPECT_EQ(deal.TrumpStrength, 0);
    }
  }
}

TEST_F(GameTest, AnnouncesTheNextDeal) {
  for (const GameSetup& setup : {setupOf("10", "S"), setupOf("01", "N"), setupOf("05", "X")}) {
    make(true);
    begin(setup, Seat::Human);
    EXPECT_EQ(state().game.CurrentDeal, 0);
    EXPECT_EQ(state().game.schedule, setup.schedule);
    EXPECT_EQ(state().phase, Phase::WaitingForDeal);
    EXPECT_EQ(events.count(Kind::DealAnnounced), 1u);
  }
}

TEST_F(GameTest, FirstDealWritesHeaderAndLabels) {
  make(true);
  begin(setupOf("010110", "NNS"), Seat::Human);
  const auto& lines = state().game.ScoreLines;
  EXPECT_EQ(lines[0], "   Jugador  Disgusto Gusto    Susto    ");
  EXPECT_EQ(lines[1], "");
  deal();
  EXPECT_EQ(lines[1], "1  0        0        0        0        ");
  EXPECT_EQ(lines[2], "1  ");
  EXPECT_EQ(lines[3], "S  ");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(state().deal.CardsThisDeal, 1);
  EXPECT_EQ(state().deal.DealTypeThisDeal, DealType::Normal);
  EXPECT_EQ(manoSeat(), Seat::Right);  // dealer 1, so seat 4 is mano
}

TEST_F(GameTest, SchedulesTheDeckCannotHoldAreRefused) {
  make(true);
  const GameSetup bad[] = {setupOf("", ""), setupOf("10", "N", false), setupOf("00", "N"),
                           setupOf("0", "N")};
  for (const auto& setup : bad) EXPECT_THROW(game->beginGame(setup), std::invalid_argument);
  EXPECT_EQ(game->advance(), InputResult::Ignored);  // no game: nothing to deal
  EXPECT_EQ(state().game.CurrentDeal, 0);
  EXPECT_EQ(state().phase, Phase::NoGame);
  EXPECT_TRUE(events.entries.empty());
}

// ---- Inputs out of turn ----

TEST_F(GameTest, EveryInputChecksThePhaseAndTheSeat) {
  make(true);
  EXPECT_EQ(game->bid(Seat::Human, 0), InputResult::Ignored);
  EXPECT_EQ(game->playCard(Seat::Human, 1), InputResult::Ignored);
  EXPECT_EQ(game->nameTrump(Seat::Human, Suit::Oros), InputResult::Ignored);
  begin(setupOf("0303", "SN"), Seat::Left);  // the human is mano and bids first
  EXPECT_EQ(game->bid(Seat::Human, 0), InputResult::Ignored) << "not dealt yet";
  deal();
  ASSERT_TRUE(humanMustBid());
  EXPECT_EQ(game->advance(), InputResult::Ignored);
  EXPECT_EQ(game->bid(Seat::Right, 0), InputResult::Ignored) << "not seat 4's turn";
  EXPECT_EQ(game->playCard(Seat::Human, 1), InputResult::Ignored);
  EXPECT_EQ(game->nameTrump(Seat::Human, Suit::Oros), InputResult::Ignored);
  EXPECT_EQ(game->bid(Seat::Human, 4), InputResult::Ignored) << "more than the cards";
  EXPECT_EQ(game->bid(Seat::Human, -1), InputResult::Ignored);
  EXPECT_EQ(state().deal.Bids[Seat::Human], -1);
  EXPECT_EQ(humanBid(3), InputResult::Applied);
  // The human outbid everyone: the trump is the human's to name, and nothing else goes.
  ASSERT_EQ(state().phase, Phase::NamingTrump);
  EXPECT_EQ(state().deal.auctionWinner, Seat::Human);
  EXPECT_EQ(events.of(Kind::TrumpRequested).size(), 1u);
  EXPECT_EQ(game->playCard(Seat::Human, 1), InputResult::Ignored);
  EXPECT_EQ(game->nameTrump(Seat::Left, Suit::Oros), InputResult::Ignored);
  EXPECT_EQ(game->nameTrump(Seat::Human, Suit::None), InputResult::Ignored);
  EXPECT_EQ(game->nameTrump(Seat::Human, Suit::Bastos), InputResult::Applied);
  EXPECT_TRUE(humanMustPlay());
}

// ---- Bidding ----

TEST_F(GameTest, HumanBidButtons) {
  struct Case {
    const char* numCart;
    char type;
    PerSeat<int> bids;  // of the seats that bid before the human
    int count;
    std::optional<int> disabled;
    Seat dealer = Seat::Human;  // the human bids last
  };
  const Case cases[] = {
      {"01", 'N', {-1, 1, 0, 0}, 2, 0},
      {"01", 'N', {-1, 0, 0, 0}, 2, 1},
      {"01", 'N', {-1, 1, 1, 0}, 2, std::nullopt},  // total already above the cards
      {"01", 'U', {-1, 0, 0, 0}, 1, std::nullopt},
      {"05", 'N', {-1, 0, 0, 0}, 6, 5},
      {"01", 'N', {-1, 0, 0, 0}, 2, std::nullopt, Seat::Left},   // the human bids first
      {"01", 'N', {-1, 0, 0, 0}, 2, std::nullopt, Seat::Right},  // or third
  };
  for (const auto& c : cases) {
    make(true);
    bidsBySeat(c.bids);
    begin(setupOf(c.numCart, std::string(1, c.type)), c.dealer);
    deal();
    ASSERT_TRUE(humanMustBid());
    const LegalBids bids = legalBids(state());
    EXPECT_EQ(bids.count, c.count) << c.numCart << c.type;
    EXPECT_EQ(bids.forbidden, c.disabled) << c.numCart << c.type;
    if (c.disabled) {
      EXPECT_EQ(humanBid(*c.disabled), InputResult::Ignored);  // a disabled button does nothing
      EXPECT_EQ(state().deal.Bids[Seat::Human], -1);
    }
    EXPECT_EQ(humanBid(c.count), InputResult::Ignored);  // nor does one that is not shown
    EXPECT_EQ(state().deal.Bids[Seat::Human], -1);
  }
}

TEST_F(GameTest, BidsComeInOrderFromTheMano) {
  make(true);
  std::vector<std::pair<Seat, int>> order;  // (seat, bidOrder)
  for (const Seat seat : kComputerSeats) {
    seats[seat].bidFor = [&order](const SeatView& v) {
      order.emplace_back(v.seat(), v.bidOrder());
      return 0;
    };
  }
  begin(setupOf("03", "N"), Seat::Top);  // seat 2 is mano: 2, the human, 4, 3
  deal();
  EXPECT_EQ(order, (std::vector<std::pair<Seat, int>>{{Seat::Left, 0}}));
  ASSERT_TRUE(humanMustBid());
  humanBid(1);
  EXPECT_EQ(order,
            (std::vector<std::pair<Seat, int>>{{Seat::Left, 0}, {Seat::Right, 2}, {Seat::Top, 1}}));
  EXPECT_EQ(state().deal.BidTotal, 1);
  std::vector<std::optional<Seat>> requested;
  for (const auto& e : events.of(Kind::BidRequested)) requested.push_back(e.seat);
  EXPECT_EQ(requested,
            (std::vector<std::optional<Seat>>{Seat::Left, Seat::Human, Seat::Right, Seat::Top}));
}

TEST_F(GameTest, ComputerAuctionWinnerNamesTheTrump) {
  struct Case {
    PerSeat<int> bids;
    Seat winner;
    Suit trump;
  };
  // Seat 4 is mano; bidding goes 4, 3, 2, 1.
  const Case cases[] = {
      {{2, 5, 5, 3}, Seat::Top, Suit::Copas},   // the first of the fives
      {{0, 0, 0, 0}, Seat::Right, Suit::Oros},  // all zero: the mano
  };
  for (const auto& c : cases) {
    make(false);
    seats[Seat::Left].trump = Suit::Bastos;
    seats[Seat::Top].trump = Suit::Copas;
    seats[Seat::Right].trump = Suit::Oros;
    bidsBySeat(c.bids);
    begin(setupOf("05", "S"), Seat::Human);
    deal();
    const auto named = events.of(Kind::TrumpNamed);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].seat, c.winner);
    EXPECT_EQ(named[0].card, (Card{c.trump, 10}));
    EXPECT_EQ(state().deal.TrumpSuit, c.trump);
    EXPECT_EQ(state().deal.TrumpStrength, 10);
    EXPECT_EQ(state().deal.PreferredTrump[c.winner], c.trump);
  }
}

TEST_F(GameTest, HumanAuctionWinnerChoosesTheTrump) {
  make(true);
  begin(setupOf("01", "S"), Seat::Left);  // the human is mano
  deal();
  humanBid(1);  // the last bidder must then bid 1 too: the mano's 1 came first
  EXPECT_EQ(state().phase, Phase::NamingTrump);
  EXPECT_EQ(state().deal.auctionWinner, Seat::Human);
  EXPECT_FALSE(state().deal.trumpShown);
  EXPECT_EQ(game->nameTrump(Seat::Human, Suit::Espadas), InputResult::Applied);
  run();
  EXPECT_EQ(events.count(Kind::TrumpNamed), 1u);
  EXPECT_EQ(state().deal.TrumpSuit, Suit::Espadas);
  EXPECT_EQ(state().deal.PreferredTrump[Seat::Human], Suit::Espadas);
  EXPECT_TRUE(state().deal.trumpShown);
  EXPECT_TRUE(humanMustPlay());
}

// A computer keeps the suit it preferred in a long auction for a short one.
TEST_F(GameTest, PreferredTrumpOutlivesTheDealAndTheGame) {
  make(false);
  ComputerPlayer computer;
  players = {&computer, &computer, &computer, &computer};
  begin(setupOf("0901", "SS"), Seat::Human);
  deal();
  const PerSeat<Suit> afterLong = state().deal.PreferredTrump;
  for (const Seat seat : kAllSeats) EXPECT_NE(afterLong[seat], Suit::None) << seatNumber(seat);
  begin(setupOf("01", "S"), Seat::Human);
  EXPECT_EQ(state().deal.PreferredTrump, afterLong);
  deal();
  const auto named = events.of(Kind::TrumpNamed);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[1].card.suit, afterLong[*named[1].seat]);
}

TEST_F(GameTest, ComputerBidBreakingTheRulesIsAProgrammingError) {
  make(false);
  bidsBySeat({0, 0, 0, 1});  // seat 1 bids last and brings the total to the cards
  begin(setupOf("01", "N"), Seat::Human);
  EXPECT_THROW(deal(), std::logic_error);
}

// ---- Trick play ----

TEST_F(GameTest, TricksGoInTurnOrderAndTheWinnerLeads) {
  make(false);
  begin(setupOf("05", "L"), Seat::Left);  // seat 1 is mano
  deal();
  ASSERT_EQ(plays.size(), 20u);
  EXPECT_EQ(plays[0].first, Seat::Human);
  EXPECT_EQ(plays[1].first, Seat::Right);
  EXPECT_EQ(plays[2].first, Seat::Top);
  EXPECT_EQ(plays[3].first, Seat::Left);
  PerSeat<int> won{};
  for (std::size_t t = 0; t < 5; ++t) {
    // No trump: the highest card of the led suit takes the trick.
    const Suit led = plays[4 * t].second.suit;
    auto best = plays[4 * t];
    for (std::size_t k = 1; k < 4; ++k) {
      const auto& p = plays[4 * t + k];
      if (p.second.suit == led && p.second.strength > best.second.strength) best = p;
    }
    ++won[best.first];
    if (t < 4) {
      EXPECT_EQ(plays[4 * t + 4].first, best.first) << "trick " << t + 2;
    }
  }
  EXPECT_EQ(state().deal.TricksWon, won);
  // Every trick waited on the table for the caller to clear it.
  EXPECT_EQ(events.count(Kind::TrickWon), 5u);
  EXPECT_EQ(events.count(Kind::TrickCleared), 5u);
  for (const auto& e : events.entries) {
    if (e.event.kind == Kind::TrickWon) {
      EXPECT_EQ(e.phase, Phase::TrickComplete);
    }
  }
  EXPECT_EQ(state().deal.backShown, (PerSeat<PerSlot<bool>>{}));
}

TEST_F(GameTest, ATrickWaitsOnTheTableUntilContinued) {
  make(false);
  begin(setupOf("02", "L"), Seat::Human);
  game->advance();
  for (int i = 0; i < 8; ++i) answerTurn(*game, *players[*state().seatToAct()]);  // bids, cards
  ASSERT_EQ(state().phase, Phase::TrickComplete);
  const Seat winner = *state().trick.winner;
  EXPECT_EQ(state().trick.lastTrickWinner, winner);
  int onTable = 0;
  for (const Card& c : state().trick.TrickCards) onTable += c.suit != Suit::None ? 1 : 0;
  EXPECT_EQ(onTable, 4);
  // Nothing but the continue input moves it on.
  EXPECT_EQ(game->playCard(winner, 1), InputResult::Ignored);
  EXPECT_EQ(game->playCard(winner, 2), InputResult::Ignored);
  EXPECT_EQ(game->advance(), InputResult::Applied);
  EXPECT_EQ(state().phase, Phase::Playing);
  EXPECT_EQ(state().trick.Turn, winner);
  EXPECT_EQ(state().trick.TrickLeader, winner);
  EXPECT_EQ(state().trick.TrickCards, (PerPosition<Card>{}));
}

TEST_F(GameTest, ComputersPlayAndLoseARandomBack) {
  make(true);
  // Seat 1: 4, 5, 6 de Bastos; seat 2: the As de Bastos, Copas and Espadas; seat 3: 7,
  // Sota, Caballo de Bastos; seat 4: 2, 3, 4 de Copas; the turned-up card: As de Oros.
  random.deal({4, 5, 6, 1, 11, 21, 7, 8, 9, 12, 13, 14, 31});
  // The backs hidden: seat 2 its 2nd, seat 4 its 1st, seat 3 its 3rd; then seat 2 draws
  // its 2nd again, already hidden, and draws once more.
  random.script.insert(random.script.end(), {0.5, 0.0, 0.99, 0.5, 0.0});
  begin(setupOf("03", "L"), Seat::Top);  // seat 2 is mano
  deal();
  humanBid(0);

  for (const Seat seat : kComputerSeats) {
    for (int back = 1; back <= 3; ++back) {
      EXPECT_EQ(state().deal.backShown[seat][back], !(seat == Seat::Left && back == 2))
          << seatNumber(seat) << " " << back;
    }
  }
  ASSERT_TRUE(humanMustPlay());
  EXPECT_EQ(click(3), InputResult::Applied);  // the 4 de Bastos; seat 2 takes the trick
  ASSERT_TRUE(humanMustPlay());

  std::vector<std::pair<Seat, Card>> played;
  for (const auto& e : events.of(Kind::CardPlayed)) played.emplace_back(*e.seat, e.card);
  const std::vector<std::pair<Seat, Card>> expected{{Seat::Left, cardFromNumber(1)},
                                                    {Seat::Human, cardFromNumber(4)},
                                                    {Seat::Right, cardFromNumber(13)},
                                                    {Seat::Top, cardFromNumber(9)},
                                                    {Seat::Left, cardFromNumber(11)}};
  EXPECT_EQ(played, expected);
  const PerSeat<PerSlot<bool>>& backs = state().deal.backShown;
  EXPECT_FALSE(backs[Seat::Left][1]);
  EXPECT_FALSE(backs[Seat::Left][2]);
  EXPECT_TRUE(backs[Seat::Left][3]);
  EXPECT_FALSE(backs[Seat::Right][1]);
  EXPECT_FALSE(backs[Seat::Top][3]);
  EXPECT_TRUE(random.script.empty());
}

TEST_F(GameTest, BlindTrumpIsShownWhenPlayBegins) {
  make(true);
  begin(setupOf("02", "C"), Seat::Human);  // the human bids last
  deal();
  EXPECT_NE(state().deal.TrumpSuit, Suit::None);
  EXPECT_FALSE(state().deal.trumpShown);
  humanBid(1);
  EXPECT_TRUE(state().deal.trumpShown);
  EXPECT_TRUE(humanMustPlay());
}

TEST_F(GameTest, TheLastDealEndsTheGameAtOnce) {
  make(false);
  begin(setupOf("0102", "NN"), Seat::Human);
  deal();
  EXPECT_EQ(state().phase, Phase::WaitingForDeal);
  EXPECT_EQ(state().game.CurrentDeal, 1);
  EXPECT_EQ(events.count(Kind::GameOver), 0u);
  deal();
  EXPECT_EQ(state().phase, Phase::GameOver);
  EXPECT_TRUE(gameFinished(state()));
  EXPECT_EQ(events.count(Kind::GameOver), 1u);
  EXPECT_EQ(events.entries.back().event.kind, Kind::GameOver);
  EXPECT_EQ(events.count(Kind::DealAnnounced), 2u);  // at the start and after deal 1 only
  EXPECT_FALSE(state().deal.trumpShown);
  EXPECT_EQ(state().game.ScoreLines[3].substr(0, 3), "   ");
  EXPECT_EQ(game->advance(), InputResult::Ignored);  // the game is over: nothing happens
  EXPECT_EQ(state().game.CurrentDeal, 2);
}

TEST_F(GameTest, RefusedCardThenAnotherClick) {
  make(true);
  // Seat 1: As and 4 de Bastos; seat 2: 5 de Bastos, 4 de Copas; seat 3: As, 3 de
  // Espadas; seat 4: As, 3 de Copas; the turned-up card, unused in a free deal: As de Oros.
  random.deal({1, 4, 5, 14, 21, 23, 11, 13, 31});
  begin(setupOf("02", "L"), Seat::Top);  // seat 2 is mano and leads the 5 de Bastos
  deal();
  humanBid(0);
  ASSERT_TRUE(humanMustPlay());
  EXPECT_EQ(state().trick.TrickCards[1], cardFromNumber(5));

  EXPECT_EQ(click(3), InputResult::Refused);  // the 4 de Bastos, while the As would win
  EXPECT_EQ(events.entries.back().event.kind, Kind::CardRefused);
  EXPECT_TRUE(humanMustPlay());
  EXPECT_FALSE(state().deal.Played[Seat::Human][2]);
  EXPECT_EQ(click(3), InputResult::Refused) << "the same verdict the second time";
  EXPECT_EQ(click(13), InputResult::Ignored);  // not the human's card
  EXPECT_TRUE(humanMustPlay());

  EXPECT_EQ(click(0), InputResult::Applied);  // the As de Bastos
  EXPECT_EQ(state().deal.TricksWon[Seat::Human], 1);
  EXPECT_EQ(state().trick.TrickCards, (PerPosition<Card>{}));  // the trick was cleared
  EXPECT_TRUE(humanMustPlay());                                // the winner leads the next trick
  EXPECT_EQ(state().trick.lastTrickWinner, Seat::Human);
  std::vector<int> played;
  for (const auto& e : events.of(Kind::CardPlayed)) played.push_back(CardImageIndex(e.card));
  EXPECT_EQ(played, (std::vector<int>{4, 0, 10, 20}));
}

// ---- Scoring ----

TEST_F(GameTest, TwoDealExampleWritesTheSheet) {
  make(false);
  // Every seat holds one Bastos; the trump is Copas. Deal 1: seat 1 holds the As,
  // deal 2: seat 2. Three values between the deals hide the backs.
  random.deal({1, 4, 5, 6, 14});
  random.script.insert(random.script.end(), {0.0, 0.0, 0.0});
  random.deal({4, 1, 5, 6, 14});
  bidsBySeat({1, 1, 0, 1});
  begin(setupOf("0101", "NN"), Seat::Human);
  deal();
  const auto& lines = state().game.ScoreLines;
  EXPECT_EQ(lines[1], "1  0+15     0-5      0+10     0-5      ");
  EXPECT_EQ(lines[2], "1  15       -5       10       -5       ");
  EXPECT_TRUE(hasScores(state().game));
  deal();
  EXPECT_EQ(lines[2], "1  15-5     -5+15    10+10    -5-5     ");
  EXPECT_EQ(lines[3], "   10       10       20       -10      ");
  EXPECT_EQ(totalsRange(state().game).highest, 20);
  EXPECT_EQ(totalsRange(state().game).lowest, -10);
  EXPECT_EQ(state().players.scores, (PerSeat<int>{10, 10, 20, -10}));
  EXPECT_EQ(state().game.pointsByDeal,
            (std::vector<PerSeat<int>>{{15, -5, 10, -5}, {-5, 15, 10, -5}}));
}

TEST_F(GameTest, ScoreSheetWaitsForTheFirstScore) {
  make(true);
  begin(setupOf("01", "N"), Seat::Human);
  EXPECT_FALSE(hasScores(state().game));
  deal();
  EXPECT_FALSE(hasScores(state().game));
}

TEST(GameLong, A108DealScheduleIsPlayedToTheEnd) {
  ScriptedRandom random(2024);
  Game game(random);
  PerSeat<ComputerPlayer> computers;
  const PerSeat<SeatPlayer*> players{&computers[Seat::Human], &computers[Seat::Left],
                                     &computers[Seat::Top], &computers[Seat::Right]};
  std::string numCart, tipJug;
  const std::string types = "NOSCLU";
  for (int d = 0; d < 108; ++d) {
    const int cards = d % 10 + 1;
    numCart += (cards < 10 ? "0" : "") + std::to_string(cards);
    tipJug += types[static_cast<std::size_t>(d) % types.size()];
  }
  game.beginGame(setupOf(numCart, tipJug, true, true));
  for (int d = 0; d < 108 && !gameFinished(game.state()); ++d) {
    game.advance();
    runUntilInput(game, players);
  }
  const auto& g = game.state().game;
  EXPECT_TRUE(gameFinished(game.state()));
  EXPECT_EQ(g.CurrentDeal, 108);
  ASSERT_EQ(g.ScoreLines.size(), 110u);
  EXPECT_EQ(g.pointsByDeal.size(), 108u);
  const auto totals = g.ScoreLines[109];
  EXPECT_EQ(totals.substr(0, 3), "   ");
  std::string expected = "   ";
  for (const Seat seat : kAllSeats) {
    std::string column = std::to_string(game.state().players.scores[seat]);
    column.resize(std::max<std::size_t>(9, column.size() + 1), ' ');
    expected += column;
  }
  EXPECT_EQ(totals, expected);
}

// The event kinds and their order say everything a display needs; the same seed tells
// the same story.
TEST(GameLong, TheSameSeedReplaysTheSameGame) {
  const auto play = [] {
    SeededRandom random(9);
    Game game(random);
    EventLog log(&game);
    game.setListener(&log);
    PerSeat<ComputerPlayer> computers;
    const PerSeat<SeatPlayer*> players{&computers[Seat::Human], &computers[Seat::Left],
                                       &computers[Seat::Top], &computers[Seat::Right]};
    game.beginGame(setupOf("0510030709", "NSCLO"));
    while (!gameFinished(game.state())) {
      game.advance();
      runUntilInput(game, players);
    }
    std::vector<std::tuple<int, int, int, int, int>> story;
    for (const auto& e : log.entries) {
      story.emplace_back(static_cast<int>(e.event.kind),
                         e.event.seat ? seatNumber(*e.event.seat) : 0, e.event.value,
                         toInt(e.event.card.suit), e.event.card.strength);
    }
    return std::make_pair(story, game.state().game.ScoreLines);
  };
  EXPECT_EQ(play(), play());
}

// Without the score sheet's text the same seed plays the same game to the same scores,
// points and extremes; only the text lines stay empty.
TEST(GameLong, WithoutTheScoreSheetTextOrTheTableMarksTheGameIsTheSame) {
  const auto play = [](bool text, bool marks) {
    SeededRandom random(11);
    Game game(random);
    game.keepScoreSheetText(text);
    game.keepTableMarks(marks);
    EventLog log(&game);
    game.setListener(&log);
    PerSeat<ComputerPlayer> computers;
    const PerSeat<SeatPlayer*> players{&computers[Seat::Human], &computers[Seat::Left],
                                       &computers[Seat::Top], &computers[Seat::Right]};
    for (int round = 0; round < 2; ++round) {
      game.beginGame(setupOf("0510030709", "NSCLO"));
      while (!gameFinished(game.state())) {
        game.advance();
        runUntilInput(game, players);
      }
    }
    const auto& g = game.state().game;
    EXPECT_EQ(g.ScoreLines.empty(), !text);
    EXPECT_EQ(game.lastTrick().winner.has_value(), marks);
    return std::make_tuple(log.entries.size(), game.state().players.scores, g.pointsByDeal,
                           totalsRange(g).highest, totalsRange(g).lowest, hasScores(g));
  };
  EXPECT_EQ(play(false, true), play(true, true));
  EXPECT_EQ(play(true, false), play(true, true));
}

// ---- Four scripted seats through the one path ----

// Every seat is asked through answerTurn, one step at a time, as the table's controller
// asks: the whole game plays out, every answer checked by the rules.
TEST_F(GameTest, FourScriptedSeatsPlayAWholeGame) {
  make(false);
  for (auto& s : seats) s.trump = Suit::Espadas;
  begin(setupOf("0103050710010209", "NOSCLUNS"), Seat::Left);
  int steps = 0;
  while (state().phase != Phase::GameOver && steps < 10000) {
    ++steps;
    switch (state().phase) {
      case Phase::WaitingForDeal:
      case Phase::TrickComplete:
      case Phase::DealScored:
        ASSERT_EQ(game->advance(), InputResult::Applied);
        break;
      default: {
        ASSERT_TRUE(state().seatToAct().has_value());
        const Seat seat = *state().seatToAct();
        answerTurn(*game, seats[seat]);
        break;
      }
    }
  }
  EXPECT_EQ(state().phase, Phase::GameOver);
  EXPECT_EQ(state().game.CurrentDeal, 8);
  int cards = 0;
  for (const char* n : {"01", "03", "05", "07", "10", "01", "02", "09"}) cards += std::stoi(n);
  EXPECT_EQ(plays.size(), static_cast<std::size_t>(4 * cards));
  for (const Seat seat : kAllSeats) {
    EXPECT_EQ(seats[seat].bidsMade, 8);
    EXPECT_EQ(seats[seat].cardsChosen, cards);
  }
  EXPECT_EQ(state().game.pointsByDeal.size(), 8u);
}

// ---- Replacing the game in the middle of a deal ----

enum class Interruption { ComputerCard, HumanCard, AuctionNamed, TrickOnTable };

class NewGameMidDeal : public GameTest, public ::testing::WithParamInterface<Interruption> {};

// "Nuevo" in the middle of a deal: the table begins the new game between two steps. From
// then on nothing of the old deal may reach the new game: it had no steps left running.
TEST_P(NewGameMidDeal, TheAbandonedDealLeavesNothingBehind) {
  const Interruption where = GetParam();
  make(where == Interruption::HumanCard);
  seats[Seat::Top].bidFor = [](const SeatView& v) { return v.cards(); };  // seat 3 wins the auction
  begin(setupOf("0303", where == Interruption::AuctionNamed ? "SN" : "NN"), Seat::Left);
  game->advance();
  // One step at a time, as the controller takes them, until the interruption.
  const auto reached = [&] {
    switch (where) {
      case Interruption::ComputerCard:
        return events.count(Kind::CardPlayed) == 2;
      case Interruption::HumanCard:
        return events.count(Kind::CardPlayed) == 1;
      case Interruption::AuctionNamed:
        return events.count(Kind::TrumpNamed) == 1;
      case Interruption::TrickOnTable:
        return state().phase == Phase::TrickComplete;
    }
    return false;
  };
  for (int step = 0; step < 100 && !reached(); ++step) {
    if (humanMustBid()) {
      game->bid(Seat::Human, legalBids(state()).allows(0) ? 0 : 1);
    } else if (humanMustPlay()) {
      for (int slot = 1; slot <= 3 && humanMustPlay(); ++slot) game->playCard(Seat::Human, slot);
    } else if (const auto seat = state().seatToAct(); seat && players[*seat]) {
      answerTurn(*game, *players[*seat]);
    } else {
      game->advance();
    }
  }
  ASSERT_TRUE(reached()) << "the interruption did not happen";

  const int chosenAtMark =
      seats[Seat::Left].cardsChosen + seats[Seat::Top].cardsChosen + seats[Seat::Right].cardsChosen;
  random.script.push_front(0.1);  // the new game's first dealer: seat 1
  game->beginGame(setupOf("0302", "NN"));
  const std::size_t mark = events.entries.size();

  const auto& s = state();
  EXPECT_EQ(s.phase, Phase::WaitingForDeal);
  EXPECT_EQ(s.game.CurrentDeal, 0);
  EXPECT_EQ(s.game.schedule.mstrNumCart, "0302");
  EXPECT_EQ(s.game.ScoreLines[1], "");
  EXPECT_EQ(s.players.scores, (PerSeat<int>{}));
  EXPECT_FALSE(s.table.RevealArmed);
  EXPECT_EQ(s.deal.backShown, (PerSeat<PerSlot<bool>>{}));

  // What the old deal would have taken next is refused, and nobody is asked anything.
  EXPECT_EQ(game->playCard(Seat::Human, 1), InputResult::Ignored);
  EXPECT_EQ(game->bid(Seat::Human, 0), InputResult::Ignored);
  EXPECT_EQ(game->nameTrump(Seat::Top, Suit::Oros), InputResult::Ignored);
  run();
  EXPECT_EQ(events.entries.size(), mark);
  EXPECT_EQ(
      seats[Seat::Left].cardsChosen + seats[Seat::Top].cardsChosen + seats[Seat::Right].cardsChosen,
      chosenAtMark);

  // The new game plays from a clean table to its end.
  while (s.phase != Phase::GameOver) {
    if (humanMustBid()) {
      humanBid(legalBids(s).allows(0) ? 0 : 1);
    } else if (humanMustPlay()) {
      for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
        if (!s.deal.Played[Seat::Human][slot] && humanMustPlay()) {
          game->playCard(Seat::Human, slot);
          run();
        }
      }
    } else {
      deal();
    }
  }
  EXPECT_TRUE(gameFinished(s));
  EXPECT_EQ(s.game.ScoreLines[3].substr(0, 3), "   ");
}

INSTANTIATE_TEST_SUITE_P(Interruptions, NewGameMidDeal,
                         ::testing::Values(Interruption::ComputerCard, Interruption::HumanCard,
                                           Interruption::AuctionNamed, Interruption::TrickOnTable));

TEST_F(GameTest, AbandoningMidDealStopsTheFlow) {
  make(false);
  begin(setupOf("03", "N"), Seat::Human);
  game->advance();
  answerTurn(*game, *players[*state().seatToAct()]);
  const std::size_t mark = events.entries.size();
  game->abandon();
  EXPECT_EQ(state().phase, Phase::NoGame);
  run();
  EXPECT_EQ(game->advance(), InputResult::Ignored);
  EXPECT_EQ(events.entries.size(), mark);
}

TEST_F(GameTest, ASecondCardOfTheSameTurnIsIgnored) {
  make(true);
  begin(setupOf("03", "L"), Seat::Left);  // the human is mano and leads: any card is legal
  deal();
  humanBid(0);
  ASSERT_TRUE(humanMustPlay());
  EXPECT_EQ(game->playCard(Seat::Human, 1), InputResult::Applied);
  EXPECT_EQ(game->playCard(Seat::Human, 2), InputResult::Ignored);  // the double click
  int played = 0;
  for (int slot = 1; slot <= 3; ++slot) played += state().deal.Played[Seat::Human][slot] ? 1 : 0;
  EXPECT_EQ(played, 1);
}

// An input from inside an event would run under the input that told it.
TEST_F(GameTest, AnInputFromInsideAnEventIsAProgrammingError) {
  make(true);
  begin(setupOf("03", "L"), Seat::Left);
  events.onEvent = [this](const GameEvent& e) {
    if (e.kind == Kind::Dealt) game->bid(Seat::Human, 0);
  };
  EXPECT_THROW(game->advance(), std::logic_error);
}

TEST_F(GameTest, RevealedHandsAreDealtWithoutBacks) {
  make(true);
  game->revealGesture();
  EXPECT_TRUE(state().table.RevealHands);
  const auto before = random.script.size();
  begin(setupOf("02", "N"), Seat::Human);  // the human bids last
  deal();
  EXPECT_TRUE(state().deal.handsRevealed);
  EXPECT_EQ(state().deal.backShown, (PerSeat<PerSlot<bool>>{}));
  humanBid(0);
  EXPECT_TRUE(humanMustPlay());
  EXPECT_GE(events.count(Kind::CardPlayed), 1u);
  EXPECT_EQ(random.script.size(), before) << "no back is drawn for";
}

TEST_F(GameTest, OpeningTheGameMenuDisarmsTheGesture) {
  make(true);
  game->gameMenuOpened();
  game->revealGesture();
  EXPECT_FALSE(state().table.RevealHands);
}

}  // namespace
}  // namespace vantrel
