// Renders the table's added items for the screenshot script: feature_shots <folder>
// [suffix]. The line on the empty cloth, the hint on a bid and on a card, the hand with
// its emblems, the last trick, the record after a game and the cloth once it is over.
// Run it again under QT_SCALE_FACTOR=2 with the suffix "-2x" for the pictures at 2x.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

#include "pilot/table_pilot.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "players/hint.h"
#include "shot_desktop.h"
#include "ui/last_trick.h"
#include "ui/score_sheet.h"
#include "ui/stats_window.h"
#include "ui/table_layout.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"

namespace {

using namespace vantrel;
using testing::TablePilot;

class Shots {
 public:
  Shots(QString folder, QString suffix) : folder_(std::move(folder)), suffix_(std::move(suffix)) {}

  void save(QWidget& window, const QString& name, QRect area = {}) {
    TablePilot::letTheTableRun(50);
    const QString file = folder_ + name + suffix_ + QStringLiteral(".png");
    const QPixmap picture = area.isNull() ? window.grab() : window.grab(area);
    if (!picture.save(file)) {
      std::fprintf(stderr, "feature_shots: cannot write %s\n", qPrintable(file));
      ok_ = false;
    }
  }
  bool ok() const { return ok_; }

 private:
  QString folder_;
  QString suffix_;
  bool ok_ = true;
};

template <class Done>
bool runUntil(Done done) {
  for (int i = 0; i < 5000; ++i) {
    if (done()) return true;
    TablePilot::letTheTableRun();
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: feature_shots <folder> [suffix]\n");
    return 2;
  }
  Shots shots(QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/'),
              argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());

  QTemporaryDir settings;
  ShotDesktop desktop;
  SeededRandom random(31);
  frmMain table(desktop, random, ProgramPath{settings.path().toStdString() + "/", "vantrel"},
                std::chrono::milliseconds{0});
  table.setQuitAction([] {});
  table.show();
  TablePilot human(table);
  const auto trigger = [&table](const char* item) {
    table.findChild<QAction*>(QString::fromLatin1(item))->trigger();
  };
  shots.save(table, QStringLiteral("cloth-line"));

  // The windows of the flow are answered as they open: the ranking read, the sheet closed.
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->accept();
    } else if (auto* sheet = qobject_cast<frmPuntos*>(modal)) {
      sheet->reject();
    } else if (auto* chooser = qobject_cast<frmPalo*>(modal)) {
      chooser->findChild<QPushButton*>(QStringLiteral("cmdPalo0"))->click();
    }
  });
  answer.start();

  GameSetup setup;
  setup.names = {"Ana", "Bruno", "Carmen", "David"};
  setup.schedule = Schedule{"070503", "NON", 3};
  setup.options = RuleOptions{true, false, false, false};
  table.beginGame(setup);
  auto* next = table.findChild<QPushButton*>(QStringLiteral("cmdContinuar"));
  next->click();

  runUntil([&] { return human.humanMustBid(); });
  trigger("hintItem");
  shots.save(table, QStringLiteral("hint-bid"));
  human.bidButton(*hintBid(table.state(), Seat::Human))->click();

  runUntil([&] { return human.humanMustPlay(); });
  // The hand row alone, for the emblems under the indices.
  const QRect hand(0, px(4440 - 360), table.table()->width(), px(kCardHeight + 480));
  shots.save(*table.table(), QStringLiteral("hand"), hand);
  trigger("hintItem");
  shots.save(table, QStringLiteral("hint-card"));
  const GameState& s = table.state();
  const int slot = *hintCard(s, Seat::Human);
  testing::leftClick(human.card(CardImageIndex(s.deal.Hands[Seat::Human][slot])));

  runUntil([&] { return human.humanMustPlay() && table.game().lastTrick().winner.has_value(); });
  trigger("lastTrickItem");
  if (auto* last = qobject_cast<LastTrickWindow*>(QApplication::activeModalWidget())) {
    shots.save(*last, QStringLiteral("last-trick"));
    last->reject();
  }
  runUntil([&] { return !table.controller().held(); });

  // The rest of the game, then the record it left.
  human.playUntilIdle();
  while (next->isVisible()) {
    next->click();
    human.playUntilIdle();
  }
  runUntil([&] { return !table.controller().held(); });
  shots.save(table, QStringLiteral("cloth-line-after"));
  answer.stop();
  trigger("statisticsItem");
  if (auto* stats = qobject_cast<StatsWindow*>(QApplication::activeModalWidget())) {
    shots.save(*stats, QStringLiteral("stats"));
    stats->reject();
  }
  return shots.ok() ? 0 : 1;
}
