#pragma once
// The 40-card Spanish deck: suits, strengths and the two numberings of a card.
#include <cstdint>
#include <string_view>

namespace vantrel {

enum class Suit : std::uint8_t { None = 0, Bastos = 1, Copas = 2, Espadas = 3, Oros = 4 };

constexpr int toInt(Suit s) {
  return static_cast<int>(s);
}
constexpr Suit suitFromInt(int n) {
  return (n >= 1 && n <= 4) ? static_cast<Suit>(n) : Suit::None;
}
std::string_view suitName(Suit s);  // "Bastos" … "Oros"; empty for Suit::None

// Trick-taking order within a suit: 1 is the 2, 10 the As; 0 means no card.
using Strength = int;
constexpr Strength kAsStrength = 10;

struct Card {
  Suit suit = Suit::None;
  Strength strength = 0;
  friend constexpr bool operator==(const Card&, const Card&) = default;
};

constexpr int kDeckSize = 40;
constexpr int kCardImages = 40;

// CardNumber 1..40 = (suit - 1) * 10 + rank position (1 As … 10 Rey).
Card cardFromNumber(int cardNumber);
// The picture (and played-cards cell) of a card: 0..39, the inverse of the draw mapping less one.
int CardImageIndex(Strength strength, Suit suit);
inline int CardImageIndex(Card c) {
  return CardImageIndex(c.strength, c.suit);
}
inline Card cardFromImageIndex(int imageIndex) {
  return cardFromNumber(imageIndex + 1);
}
// The As of a suit, shown as the trump when the trump is named rather than turned up.
inline int asImageIndex(Suit s) {
  return (toInt(s) - 1) * 10;
}

}  // namespace vantrel
