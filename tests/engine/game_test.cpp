#include "engine/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/cards.h"
#include "engine/deck.h"
#include "engine/hand.h"
#include "fake_table.h"
#include "players/computer_player.h"

namespace vantrel {
namespace {

using testing::CountingPause;
using testing::FakeTable;
using testing::ScriptedPlayer;
using testing::ScriptedRandom;

GameSetup setupOf(std::string numCart, std::string tipJug, bool withTwos = true,
                  bool orosDoble = false) {
  GameSetup s;
  s.names = {"", "Jugador", "Disgusto", "Gusto", "Susto"};
  s.schedule.mintManos = static_cast<int>(tipJug.size());
  s.schedule.mstrNumCart = std::move(numCart);
  s.schedule.mstrTipJug = std::move(tipJug);
  s.options = {orosDoble ? "S" : "N", withTwos ? "S" : "N", "N", "N"};
  return s;
}

std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

class GameTest : public ::testing::Test {
 protected:
  FakeTable table;
  ScriptedRandom random{42};
  CountingPause pause;
  std::array<ScriptedPlayer, 5> seats;
  std::vector<std::pair<int, Card>> plays;
  std::unique_ptr<Game> game;

  // humanAtTable: seat 1 waits for clicks; otherwise a scripted player plays it.
  void make(bool humanAtTable) {
    table = FakeTable{};
    seats = {};
    plays.clear();
    pause.waits = 0;
    for (auto& s : seats) s.plays = &plays;
    game = std::make_unique<Game>(
        table, random, pause,
        std::array<SeatPlayer*, 5>{nullptr, humanAtTable ? nullptr : &seats[1], &seats[2],
                                   &seats[3], &seats[4]});
  }
  // The first deal is dealt by `dealer`, so its mano is the seat after it.
  void begin(const GameSetup& setup, int dealer) {
    random.script.push_front((dealer - 0.5) / 4.0);
    game->BeginGame(setup);
  }
  GameState& state() { return game->state(); }
  int manoSeat() { return state().game.Mano; }
  void bidsBySeat(PerSeat<int> bids) {
    for (int seat = 1; seat <= 4; ++seat) {
      seats[at(seat)].bidFor = [bids, seat](const GameState&) { return bids[at(seat)]; };
    }
  }
  bool inAnyHand(Card c) {
    for (int seat = 1; seat <= 4; ++seat) {
      for (int slot = 1; slot <= state().deal.CardsThisDeal; ++slot) {
        if (state().deal.Hands[at(seat)][at(slot)] == c) return true;
      }
    }
    return false;
  }
  std::size_t logCount(const std::string& entry) {
    return static_cast<std::size_t>(std::count(table.log.begin(), table.log.end(), entry));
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
    begin(setupOf(numCart, "N", c.withTwos), 1);
    game->StartDeal();
    const auto& deal = state().deal;
    const Card trump{deal.TrumpSuit, deal.TrumpStrength};
    EXPECT_EQ(table.trumpPicture, CardImageIndex(trump));
    EXPECT_TRUE(table.trumpVisible);
    const int deckSize = c.withTwos ? 40 : 36;
    EXPECT_EQ(cardsLeft(deal), deckSize - 4 * c.cards - (c.drawn ? 1 : 0)) << c.cards;
    if (c.drawn) {
      EXPECT_FALSE(inAnyHand(trump));
    } else {
      EXPECT_EQ(trump, (Card{Suit::Bastos, 8})) << "the dealer's last card";
      bool dealerHasIt = false;
      for (int slot = 1; slot <= c.cards; ++slot) dealerHasIt |= deal.Hands[1][at(slot)] == trump;
      EXPECT_TRUE(dealerHasIt) << "the dealer keeps the trump card";
    }
    if (!c.withTwos) {
      for (int seat = 1; seat <= 4; ++seat) {
        for (int slot = 1; slot <= c.cards; ++slot)
          EXPECT_NE(deal.Hands[at(seat)][at(slot)].strength, 1);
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
    begin(setupOf("03", std::string(1, c.type)), 1);
    game->StartDeal();
    const auto& deal = state().deal;
    EXPECT_EQ(deal.TrumpSuit != Suit::None, c.hasTrump) << c.type;
    EXPECT_EQ(table.trumpVisible, c.pictureShown) << c.type;
    if (c.type == 'O') {
      EXPECT_EQ(deal.TrumpSuit, Suit::Oros);
      EXPECT_EQ(deal.TrumpStrength, 10);
      EXPECT_EQ(table.trumpPicture, 30);
    }
    if (!c.hasTrump) {
      EXPECT_EQ(deal.TrumpStrength, 0);
    }
  }
}

TEST_F(GameTest, AnnouncesTheNextDeal) {
  const std::pair<GameSetup, std::string> cases[] = {
      {setupOf("10", "S"), "Siguiente ronda: 10 carta(s). SUBASTADA."},
      {setupOf("01", "N"), "Siguiente ronda: 1 carta(s). NORMAL."},
      {setupOf("05", "X"), "Siguiente ronda: 5 carta(s). X."},
  };
  for (const auto& [setup, caption] : cases) {
    make(true);
    begin(setup, 1);
    EXPECT_EQ(table.continueCaption, caption);
    EXPECT_TRUE(table.continueVisible);
  }
}

TEST_F(GameTest, FirstDealWritesHeaderAndLabels) {
  make(true);
  begin(setupOf("010110", "NNS"), 1);
  const auto& lines = state().game.ScoreLines;
  EXPECT_EQ(lines[0], "   Jugador  Disgusto Gusto    Susto    ");
  EXPECT_EQ(lines[1], "");
  game->StartDeal();
  EXPECT_EQ(lines[1], "1  0        0        0        0        ");
  EXPECT_EQ(lines[2], "1  ");
  EXPECT_EQ(lines[3], "S  ");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(table.dealCards, "1");
  EXPECT_EQ(table.dealType, "NORMAL");
  EXPECT_EQ(table.dealMano, "Susto");  // dealer 1, so seat 4 is mano
}

TEST_F(GameTest, SchedulesTheDeckCannotHoldAreRefused) {
  make(true);
  const GameSetup bad[] = {setupOf("", ""), setupOf("10", "N", false), setupOf("00", "N"),
                           setupOf("0", "N")};
  for (const auto& setup : bad) EXPECT_THROW(game->BeginGame(setup), std::invalid_argument);
  game->StartDeal();  // no game: nothing to deal
  EXPECT_EQ(state().game.CurrentDeal, 0);
  EXPECT_TRUE(table.log.empty());
}

TEST_F(GameTest, CancellingNewGameLeavesTheDealAlone) {
  make(true);
  begin(setupOf("0303", "NN"), 2);  // the human is mano and bids first
  game->StartDeal();
  const GameState before = state();
  const auto logged = table.log.size();
  table.confirmAnswer = false;
  game->NewGame();
  EXPECT_EQ(table.log.size(), logged + 1);
  EXPECT_EQ(table.log.back(), "confirmNewGame");
  EXPECT_EQ(state().game.ScoreLines, before.game.ScoreLines);
  EXPECT_EQ(state().deal.Hands, before.deal.Hands);
  EXPECT_EQ(state().game.CurrentDeal, 1);
  EXPECT_TRUE(table.bidButtons.visible);
  game->HumanBid(0);  // the deal goes on
  EXPECT_EQ(state().deal.Bids[1], 0);
}

// ---- Bidding ----

TEST_F(GameTest, HumanBidButtons) {
  struct Case {
    const char* numCart;
    char type;
    PerSeat<int> bids;  // of the seats that bid before the human
    int count, firstLeft;
    std::optional<int> disabled;
    int dealer = 1;  // dealer 1: the human bids last
  };
  const Case cases[] = {
      {"01", 'N', {0, -1, 1, 0, 0}, 2, 3675, 0},
      {"01", 'N', {0, -1, 0, 0, 0}, 2, 3675, 1},
      {"01", 'N', {0, -1, 1, 1, 0}, 2, 3675, std::nullopt},  // total already above the cards
      {"01", 'U', {0, -1, 0, 0, 0}, 1, 3862, std::nullopt},
      {"05", 'N', {0, -1, 0, 0, 0}, 6, 2925, 5},
      {"01", 'N', {0, -1, 0, 0, 0}, 2, 3675, std::nullopt, 2},  // the human bids first
      {"01", 'N', {0, -1, 0, 0, 0}, 2, 3675, std::nullopt, 4},  // or third
  };
  for (const auto& c : cases) {
    make(true);
    bidsBySeat(c.bids);
    begin(setupOf(c.numCart, std::string(1, c.type)), c.dealer);
    game->StartDeal();
    EXPECT_TRUE(table.bidButtons.visible);
    EXPECT_EQ(table.bidButtons.count, c.count) << c.numCart << c.type;
    EXPECT_EQ(table.bidButtons.firstLeft, c.firstLeft) << c.numCart << c.type;
    EXPECT_EQ(table.bidButtons.disabled, c.disabled) << c.numCart << c.type;
    EXPECT_EQ(table.messageLine, "Te toca apostar");
    if (c.disabled) {
      game->HumanBid(*c.disabled);  // a disabled button does nothing
      EXPECT_EQ(state().deal.Bids[1], -1);
    }
    game->HumanBid(c.count);  // nor does one that is not shown
    EXPECT_EQ(state().deal.Bids[1], -1);
  }
}

TEST_F(GameTest, BidsComeInOrderFromTheMano) {
  make(true);
  std::vector<std::pair<int, int>> order;  // (Bidder, TurnPosition)
  for (int seat = 2; seat <= 4; ++seat) {
    seats[at(seat)].bidFor = [&order](const GameState& s) {
      order.emplace_back(s.deal.Bidder, s.deal.TurnPosition);
      return 0;
    };
  }
  begin(setupOf("03", "N"), 3);  // seat 2 is mano: 2, the human, 4, 3
  game->StartDeal();
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 0}}));
  ASSERT_TRUE(table.bidButtons.visible);
  game->HumanBid(1);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 0}, {4, 2}, {3, 1}}));
  EXPECT_EQ(state().deal.BidTotal, 1);
}

