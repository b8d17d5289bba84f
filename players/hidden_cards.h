#pragma once
// What a seat can know of the cards it cannot see, and deals of them that agree with it:
// the worlds the Difícil search plays out. A world is dealt from the cards not yet seen,
// each other seat given only what the rules, and for a seat that follows it the rule
// strategy, leave it able to hold.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "engine/cards.h"
#include "engine/seat.h"
#include "players/difficult_player.h"

namespace vantrel::hidden {

// A set of cards: bit (suit - 1) * 10 + strength - 1.
using CardSet = std::uint64_t;

constexpr int indexOf(Card c) {
  return (toInt(c.suit) - 1) * 10 + c.strength - 1;
}
constexpr Card cardAt(int index) {
  return Card{suitFromInt(index / 10 + 1), index % 10 + 1};
}
constexpr CardSet bitOf(Card c) {
  return CardSet{1} << indexOf(c);
}
constexpr CardSet suitSet(Suit s) {
  return s == Suit::None ? 0 : CardSet{0x3FF} << ((toInt(s) - 1) * 10);
}
// The cards of `s` that beat `strength`.
constexpr CardSet suitAbove(Suit s, Strength strength) {
  if (s == Suit::None) return 0;
  return suitSet(s) & ~(((CardSet{1} << strength) - 1) << ((toInt(s) - 1) * 10));
}
// The cards of `s` weaker than `strength`.
constexpr CardSet suitBelow(Suit s, Strength strength) {
  if (s == Suit::None || strength <= 1) return 0;
  return suitSet(s) & (((CardSet{1} << (strength - 1)) - 1) << ((toInt(s) - 1) * 10));
}
constexpr CardSet anySuitAbove(Strength strength) {
  return suitAbove(Suit::Bastos, strength) | suitAbove(Suit::Copas, strength) |
         suitAbove(Suit::Espadas, strength) | suitAbove(Suit::Oros, strength);
}
constexpr CardSet anySuitBelow(Strength strength) {
  return suitBelow(Suit::Bastos, strength) | suitBelow(Suit::Copas, strength) |
         suitBelow(Suit::Espadas, strength) | suitBelow(Suit::Oros, strength);
}
constexpr CardSet kTwos = bitOf({Suit::Bastos, 1}) | bitOf({Suit::Copas, 1}) |
                          bitOf({Suit::Espadas, 1}) | bitOf({Suit::Oros, 1});
constexpr CardSet kDeck = (CardSet{1} << kDeckSize) - 1;

constexpr std::uint64_t splitmix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// The search's own numbers, never the game's: splitmix64, the same on every library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() { return splitmix(state_++ * 0x9E3779B97F4A7C15); }
  // 0..n-1, for n up to 2^32.
  int below(int n) {
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

// What the seat knows of where the cards it cannot see may be.
struct Knowledge {
  Seat me = Seat::Human;
  int m = 0;
  Seat dealer = Seat::Human;
  Suit biddingTrump = Suit::None;  // what the others bid with; None while it is hidden
  bool trumpHidden = false;        // a blind deal's bidding
  bool turnedUpFromDeck = false;
  CardSet pool = 0;  // the cards that may lie in another hand or in the deck
  PerSeat<int> need{};
  PerSeat<CardSet> cannotHold{};  // proven by the rules
  PerSeat<CardSet> unlikely{};    // shown by the rule strategy, for a seat that follows it
  PerSeat<CardSet> playedBy{};
  std::optional<Seat> pinnedSeat;  // the dealer, holding the turned-up card the table shows
  Card pinned;
  std::array<Seat, kSeats - 1> others{};  // the most constrained first
  bool consistent = true;
};

// `strategy`: a seat that follows the rule strategy is also read by it.
Knowledge knowledgeOf(const SeatSnapshot& s, bool strategy);

// A world: the other seats' unplayed cards, and the deck's.
struct Hands {
  PerSeat<CardSet> unplayed{};  // of the other seats
  CardSet deck = 0;
};

// Deals the pool to the other seats, the most constrained first; false when a seat is left
// short. Constraints: 2 all, 1 the rules' only, 0 none.
bool dealPool(const Knowledge& k, Draw& draw, int constraints, Hands& out);

// One card of the set at random.
Card pickFrom(CardSet set, Draw& draw);

}  // namespace vantrel::hidden
