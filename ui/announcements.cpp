/*
 * Builds the spoken line for each game event from the event and the state after it, using the
 * players' names, the deal's size, type and trump, and the scores. Helpers name a seat, put an
 * article before a card and list the scores, and announcementOf picks the wording by event kind.
 */
#include "ui/announcements.h"

#include <QStringList>

#include "engine/deal_type.h"
#include "ui/card_names.h"
#include "ui/control_look.h"

namespace vantrel {
namespace {

// An absent seat gives an empty name, so lines for events without a seat still build, with nothing
// where the name would go.
QString nameOf(const GameState& state, std::optional<Seat> seat) {
  if (!seat) return {};
  return look::text(state.players.names[*seat]);
}

}  // namespace

// A card with strength 6 gets "la ", and every other strength gets "el ". A card that cardName
// cannot name gives an empty string rather than a bare article.
QString cardWithArticle(Card card) {
  constexpr Strength kSota = 6;  // the only feminine rank
  const QString name = cardName(card);
  if (name.isEmpty()) return {};
  return (card.strength == kSota ? QStringLiteral("la ") : QStringLiteral("el ")) + name;
}

QString scoresInPanelOrder(const GameState& state) {
  QStringList parts;
  // Each seat's part is its name, a space and its score, and the parts are joined with ", ".
  for (const Seat seat : seatsFrom(Seat::Human)) {
    parts << nameOf(state, seat) + QLatin1Char(' ') + QString::number(state.players.scores[seat]);
  }
  return parts.join(QStringLiteral(", "));
}

QString announcementOf(const GameEvent& event, const GameState& state) {
  const QString who = nameOf(state, event.seat);
  const bool human = event.seat == Seat::Human;
  // Each kind either returns its own line or falls through to an empty string. Asking for a bid or
  // a card is spoken only when the request is for the human seat.
  switch (event.kind) {
    case GameEventKind::Dealt: {
      // Words, not the panel's capitals, which some voices spell out letter by letter.
      QString line = QStringLiteral("Ronda de %1 %2, %3. Es mano %4.")
                         .arg(state.deal.CardsThisDeal)
                         .arg(state.deal.CardsThisDeal == 1 ? QStringLiteral("carta")
                                                            : QStringLiteral("cartas"))
                         .arg(look::text(dealTypeWord(state.deal.DealTypeThisDeal)).toLower())
                         .arg(nameOf(state, state.game.Mano));
      // An OROS deal's trump is named, not turned up: its picture is the As de Oros.
      const Card trump = state.deal.DealTypeThisDeal == DealType::Oros
                             ? Card{Suit::Oros, kAsStrength}
                             : state.deal.turnedUpCard;
      // The trump is spoken only once the deal shows it and it has a real suit. A turned-up card
      // with Suit::None adds nothing to the line.
      if (state.deal.trumpShown && trump.suit != Suit::None) {
        line += QStringLiteral(" Triunfo: ") + cardName(trump) + QLatin1Char('.');
      }
      return line;
    }
    case GameEventKind::BidRequested:
      return human ? QStringLiteral("Te toca apostar") : QString();
    case GameEventKind::BidMade:
      return QStringLiteral("%1 pide %2").arg(who).arg(event.value);
    case GameEventKind::TrumpNamed:
      return QStringLiteral("%1 elige triunfo: %2").arg(who, look::text(suitName(event.card.suit)));
    case GameEventKind::CardRequested:
      return human ? QStringLiteral("Echa una carta") : QString();
    case GameEventKind::CardPlayed:
      return QStringLiteral("%1 juega %2").arg(who, cardWithArticle(event.card));
    case GameEventKind::CardRefused:
      return QStringLiteral("No es una carta válida.");
    case GameEventKind::TrickWon:
      return QStringLiteral("%1 gana la baza").arg(who);
    case GameEventKind::DealScored:
      return QStringLiteral("Ronda puntuada. ") + scoresInPanelOrder(state);
    case GameEventKind::GameOver:
      return QStringLiteral("Fin de la partida. ") + scoresInPanelOrder(state);
    case GameEventKind::GameBegun:
    case GameEventKind::DealAnnounced:
    case GameEventKind::TrumpRequested:
    case GameEventKind::TrickCleared:
      return {};
  }
  // This is reached only if kind holds a value that none of the cases list.
  return {};
}

}  // namespace vantrel