TEST_F(GameTest, ComputerAuctionWinnerNamesTheTrump) {
  struct Case {
    PerSeat<int> bids;
    std::string message;
    Suit trump;
  };
  // Seat 4 is mano; bidding goes 4, 3, 2, 1.
  const Case cases[] = {
      {{0, 2, 5, 5, 3}, "Gusto dice que pinta a Copas.", Suit::Copas},  // the first of the fives
      {{0, 0, 0, 0, 0}, "Susto dice que pinta a Oros.", Suit::Oros},    // all zero: the mano
  };
  for (const auto& c : cases) {
    make(false);
    seats[2].trump = Suit::Bastos;
    seats[3].trump = Suit::Copas;
    seats[4].trump = Suit::Oros;
    bidsBySeat(c.bids);
    begin(setupOf("05", "S"), 1);
    game->StartDeal();
    ASSERT_FALSE(table.messages.empty());
    EXPECT_EQ(table.messages[0].first, c.message);
    EXPECT_EQ(table.messages[0].second, MessageIcon::Information);
    EXPECT_EQ(state().deal.TrumpSuit, c.trump);
    EXPECT_EQ(state().deal.TrumpStrength, 10);
    EXPECT_EQ(table.trumpPicture, asImageIndex(c.trump));
  }
}

