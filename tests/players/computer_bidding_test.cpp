/*
 * Checks the computer's bidding in four layers: EstimateBid's counts of sure, half and third
 * tricks, the bid bidFromEstimate derives from them, LastBidderLimit's adjustment, and the final
 * bid ComputerPlayer gives. biddingPosition expands a compact Bidding row into a GameState for
 * seat Left, filling in the other seats' bids and the running total. Every test asks through a
 * SeatView of that seat. Auction deals also report a preferred trump, which is checked against
 * ComputerBid and nameTrump.
 */
#include "players/computer_bidding.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/deal_fixture.h"
#include "players/computer_player.h"

namespace vantrel {
namespace {

// Every position is built around this seat, and only its hand is set.
constexpr Seat kBidder = Seat::Left;
constexpr Suit O = Suit::Oros;
constexpr Suit kNoTrump = Suit::None;

// The seats that bid before the bidder, in an order that keeps the bidder's own entry -1.
constexpr std::array<Seat, 3> kOtherSeats{Seat::Top, Seat::Right, Seat::Human};

// type is the letter given to dealTypeOf. The rows use N, L, S, O, U, C and X, and the OtherLetter
// row shows X counting nothing even for a hand of three Ases and a Tres of trumps.
struct Bidding {
  char type;
  Suit trump;
  const char* hand;              // sorted as the deal sorts a computer's hand
  int tp;                        // bidOrder: 0 mano, 3 second, 2 third, 1 last
  std::array<int, 3> bidsSoFar;  // -1: not yet bid
};

// Every bid starts at -1 and only the three other seats are filled from bidsSoFar, so the bidder's
// own entry stays -1. BidTotal adds only positive bids, so -1 entries never lower it.
GameState biddingPosition(const Bidding& b) {
  GameState state;
  state.deal.DealTypeThisDeal = dealTypeOf(b.type);
  state.deal.TrumpSuit = b.trump;
  testing::setHand(state, kBidder, b.hand);
  state.deal.Bidder = kBidder;
  state.deal.bidOrder = b.tp;
  state.deal.Bids = {-1, -1, -1, -1};
  state.deal.BidTotal = 0;
  for (std::size_t i = 0; i < kOtherSeats.size(); ++i) {
    state.deal.Bids[kOtherSeats[i]] = b.bidsSoFar[i];
    if (b.bidsSoFar[i] > 0) state.deal.BidTotal += b.bidsSoFar[i];
  }
  return state;
}

BidEstimate estimate(const GameState& state) {
  return EstimateBid(SeatView(state, kBidder));
}

// sure, half and third are the counters expected from EstimateBid. For NormalWorkedExample the
// formula gives 1/2 + 2 + 1/3 = 2.83, floored to 2.
struct EstimateCase {
  const char* name;
  Bidding position;
  int sure, half, third;
  int bid;  // floor(half / 2 + sure + third / 3)
};

std::ostream& operator<<(std::ostream& os, const EstimateCase& c) {
  return os << c.name;
}

class Estimate : public ::testing::TestWithParam<EstimateCase> {};

// Each counter is checked on its own before the derived bid, so a failure shows which count went
// wrong.
TEST_P(Estimate, Counters) {
  const EstimateCase& c = GetParam();
  GameState state = biddingPosition(c.position);
  const BidEstimate e = estimate(state);
  EXPECT_EQ(e.SureTricks, c.sure);
  EXPECT_EQ(e.HalfTricks, c.half);
  EXPECT_EQ(e.ThirdTricks, c.third);
  EXPECT_EQ(bidFromEstimate(e), c.bid);
}

// Bids of the seats in kOtherSeats order. kNone means nobody has bid yet and kBT0 that all three
// bid 0. kBT1 to kBT3 mean only Top has bid, 1, 2 or 3.
constexpr std::array<int, 3> kNone{-1, -1, -1};
constexpr std::array<int, 3> kBT0{0, 0, 0};
constexpr std::array<int, 3> kBT1{1, -1, -1};
constexpr std::array<int, 3> kBT2{2, -1, -1};
constexpr std::array<int, 3> kBT3{3, -1, -1};

// Shared by the parameterised suites to name each test after its row.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// With one card, a trump's count depends on position and earlier bids. For the last bidder after
// 1, 0, 0 the Sota of trumps counts as a sure trick, while the Siete and the Cuatro count nothing.
INSTANTIATE_TEST_SUITE_P(
    OneCard, Estimate,
    ::testing::Values(EstimateCase{"NotTrump", {'N', O, "AB", 0, kNone}, 0, 0, 0, 0},
                      EstimateCase{"ManoAnyTrump", {'N', O, "2O", 0, kNone}, 1, 0, 0, 1},
                      EstimateCase{"LastAfterNothing", {'N', O, "2O", 1, kBT0}, 1, 0, 0, 1},
                      EstimateCase{"LastSotaAfterBids", {'N', O, "SO", 1, {1, 0, 0}}, 1, 0, 0, 1},
                      EstimateCase{"LastSieteAfterBids", {'N', O, "7O", 1, {1, 0, 0}}, 0, 0, 0, 0},
                      EstimateCase{"LastCuatroAfterBids", {'N', O, "4O", 1, {1, 0, 0}}, 0, 0, 0, 0},
                      EstimateCase{"ThirdAfterNothing", {'N', O, "2O", 2, {0, 0, -1}}, 1, 0, 0, 1},
                      EstimateCase{"ThirdSotaAfterOne", {'N', O, "SO", 2, {1, 0, -1}}, 1, 0, 0, 1},
                      EstimateCase{"ThirdSieteAfterOne", {'N', O, "7O", 2, {1, 0, -1}}, 0, 0, 0, 0},
                      EstimateCase{"ThirdTresAfterTwo", {'N', O, "3O", 2, {1, 1, -1}}, 1, 0, 0, 1},
                      EstimateCase{"ThirdReyAfterTwo", {'N', O, "RO", 2, {1, 1, -1}}, 0, 0, 0, 0},
                      EstimateCase{"SecondTresAfterTwo", {'N', O, "3O", 3, kBT2}, 1, 0, 0, 1},
                      EstimateCase{"SecondAsAfterThree", {'N', O, "AO", 3, kBT3}, 0, 0, 0, 0},
                      EstimateCase{"SecondSotaAfterOne", {'N', O, "SO", 3, kBT1}, 1, 0, 0, 1}),
    byName);

// Neighbouring rows mostly differ in one card or one earlier bid, so each pair pins a boundary.
// For example, the third bidder after 1 and 0 counts the Rey of trumps as sure but not the
// Caballo.
INSTANTIATE_TEST_SUITE_P(
    TwoCards, Estimate,
    ::testing::Values(
        // Mano.
        EstimateCase{"ManoNoTrump", {'N', O, "AB AC", 0, kNone}, 0, 0, 0, 0},
        EstimateCase{"ManoSotaTrump", {'N', O, "AB SO", 0, kNone}, 1, 0, 0, 1},
        EstimateCase{"ManoSieteTrump", {'N', O, "AB 7O", 0, kNone}, 0, 0, 0, 0},
        EstimateCase{"ManoTwoTrumps", {'N', O, "4O 2O", 0, kNone}, 2, 0, 0, 2},
        // Last bidder.
        EstimateCase{"LastNoTrump", {'N', O, "AB AC", 1, {1, 0, 0}}, 0, 0, 0, 0},
        EstimateCase{"LastSieteAfterOne", {'N', O, "AB 7O", 1, {1, 0, 0}}, 1, 0, 0, 1},
        EstimateCase{"LastSeisAfterOne", {'N', O, "AB 6O", 1, {1, 0, 0}}, 0, 0, 0, 0},
        EstimateCase{"LastAsAfterNothing", {'N', O, "AB AO", 1, kBT0}, 0, 0, 0, 0},
        EstimateCase{"LastAsAfterTwo", {'N', O, "AB AO", 1, {1, 1, 0}}, 0, 0, 0, 0},
        EstimateCase{"LastTwoTrumps", {'N', O, "4O 2O", 1, {1, 1, 1}}, 2, 0, 0, 2},
        // Third bidder.
        EstimateCase{"ThirdNoTrump", {'N', O, "AB AC", 2, kBT0}, 0, 0, 0, 0},
        EstimateCase{"ThirdReyAfterBids", {'N', O, "AB RO", 2, {1, 0, -1}}, 1, 0, 0, 1},
        EstimateCase{"ThirdCaballoAfterBids", {'N', O, "AB CO", 2, {1, 0, -1}}, 0, 0, 0, 0},
        EstimateCase{"ThirdSotaAfterNothing", {'N', O, "AB SO", 2, {0, 0, -1}}, 1, 0, 0, 1},
        EstimateCase{"ThirdSieteAfterNothing", {'N', O, "AB 7O", 2, {0, 0, -1}}, 0, 0, 0, 0},
        EstimateCase{"ThirdTwoGoodTrumps", {'N', O, "RO 7O", 2, {0, 0, -1}}, 2, 0, 0, 2},
        EstimateCase{"ThirdOneWeakTrump", {'N', O, "RO 6O", 2, {0, 0, -1}}, 1, 0, 0, 1},
        EstimateCase{"ThirdWeakTrumpsAfterBids", {'N', O, "4O 2O", 2, {1, 0, -1}}, 2, 0, 0, 2},
        // Second bidder.
        EstimateCase{"SecondTwoHighNoTrump", {'N', O, "AB RC", 3, {0, -1, -1}}, 1, 0, 0, 1},
        EstimateCase{"SecondTwoHighAfterOne", {'N', O, "AB RC", 3, kBT1}, 0, 0, 0, 0},
        EstimateCase{"SecondOneHighNoTrump", {'N', O, "AB CC", 3, {0, -1, -1}}, 0, 0, 0, 0},
        EstimateCase{"SecondHighAndTrumpAfterOne", {'N', O, "RB AO", 3, kBT1}, 2, 0, 0, 2},
        EstimateCase{"SecondLowTrumpAfterOne", {'N', O, "RB 6O", 3, kBT1}, 0, 0, 0, 0},
        EstimateCase{"SecondReyTrumpAfterTwo", {'N', O, "2B RO", 3, kBT2}, 1, 0, 0, 1},
        EstimateCase{"SecondCaballoTrumpAfterTwo", {'N', O, "2B CO", 3, kBT2}, 0, 0, 0, 0},
        EstimateCase{"SecondSeisTrumpAfterNothing", {'N', O, "2B 6O", 3, {0, -1, -1}}, 1, 0, 0, 1},
        EstimateCase{"SecondCincoTrumpAfterNothing", {'N', O, "2B 5O", 3, {0, -1, -1}}, 0, 0, 0, 0},
        EstimateCase{
            "SecondTwoHighWithTrumpAfterNothing", {'N', O, "AB AO", 3, {0, -1, -1}}, 1, 0, 0, 1},
        EstimateCase{"SecondTwoTrumpsAfterNothing", {'N', O, "AO 3O", 3, {0, -1, -1}}, 0, 0, 0, 0},
        EstimateCase{"SecondTwoTrumpsAfterOne", {'N', O, "4O 2O", 3, kBT1}, 2, 0, 0, 2},
        EstimateCase{"SecondTwoTrumpsAfterTwo", {'N', O, "AO 3O", 3, kBT2}, 1, 0, 0, 1},
        EstimateCase{"SecondTwoTrumpsAfterThree", {'N', O, "AO 3O", 3, kBT3}, 1, 0, 0, 1}),
    byName);

// From three cards on, half tricks appear. ThreeSideAsesAreHalves reports three halves, which
// bidFromEstimate floors from 1.5 to 1.
INSTANTIATE_TEST_SUITE_P(
    ThreeAndFourCards, Estimate,
    ::testing::Values(
        EstimateCase{"ThreeReyAndCincoOfTrumpsAndAs", {'N', O, "AB RO 5O", 0, kNone}, 1, 2, 0, 2},
        EstimateCase{"ThreeCaballoTrumpIsAHalf", {'N', O, "2B 3C CO", 0, kNone}, 0, 1, 0, 0},
        EstimateCase{"ThreeSideAsesAreHalves", {'N', O, "AB AC 2O", 2, kNone}, 0, 3, 0, 1},
        EstimateCase{"ThreeNoTrumpDeal", {'L', kNoTrump, "AB AC 3E", 0, kNone}, 0, 2, 0, 1},
        EstimateCase{"FourTresIsSure", {'N', O, "AB 2C 3O RO", 0, kNone}, 1, 2, 0, 2},
        EstimateCase{"FourAsAndTresOfTrumps", {'N', O, "2B 5C AO 3O", 1, kBT0}, 2, 0, 0, 2},
        EstimateCase{"FourReyIsAHalf", {'N', O, "2B 5C 7E RO", 0, kNone}, 0, 1, 0, 0},
        // Short auctions count like any deal and leave the preferred suit alone.
        EstimateCase{"FourAuction", {'S', kNoTrump, "AB AC 3E RE", 0, kNone}, 0, 2, 0, 1}),
    byName);

// NilCountsAlike reports a 3 from the counters even though ComputerBidding's NilMano, with the
// same hand, bids 0. The same auction hand counts 4 sure after bids of 3 and 0, but 3 after bids
// of 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    FivePlus, Estimate,
    ::testing::Values(
        // As de Copas, Tres, Sota and 2 of trumps, Rey de Espadas, as the mano.
        EstimateCase{"NormalWorkedExample", {'N', O, "AC RE 3O SO 2O", 0, kNone}, 2, 1, 1, 2},
        EstimateCase{"TresAsOnlyTrumpIsAHalf", {'N', O, "4B 2B AC RE 3O", 0, kNone}, 1, 1, 0, 1},
        EstimateCase{"TrumpAsAndFourIsAThird", {'O', O, "2B 5C 7E AO 4O", 0, kNone}, 1, 0, 1, 1},
        EstimateCase{"NilCountsAlike", {'U', O, "AB AC 3O CO 2O", 0, kNone}, 3, 1, 1, 3},
        EstimateCase{"SecondBidderSideReyAndTres", {'N', O, "RB 3C 2E 4E 5O", 3, kBT1}, 0, 3, 0, 1},
        EstimateCase{"SecondBidderTooManyBids", {'N', O, "RB 3C 2E 4E 5O", 3, kBT2}, 0, 1, 0, 0},
        EstimateCase{
            "SecondBidderAtTheLimit", {'N', O, "RB 3C 2E 4E 5E 6E 7E 5O", 3, kBT2}, 0, 3, 0, 1},
        EstimateCase{"ThirdBidderSideRey", {'N', O, "RB 3C 2E 4E 5O", 2, kNone}, 0, 1, 0, 0},
        EstimateCase{
            "TenCardFree", {'L', kNoTrump, "AB 3B RB AC 3C 2C AE 4E 3O 7O", 0, kNone}, 6, 0, 0, 6},
        EstimateCase{"BlindIgnoresTrump", {'C', O, "AB 2C 3O RO 2O", 0, kNone}, 2, 0, 0, 2},
        // As and Rey de Copas, Tres de Oros, after bids of 3 and 0: one over the highest.
        EstimateCase{"AuctionWorkedExample",
                     {'S', kNoTrump, "4B 5B 6B AC RC 2E 4E 3O 5O", 2, {3, 0, -1}},
                     4,
                     0,
                     0,
                     4},
        EstimateCase{"AuctionAboveHighest",
                     {'S', kNoTrump, "4B 5B 6B AC RC 2E 4E 3O 5O", 2, {1, 0, -1}},
                     3,
                     0,
                     0,
                     3},
        EstimateCase{
            "AuctionNothingAfterNoBids", {'S', kNoTrump, "2B 4B 5C 6E 7O", 0, kNone}, 1, 0, 0, 1},
        EstimateCase{"OtherLetter", {'X', O, "AB AC AE AO 3O", 0, kNone}, 0, 0, 0, 0}),
    byName);

// PreferredTrump is first set to Oros, so the test shows the estimate replacing it rather than
// passing it through. EstimateBid and ComputerBid must report the same suit.
TEST(EstimateBid, AuctionPrefersTheSuitWithMostHighCards) {
  struct Row {
    const char* hand;
    Suit preferred;
  };
  const Row rows[] = {
      {"4B 5B 6B AC RC 2E 4E 3O 5O", Suit::Copas},
      {"AB RB AE 3E 2O", Suit::Bastos},  // a tie goes to the lower suit
      {"AB 4C AE 3E 2O", Suit::Espadas},
      {"2B 4B 5C 6E 7O", Suit::Bastos},  // no high card at all
  };
  for (const Row& row : rows) {
    GameState state = biddingPosition({'S', kNoTrump, row.hand, 0, kNone});
    state.deal.PreferredTrump[kBidder] = Suit::Oros;
    EXPECT_EQ(estimate(state).PreferredTrump, row.preferred) << row.hand;
    EXPECT_EQ(ComputerBid(SeatView(state, kBidder)).preferredTrump, row.preferred) << row.hand;
  }
}

// A four-card auction names no new suit, so both estimators report None, while nameTrump returns
// the suit already stored for the seat.
TEST(EstimateBid, ShortAuctionKeepsThePreferredSuit) {
  GameState state = biddingPosition({'S', kNoTrump, "AB AC 3E RE", 0, kNone});
  state.deal.PreferredTrump[kBidder] = Suit::Espadas;
  // No new preference: the game keeps the one the seat had (see the game's tests).
  EXPECT_EQ(estimate(state).PreferredTrump, Suit::None);
  EXPECT_EQ(ComputerBid(SeatView(state, kBidder)).preferredTrump, Suit::None);
  EXPECT_EQ(ComputerPlayer().nameTrump(SeatView(state, kBidder)), Suit::Espadas);
}

// Several rows land exactly on a whole number of tricks, such as three thirds giving 1 and three
// halves plus six thirds giving 3.5, floored to 3. Any rounding error in the sum would show here.
TEST(BidFromEstimate, ExactThirdsAndHalves) {
  struct Row {
    BidEstimate e;
    int bid;
  };
  const Row rows[] = {
      {{0, 1, 0}, 0}, {{0, 2, 0}, 1}, {{0, 0, 2}, 0}, {{0, 0, 3}, 1}, {{0, 1, 1}, 0},
      {{0, 1, 2}, 1}, {{2, 1, 1}, 2}, {{1, 3, 3}, 3}, {{0, 3, 6}, 3}, {{0, 0, 9}, 3},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(bidFromEstimate(row.e), row.bid) << row.e.SureTricks << " sure, " << row.e.HalfTricks
                                               << " halves, " << row.e.ThirdTricks << " thirds";
  }
}

// Fields follow LastBidderLimit's argument order: estimated bid, sure tricks, total of earlier
// bids, cards in the deal, and bid position (1 for the last bidder).
struct LimitCase {
  const char* name;
  int bid, sure, bidTotal, cards, tp;
  int limited;
};

// Per the table, the limit acts only when tp is 1 and bid plus bidTotal equals cards. A sure
// estimate then rises by one and an unsure one falls by one. A rise past cards falls instead, so 4
// sure of 4 gives 3 and 1 sure of 1 gives 0. A rise from 0 with nothing sure is taken, so 0 of 1
// gives 1.
TEST(LastBidderLimit, Table) {
  const LimitCase rows[] = {
      {"EstimateIsSureGoesUp", 2, 2, 2, 4, 1, 3}, {"EstimateNotSureGoesDown", 2, 1, 2, 4, 1, 1},
      {"SureAtTheTopGoesDown", 4, 4, 0, 4, 1, 3}, {"NothingSureAtZeroGoesUp", 0, 0, 1, 1, 1, 1},
      {"OneCardSureGoesDown", 1, 1, 0, 1, 1, 0},  {"NotLastIsFree", 2, 2, 2, 4, 2, 2},
      {"TotalAlreadyOver", 1, 1, 5, 4, 1, 1},     {"TotalDiffers", 1, 1, 2, 4, 1, 1},
  };
  for (const LimitCase& r : rows) {
    EXPECT_EQ(LastBidderLimit(r.bid, r.sure, r.bidTotal, r.cards, r.tp), r.limited) << r.name;
  }
}

// bid is the final bid after every adjustment, compared with what ComputerPlayer::bid returns.
struct ComputerBidCase {
  const char* name;
  Bidding position;
  int bid;
};

std::ostream& operator<<(std::ostream& os, const ComputerBidCase& c) {
  return os << c.name;
}

class ComputerBidding : public ::testing::TestWithParam<ComputerBidCase> {};

TEST_P(ComputerBidding, Bid) {
  const ComputerBidCase& c = GetParam();
  GameState state = biddingPosition(c.position);
  ComputerPlayer player;
  EXPECT_EQ(player.bid(SeatView(state, kBidder)).bid, c.bid);
}

// In LastCuatroAfterOneBid the Cuatro counts 0 after bids of 1, 0 and 0. Since 0 plus 1 equals the
// one card in the deal, the unsure 0 rises to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerBidding,
    ::testing::Values(
        // Four cards after 1, 0 and 1: an estimate of 2 would make the total.
        ComputerBidCase{"LastSureTwoGoesUp", {'N', O, "2B 5C AO 3O", 1, {1, 0, 1}}, 3},
        ComputerBidCase{"LastUnsureTwoGoesDown", {'N', O, "AB 3O RO 2O", 1, {1, 0, 1}}, 1},
        ComputerBidCase{"NotLastKeepsTheEstimate", {'N', O, "2B 5C AO 3O", 2, {1, 1, -1}}, 2},
        // One card.
        ComputerBidCase{"LastCuatroAfterOneBid", {'N', O, "4O", 1, {1, 0, 0}}, 1},
        ComputerBidCase{"LastTrumpAfterNothing", {'N', O, "AO", 1, kBT0}, 0},
        ComputerBidCase{"LastOffSuitAfterNothing", {'N', O, "AB", 1, kBT0}, 0},
        ComputerBidCase{"ManoTwoTrumps", {'N', O, "4O 2O", 0, kNone}, 2},
        // All five cards high after a bid of 5: the estimate says 6, the bid stays 5.
        ComputerBidCase{
            "AuctionNeverAboveTheCards", {'S', kNoTrump, "AB 3B AC AE RO", 3, {5, -1, -1}}, 5},
        ComputerBidCase{
            "AuctionLastAtTheCards", {'S', kNoTrump, "AB 3B AC AE RO", 1, {5, 0, 0}}, 5},
        // Nil deals bid 0 whatever the hand.
        ComputerBidCase{"NilMano", {'U', O, "AB AC 3O CO 2O", 0, kNone}, 0},
        ComputerBidCase{"NilLast", {'U', O, "4O 2O", 1, kBT0}, 0}),
    byName);

// A seat with a stored preferred suit names it. Right, left as a default GameState has it, names
// Oros.
TEST(ComputerPlayer, NamesItsPreferredSuitOrOros) {
  GameState state;
  ComputerPlayer player;
  state.deal.PreferredTrump[Seat::Top] = Suit::Copas;
  EXPECT_EQ(player.nameTrump(SeatView(state, Seat::Top)), Suit::Copas);
  EXPECT_EQ(player.nameTrump(SeatView(state, Seat::Right)), Suit::Oros);
}

}  // namespace
}  // namespace vantrel
