/*
 * Builds the score panel beside the cloth once, keeping pointers to its labels, and redraws its
 * figures from the game state. The constructor lays the panel out from top to bottom: a score row
 * per seat, a line, a bid and tricks-won row per seat, a second line, and three captioned boxes
 * for the cards dealt, the deal type and the mano. showNames fills the name labels. render sets
 * every figure together with its screen-reader name. rescaled places again what is sized in pixels
 * rather than in twips.
 */
#include "ui/table_panel.h"

#include "engine/deal_type.h"
#include "ui/card_access.h"
#include "ui/control_look.h"
#include "ui/table_facts.h"
#include "ui/table_layout.h"
#include "ui/twips.h"

namespace vantrel {

namespace {

// The panel's names are seen only up to the score and bid columns, which lie over them.
constexpr int kPanelNameVisibleWidth = 8880 - 8040;

// Panel rows from the top: the human, then the others in playing order after the human.
constexpr PerSeat<int> kScoreRowTop{360, 1440, 1080, 720};
// Each set of rows steps 360 twips from the human's row. Each tricks row lies exactly 2040 twips
// below the same seat's score row, e.g. 360 and 2400.
constexpr PerSeat<int> kTricksRowTop{2400, 3480, 3120, 2760};

// The facts of the deal (cards, type, mano) stand on the panel while it is played.
bool dealUnderWay(Phase phase) {
  // True for the five phases from bidding to the scored deal. Every other phase leaves the facts
  // boxes empty in render, unless the game is over and the ranking is open.
  switch (phase) {
    case Phase::Bidding:
    case Phase::NamingTrump:
    case Phase::Playing:
    case Phase::TrickComplete:
    case Phase::DealScored:
      return true;
    default:
      return false;
  }
}

// The panel's headings, names and figures are all bold labels placed in twips through
// look::makeLabel.
QLabel* boldLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  Qt::Alignment align) {
  QLabel* label = look::makeLabel(parent, name, left, top, width, height, align);
  look::setDesignedFont(label, look::boldFont());
  return label;
}

// A label sized to its text.
QLabel* captionLabel(QWidget* parent, const QString& name, int left, int top, const QString& text) {
  // Made with no size; adjustSize after the text gives it its size, and rescaled repeats that at
  // each new size.
  QLabel* label = look::makeLabel(parent, name, left, top, 0, 0);
  label->setText(text);
  label->adjustSize();
  return label;
}

// A horizontal line in twips, given by its two ends and its top; its height is one pixel at every
// scale.
struct Separator {
  const char* name;
  int left;
  int top;
  int right;
};
// The panel's separator lines, one pixel of window text at every size.
constexpr std::array<Separator, 2> kSeparators{{
    {"Line10", 8040, 1860, 9480},
    {"Line11", 8040, 3840, 9480},
}};

void placeSeparator(QWidget* line, const Separator& s) {
  const Scale scale = look::scaleOf(line);
  // Each end is scaled on its own and the width counts both end pixels. At 15 twips a pixel, for
  // example, 8040 and 9480 give pixels 536 and 632, so the width is 97.
  line->setGeometry(scale.px(s.left), scale.px(s.top), scale.px(s.right) - scale.px(s.left) + 1, 1);
}

// A plain widget filled with the parent's window-text colour, so it reads as a line.
QWidget* separator(QWidget* parent, const Separator& s) {
  auto* line = new QWidget(parent);
  line->setObjectName(QString::fromLatin1(s.name));
  placeSeparator(line, s);
  look::setColours(line, parent->palette().color(QPalette::WindowText), std::nullopt);
  return line;
}

// A figure and what a screen reader says of it: its meaning, then the figure.
void showFigure(QLabel* label, const QString& figure, const QString& meaning) {
  label->setText(figure);
  // An empty figure clears the accessible name too, so a blank label says nothing. A figure of 3
  // with the meaning "Bazas pedidas por Jugador" is named "Bazas pedidas por Jugador: 3".
  nameIfChanged(*label, figure.isEmpty() ? QString() : meaning + QStringLiteral(": ") + figure);
}

}  // namespace

