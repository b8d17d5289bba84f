/*
 * Builds frmPuntos, a fixed-size dialog with a graph view and, over the same area, a text list
 * that starts hidden. Below them are four coloured name labels and two radio buttons choosing text
 * or graph. Each time the window is shown, Form_Activate places the graph view again at the
 * current scale and fits each name into its label. It also rebuilds the graph geometry from data_
 * through buildScoreGraph and counts the rebuilds in graphBuilds_. The view keeps that geometry in
 * twips and turns it into its own pixels when it paints.
 */
#include "ui/score_sheet.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

#include "ui/card_art.h"
#include "ui/control_look.h"
#include "ui/escape_key.h"

namespace vantrel {
namespace {

constexpr int kClientWidth = 5160;
constexpr int kClientHeight = 3840;

struct NameLabel {
  int left;
  int top;
  QColor colour;
};

// lblNombre 0..3 in the colours of Line2..Line5, the players' segments.
const PerSeat<NameLabel>& nameLabels() {
  static const PerSeat<NameLabel> labels{{{{240, 3240, look::kBrightGreen},
                                           {1080, 3480, look::kYellow},
                                           {240, 3480, look::kRed},
                                           {1080, 3240, look::kCyan}}}};
  return labels;
}

}  // namespace

// shpDatos with the lines drawn over it: the zero line first, then in creation order each
// grid line followed by the four players' segments of its deal, later over earlier.
class ScoreGraphView final : public QWidget {
 public:
  explicit ScoreGraphView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shpDatos"));
    // One pixel wider and taller than the plotting area: the last grid line lies on its
    // right edge and is drawn just outside it, over the window's background.
    place();
  }

  // The plotting area's rectangle in pixels at the given scale.
  static QRect plotPixels(Scale scale) {
    return scale.rect(static_cast<int>(kPlotArea.left), static_cast<int>(kPlotArea.top),
                      static_cast<int>(kPlotArea.width), static_cast<int>(kPlotArea.height));
  }
  // At the window's size, which follows the table's.
  void place() { setGeometry(plotPixels(look::scaleOf(this)).adjusted(0, 0, 1, 1)); }

  void setGraph(ScoreGraph graph) {
    graph_ = std::move(graph);
    update();
  }
  const ScoreGraph& graph() const { return graph_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Scale scale = look::scaleOf(this);
    // Only the plotting area itself is filled, so the extra pixel row and column stay unpainted.
    p.fillRect(QRect(QPoint(0, 0), plotPixels(scale).size()), Qt::black);
    // From twips of the window's client area to pixels of this widget.
    const double twipsPerPixel = kTwipsPerPixel / scale.factor();
    const auto at = [twipsPerPixel](double x, double y) {
      return QPointF((x - kPlotArea.left) / twipsPerPixel, (y - kPlotArea.top) / twipsPerPixel);
    };
    const auto line = [&](const QColor& colour, QPointF a, QPointF b) {
      p.setPen(QPen(colour, 1, Qt::SolidLine));
      p.drawLine(a, b);
    };
    line(look::kDarkGrey, at(kZeroLineLeft, graph_.zeroY), at(kZeroLineRight, graph_.zeroY));
    for (std::size_t i = 0; i < graph_.gridX.size(); ++i) {
      line(look::kDarkGrey, at(graph_.gridX[i], kGridTop), at(graph_.gridX[i], kGridBottom));
      for (const Seat seat : kAllSeats) {
        // segments has one entry per grid line, so i indexes both, and seats without a segment are
        // skipped.
        if (const auto& s = graph_.segments[i][seat]) {
          line(nameLabels()[seat].colour, at(s->x1, s->y1), at(s->x2, s->y2));
        }
      }
    }
  }

 private:
  ScoreGraph graph_;
};

frmPuntos::frmPuntos(ScoreSheetData shown, QWidget* owner)
    : QDialog(owner), data_(std::move(shown)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Puntuación"));
  setWindowIcon(CardArt::programIcon());
  setObjectName(QStringLiteral("frmPuntos"));
  look::setDesignedFont(this, look::plainFont());
  look::setFixedTwips(this, kClientWidth, kClientHeight);

  shpDatos_ = new ScoreGraphView(this);

  lstDatos_ = new QListWidget(this);
  lstDatos_->setObjectName(QStringLiteral("lstDatos"));
  // A monospaced font keeps the columns of the listed lines aligned.
  look::setDesignedFont(lstDatos_, QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  lstDatos_->setSortingEnabled(false);
  look::placeTwips(lstDatos_, 120, 120, 4935, 2985);
  for (const auto& line : data_.lines) lstDatos_->addItem(QString::fromStdString(line));
  // The sheet opens on the graph, with the list hidden.
  lstDatos_->hide();

  for (const Seat seat : kAllSeats) {
    const NameLabel& at = nameLabels()[seat];
    QLabel* name = look::makeLabel(this, QStringLiteral("lblNombre%1").arg(seatIndex(seat)),
                                   at.left, at.top, 855, 255, Qt::AlignCenter);
    // Each label has a black background, with its text in the colour of that player's segments.
    look::setColours(name, QColor(Qt::black), at.colour);
  }

  const std::array<QString, 2> captions{QStringLiteral("Texto"), QStringLiteral("Gráfico")};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(captions[i], this);
    option->setObjectName(QStringLiteral("optTipo%1").arg(i));
    look::placeTwips(option, 2880 + 1080 * i, 3240, 975, 495);
    // toggled fires for both buttons on every switch, and only the one turned on acts.
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) optTipo_Click();
    });
    optTipo_[i] = option;
  }
  // Checking "Gráfico" emits toggled, which runs optTipo_Click and keeps the list hidden.
  optTipo_[1]->setChecked(true);

  new EscapeKey(this, [this] { reject(); });
  look::followOwner(this);
}

const ScoreGraph& frmPuntos::graph() const {
  return shpDatos_->graph();
}

void frmPuntos::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The graph and the names are rebuilt on every show, not only on the first one.
  Form_Activate();
}

void frmPuntos::Form_Activate() {
  shpDatos_->place();
  for (const Seat seat : kAllSeats) {
    // The name labels are not stored in members, so they are found by the object names the
    // constructor gave them.
    auto* name = findChild<QLabel*>(QStringLiteral("lblNombre%1").arg(seatIndex(seat)));
    name->setText(data_.names[seat]);
    // The name gets the font that look::fittedFont gives for that text and the label's width at
    // the window's scale.
    name->setFont(look::fittedFont(font(), data_.names[seat], name->width(), look::scaleOf(this)));
  }
  shpDatos_->setGraph(buildScoreGraph(data_.history, data_.mintMaximo, data_.mintMinimo));
  ++graphBuilds_;
}

void frmPuntos::optTipo_Click() {
  // The list was created after the graph view, so it lies on top of it: showing the list covers
  // the graph, and hiding it uncovers the graph.
  lstDatos_->setVisible(optTipo_[0]->isChecked());
}

}  // namespace vantrel
