#include "engine/cards.h"

#include <stdexcept>

#include "engine/numbered_array.h"

namespace vantrel {

namespace {

// Strength by rank position 1..10 (As, 2, 3, 4, 5, 6, 7, Sota, Caballo, Rey).
constexpr NumberedArray<Strength, int, 10> kStrengthOfRank{10, 1, 9, 2, 3, 4, 5, 6, 7, 8};

// The inverse, by strength 1..10; looked up for every card shown, so a table.
constexpr NumberedArray<int, Strength, 10> kRankOfStrength = [] {
  NumberedArray<int, Strength, 10> ranks{};
  for (int rank = 1; rank <= 10; ++rank) ranks[kStrengthOfRank[rank]] = rank;
  return ranks;
}();

constexpr int rankOfStrength(Strength s) {
  return s >= 1 && s <= 10 ? kRankOfStrength[s] : 0;
}

// Every card drawn is looked up here, so a table.
constexpr NumberedArray<Card, int, kDeckSize> kCardOfNumber = [] {
  NumberedArray<Card, int, kDeckSize> cards{};
  for (int n = 1; n <= kDeckSize; ++n) {
    const int rank = (n - 1) % 10 + 1;
    cards[n] = Card{suitFromInt((n - 1) / 10 + 1), kStrengthOfRank[rank]};
  }
  return cards;
}();

}  // namespace

std::string_view suitName(Suit s) {
  switch (s) {
    case Suit::Bastos:
      return "Bastos";
    case Suit::Copas:
      return "Copas";
    case Suit::Espadas:
      return "Espadas";
    case Suit::Oros:
      return "Oros";
    case Suit::None:
      break;
  }
  return {};
}

Card cardFromNumber(int cardNumber) {
  if (cardNumber < 1 || cardNumber > kDeckSize) throw std::out_of_range("card number");
  return kCardOfNumber[cardNumber];
}

int CardImageIndex(Strength strength, Suit suit) {
  const int rank = rankOfStrength(strength);
  if (rank == 0 || suit == Suit::None) throw std::out_of_range("card");
  return (toInt(suit) - 1) * 10 + rank - 1;
}

}  // namespace vantrel