TEST_F(GameTest, HumanAuctionWinnerChoosesTheTrump) {
  make(true);
  table.trumpAnswer = Suit::Espadas;
  begin(setupOf("01", "S"), 2);  // the human is mano
  game->StartDeal();
  game->HumanBid(1);  // the last bidder must then bid 1 too: the mano's 1 came first
  EXPECT_EQ(logCount("askTrumpSuit"), 1u);
  EXPECT_TRUE(table.messages.empty());
  EXPECT_EQ(state().deal.TrumpSuit, Suit::Espadas);
  EXPECT_EQ(state().deal.PreferredTrump[1], Suit::Espadas);
  EXPECT_EQ(table.trumpPicture, 20);
  EXPECT_TRUE(table.trumpVisible);
  EXPECT_TRUE(state().trick.AwaitingHumanCard);
}

TEST_F(GameTest, ComputerBidBreakingTheRulesIsAProgrammingError) {
  make(false);
  bidsBySeat({0, 0, 0, 0, 1});  // seat 1 bids last and brings the total to the cards
  begin(setupOf("01", "N"), 1);
  EXPECT_THROW(game->StartDeal(), std::logic_error);
}

// ---- Trick play ----

TEST_F(GameTest, TricksGoInTurnOrderAndTheWinnerLeads) {
  make(false);
  begin(setupOf("05", "L"), 2);  // seat 1 is mano
  game->StartDeal();
  ASSERT_EQ(plays.size(), 20u);
  EXPECT_EQ(plays[0].first, 1);
  EXPECT_EQ(plays[1].first, 4);
  EXPECT_EQ(plays[2].first, 3);
  EXPECT_EQ(plays[3].first, 2);
  PerSeat<int> won{};
  for (std::size_t t = 0; t < 5; ++t) {
    // No trump: the highest card of the led suit takes the trick.
    const Suit led = plays[4 * t].second.suit;
    auto best = plays[4 * t];
    for (std::size_t k = 1; k < 4; ++k) {
      const auto& p = plays[4 * t + k];
      if (p.second.suit == led && p.second.strength > best.second.strength) best = p;
    }
    ++won[at(best.first)];
    if (t < 4) {
      EXPECT_EQ(plays[4 * t + 4].first, best.first) << "trick " << t + 2;
    }
  }
  EXPECT_EQ(state().deal.TricksWon, won);
  EXPECT_EQ(pause.waits, 5);
  EXPECT_EQ(table.backs.size(), 1u);
}

