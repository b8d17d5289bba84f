#include "engine/cards.h"

#include <array>
#include <stdexcept>

namespace vantrel {

namespace {

// Strength by rank position 1..10 (As, 2, 3, 4, 5, 6, 7, Sota, Caballo, Rey).
constexpr std::array<Strength, 11> kStrengthOfRank{0, 10, 1, 9, 2, 3, 4, 5, 6, 7, 8};

// The inverse, by strength 1..10; looked up for every card shown, so a table.
constexpr std::array<int, 11> kRankOfStrength = [] {
  std::array<int, 11> ranks{};
  for (int rank = 1; rank <= 10; ++rank)
    ranks[static_cast<std::size_t>(kStrengthOfRank[static_cast<std::size_t>(rank)])] = rank;
  return ranks;
}();

constexpr int rankOfStrength(Strength s) {
  return s >= 1 && s <= 10 ? kRankOfStrength[static_cast<std::size_t>(s)] : 0;
}

// Every card drawn is looked up here, so a table.
constexpr std::array<Card, kDeckSize + 1> kCardOfNumber = [] {
  std::array<Card, kDeckSize + 1> cards{};
  for (int n = 1; n <= kDeckSize; ++n) {
    const int rank = (n - 1) % 10 + 1;
    cards[static_cast<std::size_t>(n)] =
        Card{suitFromInt((n - 1) / 10 + 1), kStrengthOfRank[static_cast<std::size_t>(rank)]};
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
  return kCardOfNumber[static_cast<std::size_t>(cardNumber)];
}

int CardImageIndex(Strength strength, Suit suit) {
  const int rank = rankOfStrength(strength);
  if (rank == 0 || suit == Suit::None) throw std::out_of_range("card");
  return (toInt(suit) - 1) * 10 + rank - 1;
}

}  // namespace vantrel
