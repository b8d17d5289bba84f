#pragma once
// "Difícil": a computer player that looks ahead. For each decision it deals the cards it
// cannot see at random, in worlds that agree with everything the table has shown (the
// voids, the cards that failed to beat a trick, the bids the rule table would have made),
// plays every choice on offer out to the end of the deal with the rule strategy in all
// four seats, and keeps the choice with the best average points for its seat.
//
// A decision is a pure function of a snapshot of the seat's view and a seed, with a fixed
// number of worlds: the same game plays the same way on any machine, after an undo, in a
// replay and on any thread. So the table may copy the snapshot, search on another thread
// and drop the answer when the game moved on; the search stops early when asked.
#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/seat_player.h"

namespace vantrel {

// What a seat may know when it is asked: its own hand and what is open on the table,
// copied out of its view, so the search needs nothing else and owns what it reads.
struct SeatSnapshot {
  enum class Ask : std::uint8_t { Bid, Trump, Card };
  Ask ask = Ask::Card;
  Seat seat = Seat::Human;
  int cards = 0;
  int dealNumber = 0;
  Seat mano = Seat::Human;
  int turnPosition = 0;  // in the trick: 1 leads
  int bidTotal = 0;
  int tricksPlayed = 0;
  Seat trickLeader = Seat::Human;
  DealType type = DealType::Normal;
  Suit trump = Suit::None;  // none while hidden or not yet named
  std::optional<Card> shownTrump;
  RuleOptions options;
  PerSlot<Card> hand{};
  PerSlot<bool> played{};
  PerSeat<int> bids{};
  PerSeat<int> tricksWon{};
  PerSlot<PerSeat<Card>> cardsByTrick{};
  LegalBids legalBids;      // when bidding
  SlotMask legalCards = 0;  // when playing
};

SeatSnapshot snapshotOf(const SeatView& view, SeatSnapshot::Ask ask);

// Whether `seat`, another than the snapshot's, may hold `card` by what the table has
// shown: the cards seen, the suits it did not follow, the tricks it did not beat when the
// rules would have made it, the turned-up card in the dealer's hand.
bool mayHold(const SeatSnapshot& snapshot, Seat seat, Card card);

// Measured against the rule table: more worlds than these add little, and a bid's worlds
// are the dearer (a playout per bid on offer) but the fewer decisions.
struct SearchBudget {
  int bidWorlds = 400;
  int cardWorlds = 200;
  // Deals tried for a world in which every bid is what the rule table would have bid.
  int triesPerWorld = 40;
  bool bidInference = true;
  // Reads the others' cards as the rule strategy's choices, while they look like them.
  bool playInference = true;
};

// The seed of one decision: the game's seed, the deal, the seat and how far the seat is
// into the deal, so an undo or a replay asks the same question with the same seed.
std::uint64_t decisionSeed(std::uint64_t gameSeed, const SeatSnapshot& snapshot);

// The choice for the snapshot's question: a bid, a suit (toInt) or a hand slot. With
// `cancel` set the worlds stop and the best choice so far comes back.
int searchDecision(const SeatSnapshot& snapshot, std::uint64_t seed, const SearchBudget& budget,
                   const std::atomic<bool>* cancel = nullptr);

class DifficultPlayer final : public SeatPlayer {
 public:
  explicit DifficultPlayer(std::uint64_t gameSeed, SearchBudget budget = {})
      : gameSeed_(gameSeed), budget_(budget) {}

  BidChoice bid(const SeatView& view) override;
  int chooseCard(const SeatView& view) override;
  Suit nameTrump(const SeatView& view) override;

  std::uint64_t gameSeed() const { return gameSeed_; }
  const SearchBudget& budget() const { return budget_; }

 private:
  int decide(const SeatView& view, SeatSnapshot::Ask ask) const;

  std::uint64_t gameSeed_;
  SearchBudget budget_;
};

}  // namespace vantrel