TEST_F(GameTest, ComputersPlayToTheirPlacesAndLoseARandomBack) {
  make(true);
  // Seat 1: 4, 5, 6 de Bastos; seat 2: the As de Bastos, Copas and Espadas; seat 3: 7,
  // Sota, Caballo de Bastos; seat 4: 2, 3, 4 de Copas; the turned-up card: As de Oros.
  random.deal({4, 5, 6, 1, 11, 21, 7, 8, 9, 12, 13, 14, 31});
  // The backs hidden: seat 2 its 2nd, seat 4 its 1st, seat 3 its 3rd; then seat 2 draws
  // its 2nd again, already hidden, and draws once more.
  random.script.insert(random.script.end(), {0.5, 0.0, 0.99, 0.5, 0.0});
  begin(setupOf("03", "L"), 3);  // seat 2 is mano
  game->StartDeal();
  game->HumanBid(0);

  // The backs of seat s are (s - 2) x 3 + 1 to (s - 1) x 3.
  const std::vector<Twips> backPlaces{{120, 2400},  {120, 2520},  {120, 2640},
                                      {3398, 360},  {3518, 360},  {3638, 360},
                                      {6720, 2400}, {6720, 2520}, {6720, 2640}};
  ASSERT_EQ(table.backs.size(), backPlaces.size() + 1);
  for (std::size_t i = 0; i < backPlaces.size(); ++i)
    EXPECT_EQ(table.backs[i + 1].at, backPlaces[i]);
  EXPECT_EQ(table.cards[6].at, kOffTable);  // seat 3's 7 de Bastos, still in its hand
  EXPECT_EQ(table.cards[0].at, (Twips{3000, 2400}));

  ASSERT_TRUE(state().trick.AwaitingHumanCard);
  game->CardClicked(3);  // the 4 de Bastos; seat 2 takes the trick and leads again
  EXPECT_EQ(table.cards[3].at, kHumanTrickPlace);
  EXPECT_EQ(table.cards[12].at, (Twips{4080, 2400}));  // seat 4's 3 de Copas
  EXPECT_EQ(table.cards[8].at, (Twips{3480, 1920}));   // seat 3's Caballo de Bastos
  EXPECT_EQ(table.cards[10].at, (Twips{3000, 2400}));  // seat 2's As de Copas
  ASSERT_TRUE(state().trick.AwaitingHumanCard);

  std::vector<std::string> hidden;
  for (const auto& entry : table.log) {
    if (entry.rfind("hideCardBack", 0) == 0) hidden.push_back(entry);
  }
  EXPECT_EQ(hidden, (std::vector<std::string>{"hideCardBack 2", "hideCardBack 7", "hideCardBack 6",
                                              "hideCardBack 1"}));
  EXPECT_TRUE(random.script.empty());
}

TEST_F(GameTest, BlindTrumpIsShownWhenPlayBegins) {
  make(true);
  begin(setupOf("02", "C"), 1);  // the human bids last
  game->StartDeal();
  EXPECT_NE(state().deal.TrumpSuit, Suit::None);
  EXPECT_FALSE(table.trumpVisible);
  game->HumanBid(1);
  EXPECT_TRUE(table.trumpVisible);
  EXPECT_TRUE(state().trick.AwaitingHumanCard);
  EXPECT_EQ(table.messageLine, "Echa una carta");
}