// The names start hidden; render shows them once the players are shown.
TablePanel::TablePanel(QWidget* table) : table_(table) {
  const auto centred = Qt::AlignHCenter | Qt::AlignTop;
  boldLabel(table, QStringLiteral("lblTexto0"), 8040, 60, 1455, 195, centred)
      ->setText(QStringLiteral("PUNTUACIÓN"));
  for (const Seat seat : kAllSeats) {
    const int top = kScoreRowTop[seat];
    const auto i = seatIndex(seat);  // the controls' names count from 0
    QLabel* name = boldLabel(table, QStringLiteral("lblNombre%1").arg(i), 8040, top, 1125, 255,
                             Qt::AlignLeft | Qt::AlignTop);
    look::setColours(name, std::nullopt, QColor(Qt::black));
    name->hide();
    lblNombre_[seat] = name;

    QLabel* points =
        boldLabel(table, QStringLiteral("lblPuntos%1").arg(i), 8880, top, 615, 255, centred);
    look::setColours(points, look::kLightGreen, QColor(Qt::black));
    look::setSingleBorder(points);
    lblPuntos_[seat] = points;
  }
  separators_[0] = separator(table, kSeparators[0]);

  boldLabel(table, QStringLiteral("lblTexto1"), 8040, 2040, 1455, 255, centred)
      ->setText(QStringLiteral("BAZAS"));
  for (const Seat seat : kAllSeats) {
    const int top = kTricksRowTop[seat];
    const auto i = seatIndex(seat);
    QLabel* name = boldLabel(table, QStringLiteral("lblNombre2%1").arg(i), 8040, top, 855, 255,
                             Qt::AlignLeft | Qt::AlignTop);
    name->hide();
    lblNombre2_[seat] = name;

    QLabel* bid =
        boldLabel(table, QStringLiteral("lblPedidas%1").arg(i), 8880, top, 255, 255, centred);
    look::setColours(bid, std::nullopt, QColor(Qt::black));
    lblPedidas_[seat] = bid;

    QLabel* won =
        boldLabel(table, QStringLiteral("lblHechas%1").arg(i), 9240, top, 255, 255, centred);
    look::setColours(won, std::nullopt, look::kBlue);
    lblHechas_[seat] = won;
  }
  separators_[1] = separator(table, kSeparators[1]);

  // Every box is 255 twips high at the panel's left edge, light grey with a border; only the width
  // differs between the three.
  const auto infoBox = [table](const QString& name, int top, int width) {
    QLabel* box = look::makeLabel(table, name, 8040, top, width, 255, Qt::AlignCenter);
    look::setColours(box, look::kLightGrey, QColor(Qt::black));
    look::setSingleBorder(box);
    return box;
  };
  // Each caption sits 240 twips above its box, and each caption-and-box pair sits 600 twips below
  // the one before.
  captions_[0] = captionLabel(table, QStringLiteral("lblTexto2"), 8040, 4020,
                              QStringLiteral("Cartas repartidas:"));
  lblCartas_ = infoBox(QStringLiteral("lblCartas"), 4260, 495);
  captions_[1] =
      captionLabel(table, QStringLiteral("lblTexto3"), 8040, 4620, QStringLiteral("Tipo de mano:"));
  lblTipo_ = infoBox(QStringLiteral("lblTipo"), 4860, 1095);
  captions_[2] =
      captionLabel(table, QStringLiteral("lblTexto4"), 8040, 5220, QStringLiteral("Es mano:"));
  lblMano_ = infoBox(QStringLiteral("lblMano"), 5460, 1455);
}

// Both name labels of a seat get the same text and a bold font fitted to the 840 visible twips,
// scaled to the table's current size.
void TablePanel::showNames(const GameState& state) {
  for (const Seat seat : kAllSeats) {
    const QString caption = look::text(state.players.names[seat]);
    const int visible = look::scaleOf(table_).px(kPanelNameVisibleWidth);
    for (QLabel* label : {lblNombre_[seat], lblNombre2_[seat]}) {
      label->setText(caption);
      look::setFittedFont(label, look::boldFont(), caption, visible);
    }
  }
}

// placeSeparator sets the lines in pixels, so they are placed again for the new scale; the
// captions are resized to their text at the new font.
void TablePanel::rescaled() {
  for (std::size_t i = 0; i < kSeparators.size(); ++i)
    placeSeparator(separators_[i], kSeparators[i]);
  for (QLabel* caption : captions_) caption->adjustSize();
}

// Empties only the bid and tricks-won texts; their screen-reader names are set again by the next
// render's showFigure.
void TablePanel::clearDealColumns() {
  for (const Seat seat : kAllSeats) {
    lblPedidas_[seat]->clear();
    lblHechas_[seat]->clear();
  }
}

void TablePanel::render(const GameState& state, const TableDisplay& display) {
  const DealState& deal = state.deal;
  // Before the first deal CardsThisDeal is 0, so the bid and trick columns stay empty.
  const bool dealt = deal.CardsThisDeal > 0;
  // The tricks won show once the bidding is over, and once the auction's trump is read.
  const bool tricksShown = dealt && deal.playBegun && !display.auctionBoxOpen;
  for (const Seat seat : kAllSeats) {
    const QString name = look::text(state.players.names[seat]);
    if (state.players.shown) {
      lblNombre_[seat]->show();
      lblNombre2_[seat]->show();
      showFigure(lblPuntos_[seat], QString::number(state.players.scores[seat]),
                 QStringLiteral("Puntos de ") + name);
    } else {
      // Before the first game the scores are the window's own, unnamed.
      nameIfChanged(*lblPuntos_[seat], QString());
    }
    // A bid below 0 shows as blank, while a bid of 0 still shows as "0".
    const int bid = deal.Bids[seat];
    showFigure(lblPedidas_[seat], dealt && bid >= 0 ? QString::number(bid) : QString(),
               QStringLiteral("Bazas pedidas por ") + name);
    showFigure(lblHechas_[seat], tricksShown ? QString::number(deal.TricksWon[seat]) : QString(),
               QStringLiteral("Bazas hechas por ") + name);
  }
  // The trick winner's mark is recomputed from the state on each render.
  setTrickWinner(markedTrickWinner(state));
  // The facts stay beside the ranking at game over; in every other case outside a deal, all three
  // boxes are emptied and unnamed.
  if (dealUnderWay(state.phase) || (state.phase == Phase::GameOver && display.rankingOpen)) {
    showFigure(lblCartas_, QString::number(deal.CardsThisDeal),
               QStringLiteral("Cartas repartidas"));
    showFigure(lblTipo_, look::text(std::string(dealTypeWord(deal.DealTypeThisDeal))),
               QStringLiteral("Tipo de mano"));
    showFigure(lblMano_, look::text(state.players.names[state.game.Mano]),
               QStringLiteral("Es mano"));
  } else {
    for (QLabel* box : {lblCartas_, lblTipo_, lblMano_}) showFigure(box, QString(), QString());
  }
}

// A nullopt matches no seat, so every name goes back to the button-text colour.
void TablePanel::setTrickWinner(std::optional<Seat> seat) {
  const QColor buttonText = table_->palette().color(QPalette::ButtonText);
  for (const Seat s : kAllSeats) {
    look::setColours(lblNombre2_[s], std::nullopt, seat == s ? look::kRed : buttonText);
  }
}

}  // namespace vantrel
