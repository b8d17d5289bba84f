#pragma once
// What a card picture announces to a screen reader: "As de Oros", "Sota de Copas".
#include <QString>
#include <array>

#include "engine/cards.h"

namespace vantrel {

inline QString cardName(Card card) {
  // By Strength, 1 (the 2) to 10 (the As).
  static constexpr std::array<const char*, kAsStrength + 1> kRanks{
      "", "Dos", "Cuatro", "Cinco", "Seis", "Siete", "Sota", "Caballo", "Rey", "Tres", "As"};
  if (card.suit == Suit::None || card.strength < 1 || card.strength > kAsStrength) return {};
  const std::string_view suit = suitName(card.suit);
  return QString::fromUtf8(kRanks[static_cast<std::size_t>(card.strength)]) +
         QStringLiteral(" de ") +
         QString::fromUtf8(suit.data(), static_cast<qsizetype>(suit.size()));
}

inline const QString kFaceDownName = QStringLiteral("Carta boca abajo");

}  // namespace vantrel