TEST_F(GameTest, TheLastDealEndsTheGameAtOnce) {
  make(false);
  begin(setupOf("0102", "NN"), 1);
  game->StartDeal();
  EXPECT_TRUE(table.continueVisible);
  EXPECT_EQ(table.continueCaption, "Siguiente ronda: 2 carta(s). NORMAL.");
  EXPECT_TRUE(table.messages.empty());
  game->StartDeal();
  EXPECT_FALSE(table.continueVisible);
  EXPECT_TRUE(state().game.mbolFinito);
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(table.messages[0].second, MessageIcon::None);
  EXPECT_EQ(table.messages[0].first.rfind("Fin de partida. Clasificación final:\r\r", 0), 0u);
  EXPECT_EQ(table.scoreSheets, 1);
  EXPECT_EQ(table.log.back(), "showScoreSheet");
  EXPECT_FALSE(table.trumpVisible);
  EXPECT_EQ(table.dealCards + table.dealType + table.dealMano, "");
  EXPECT_EQ(state().game.ScoreLines[3].substr(0, 3), "   ");
  game->StartDeal();  // the game is over: nothing happens
  EXPECT_EQ(state().game.CurrentDeal, 2);
}

TEST_F(GameTest, RefusedCardThenAnotherClick) {
  make(true);
  // Seat 1: As and 4 de Bastos; seat 2: 5 de Bastos, 4 de Copas; seat 3: As, 3 de
  // Espadas; seat 4: As, 3 de Copas; the turned-up card, unused in a free deal: As de Oros.
  random.deal({1, 4, 5, 14, 21, 23, 11, 13, 31});
  begin(setupOf("02", "L"), 3);  // seat 2 is mano and leads the 5 de Bastos
  game->StartDeal();
  game->HumanBid(0);
  ASSERT_TRUE(state().trick.AwaitingHumanCard);
  EXPECT_TRUE(table.visible(4));  // the 5 de Bastos on the table
  const Twips handPlace = table.cards[3].at;

  game->CardClicked(3);  // the 4 de Bastos, while the As would win
  EXPECT_EQ(table.messageLine, "No es una carta válida.");
  EXPECT_TRUE(state().trick.AwaitingHumanCard);
  EXPECT_FALSE(state().deal.Played[1][2]);
  EXPECT_EQ(table.cards[3].at, handPlace);
  game->CardClicked(13);  // not the human's card: ignored
  EXPECT_TRUE(state().trick.AwaitingHumanCard);

  game->CardClicked(0);  // the As de Bastos
  EXPECT_EQ(state().deal.TricksWon[1], 1);
  EXPECT_FALSE(table.visible(0));                // the trick was cleared
  EXPECT_TRUE(state().trick.AwaitingHumanCard);  // the winner leads the next trick
  EXPECT_EQ(table.messageLine, "Echa una carta");
  EXPECT_EQ(table.trickWinner, 1);
  EXPECT_EQ(table.playedGrid, (std::vector<int>{4, 0, 10, 20}));
}

// ---- Scoring ----

TEST_F(GameTest, TwoDealExampleWritesTheSheet) {
  make(false);
  // Every seat holds one Bastos; the trump is Copas. Deal 1: seat 1 holds the As,
  // deal 2: seat 2. Three values between the deals hide the backs.
  random.deal({1, 4, 5, 6, 14});
  random.script.insert(random.script.end(), {0.0, 0.0, 0.0});
  random.deal({4, 1, 5, 6, 14});
  bidsBySeat({0, 1, 1, 0, 1});
  begin(setupOf("0101", "NN"), 1);
  game->StartDeal();
  const auto& lines = state().game.ScoreLines;
  EXPECT_EQ(lines[1], "1  0+15     0-5      0+10     0-5      ");
  EXPECT_EQ(lines[2], "1  15       -5       10       -5       ");
  EXPECT_TRUE(state().game.mbolVerPuntos);
  game->StartDeal();
  EXPECT_EQ(lines[2], "1  15-5     -5+15    10+10    -5-5     ");
  EXPECT_EQ(lines[3], "   10       10       20       -10      ");
  EXPECT_EQ(state().game.mintMaximo, 20);
  EXPECT_EQ(state().game.mintMinimo, -10);
  EXPECT_EQ(table.scores, (PerSeat<std::optional<int>>{std::nullopt, 10, 10, 20, -10}));
}

TEST_F(GameTest, ScoreSheetWaitsForTheFirstScore) {
  make(true);
  begin(setupOf("01", "N"), 1);
  game->ShowScoreSheet();
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(table.messages[0],
            std::make_pair(std::string("Aún no hay puntuación."), MessageIcon::Information));
  EXPECT_EQ(table.scoreSheets, 0);
}

TEST(GameLong, A108DealScheduleIsPlayedToTheEnd) {
  FakeTable table;
  ScriptedRandom random(2024);
  CountingPause pause;
  std::array<ComputerPlayer, 5> computers;
  Game game(table, random, pause,
            {nullptr, &computers[1], &computers[2], &computers[3], &computers[4]});
  std::string numCart, tipJug;
  const std::string types = "NOSCLU";
  for (int d = 0; d < 108; ++d) {
    const int cards = d % 10 + 1;
    numCart += (cards < 10 ? "0" : "") + std::to_string(cards);
    tipJug += types[static_cast<std::size_t>(d) % types.size()];
  }
  game.BeginGame(setupOf(numCart, tipJug, true, true));
  for (int d = 0; d < 108 && !game.state().game.mbolFinito; ++d) game.StartDeal();
  const auto& g = game.state().game;
  EXPECT_TRUE(g.mbolFinito);
  EXPECT_EQ(g.CurrentDeal, 108);
  ASSERT_EQ(g.ScoreLines.size(), 110u);
  const auto totals = g.ScoreLines[109];
  EXPECT_EQ(totals.substr(0, 3), "   ");
  std::string expected = "   ";
  for (int seat = 1; seat <= 4; ++seat) {
    std::string column = std::to_string(game.state().players.scores[at(seat)]);
    column.resize(std::max<std::size_t>(9, column.size() + 1), ' ');
    expected += column;
  }
  EXPECT_EQ(totals, expected);
}

TEST(GameLong, TheSameSeedReplaysTheSameGame) {
  const auto play = [] {
    FakeTable table;
    SeededRandom random(9);
    CountingPause pause;
    std::array<ComputerPlayer, 5> computers;
    Game game(table, random, pause,
              {nullptr, &computers[1], &computers[2], &computers[3], &computers[4]});
    game.BeginGame(setupOf("0510030709", "NSCLO"));
    while (!game.state().game.mbolFinito) game.StartDeal();
    return std::make_pair(table.log, game.state().game.ScoreLines);
  };
  EXPECT_EQ(play(), play());
}

// ---- Re-entrancy ----

enum class Interruption { ComputerCard, HumanCard, AuctionMessage };

class NewGameMidDeal : public GameTest, public ::testing::WithParamInterface<Interruption> {};

// "Nuevo" chosen while the window handles events (or a modal box is open) in the middle of
// a deal: from then on nothing of the old deal may reach the table or the new game.
TEST_P(NewGameMidDeal, TheAbandonedDealStopsAtOnce) {
  const Interruption where = GetParam();
  make(where == Interruption::HumanCard);
  table.setupAnswer = setupOf("0302", "NN");
  std::size_t mark = 0;
  int chosenAtMark = 0;
  int events = 0;
  const auto interrupt = [&] {
    table.onProcessEvents = nullptr;
    table.onMessage = nullptr;
    game->NewGame();
    mark = table.log.size();
    chosenAtMark = seats[2].cardsChosen + seats[3].cardsChosen + seats[4].cardsChosen;
  };
  if (where == Interruption::AuctionMessage) {
    table.onMessage = interrupt;
  } else {
    table.onProcessEvents = [&] {
      if (++events == 2) interrupt();
    };
  }
  begin(setupOf("0303", where == Interruption::AuctionMessage ? "SN" : "NN"), 2);
  game->StartDeal();
  if (where == Interruption::HumanCard) {
    game->HumanBid(0);
    const int image = state().deal.HumanCardImage[1];
    ASSERT_TRUE(state().trick.AwaitingHumanCard);
    game->CardClicked(image);
  }

  ASSERT_NE(mark, 0u) << "the interruption did not happen";
  EXPECT_EQ(table.log.size(), mark) << "the old deal went on: " << table.log.back();
  EXPECT_EQ(seats[2].cardsChosen + seats[3].cardsChosen + seats[4].cardsChosen, chosenAtMark);
  const auto& s = state();
  EXPECT_EQ(s.game.CurrentDeal, 0);
  EXPECT_EQ(s.game.schedule.mstrNumCart, "0302");
  EXPECT_EQ(s.game.ScoreLines[1], "");
  EXPECT_EQ(s.players.scores, (PerSeat<int>{}));
  EXPECT_FALSE(s.trick.AwaitingHumanCard);
  EXPECT_FALSE(s.table.RevealArmed);
  EXPECT_TRUE(table.continueVisible);
  EXPECT_EQ(table.continueCaption, "Siguiente ronda: 3 carta(s). NORMAL.");
  EXPECT_EQ(table.backs.size(), 1u);

  // A stale click is ignored, and the new game plays from a clean table.
  game->CardClicked(state().deal.HumanCardImage[2]);
  EXPECT_EQ(table.log.size(), mark);
  game->StartDeal();
  if (where == Interruption::HumanCard) {
    while (!state().game.mbolFinito) {
      if (table.bidButtons.visible) {
        game->HumanBid(table.bidButtons.disabled == 0 ? 1 : 0);
      } else if (state().trick.AwaitingHumanCard) {
        for (int slot = 1; slot <= state().deal.CardsThisDeal; ++slot) {
          if (!state().deal.Played[1][at(slot)])
            game->CardClicked(state().deal.HumanCardImage[at(slot)]);
        }
      } else {
        game->StartDeal();
      }
    }
  } else {
    game->StartDeal();
  }
  EXPECT_TRUE(state().game.mbolFinito);
  EXPECT_EQ(state().game.ScoreLines[3].substr(0, 3), "   ");
}

INSTANTIATE_TEST_SUITE_P(Interruptions, NewGameMidDeal,
                         ::testing::Values(Interruption::ComputerCard, Interruption::HumanCard,
                                           Interruption::AuctionMessage));

TEST_F(GameTest, ClosingTheWindowMidDealStopsTheFlow) {
  make(false);
  std::size_t mark = 0;
  table.onProcessEvents = [&] {
    table.onProcessEvents = nullptr;
    game->Abandon();
    mark = table.log.size();
  };
  begin(setupOf("03", "N"), 1);
  game->StartDeal();
  ASSERT_NE(mark, 0u);
  EXPECT_EQ(table.log.size(), mark);
}

TEST_F(GameTest, ASecondClickWhileTheFirstIsHandledIsIgnored) {
  make(true);
  begin(setupOf("03", "L"), 2);  // the human is mano and leads: any card is legal
  game->StartDeal();
  game->HumanBid(0);
  ASSERT_TRUE(state().trick.AwaitingHumanCard);
  table.onProcessEvents = [&] {
    table.onProcessEvents = nullptr;
    game->CardClicked(state().deal.HumanCardImage[2]);
  };
  game->CardClicked(state().deal.HumanCardImage[1]);
  int played = 0;
  for (int slot = 1; slot <= 3; ++slot) played += state().deal.Played[1][at(slot)] ? 1 : 0;
  EXPECT_EQ(played, 1);
}

TEST_F(GameTest, RevealedHandsLieFaceUpAndKeepTheirBacks) {
  make(true);
  game->RevealGesture();
  EXPECT_TRUE(table.revealSign);
  begin(setupOf("02", "N"), 1);  // the human bids last
  game->StartDeal();
  ASSERT_EQ(table.backs.size(), 7u);
  for (std::size_t i = 1; i < table.backs.size(); ++i) EXPECT_FALSE(table.backs[i].visible);
  const auto& hands = state().deal.Hands;
  EXPECT_EQ(table.cards[CardImageIndex(hands[4][1])].at, (Twips{6200, 2400}));
  EXPECT_EQ(table.cards[CardImageIndex(hands[2][2])].at, (Twips{120 + 165, 2400}));
  game->HumanBid(0);
  EXPECT_TRUE(state().trick.AwaitingHumanCard);
  for (const auto& entry : table.log) EXPECT_NE(entry.rfind("hideCardBack", 0), 0u) << entry;
}

TEST_F(GameTest, OpeningTheGameMenuDisarmsTheGesture) {
  make(true);
  game->GameMenuOpened();
  game->RevealGesture();
  EXPECT_FALSE(state().table.RevealHands);
  EXPECT_FALSE(table.revealSign);
}

}  // namespace
}  // namespace vantrel
