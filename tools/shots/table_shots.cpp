// Plays a seeded game on the real table window and renders it at chosen moments, for the
// screenshot script: table_shots <folder>. The set-up dialog, the table after the first
// deal and in the middle of a trick, the played-cards grid, the trump chooser, the final
// ranking box and both views of the score sheet.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

#include "pilot/table_pilot.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "shot_desktop.h"
#include "ui/config_dialog.h"
#include "ui/played_cards.h"
#include "ui/score_sheet.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"

namespace {

using namespace vantrel;

// The folder the pictures go to, and whether every one of them was written.
class Shots {
 public:
  explicit Shots(QString folder) : folder_(std::move(folder)) {}

  void save(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QString file = folder_ + name;
    if (!window.grab().save(file)) {
      std::fprintf(stderr, "table_shots: cannot write %s\n", qPrintable(file));
      ok_ = false;
    }
  }
  bool ok() const { return ok_; }

 private:
  QString folder_;
  bool ok_ = true;
};

class Player {
 public:
  Player(frmMain& table, Shots& shots) : table_(table), shots_(shots), human_(table) {
    pilot_.setInterval(50);
    QObject::connect(&pilot_, &QTimer::timeout, [this] { answerModal(); });
    pilot_.start();
    // Looks at the table between the game's steps.
    watch_.setInterval(0);
    QObject::connect(&watch_, &QTimer::timeout, [this] { midTrick(); });
    watch_.start();
  }

  void play() {
    table_.findChild<QAction*>(QStringLiteral("MnuNew"))->trigger();
    auto* next = table_.findChild<QPushButton*>(QStringLiteral("cmdContinuar"));
    // The set-up dialog opens without waiting; the pilot's timer answers it.
    testing::TablePilot::runUntil([next] { return next->isVisible(); });
    int deal = 0;
    while (next->isVisible() && deal < 200) {
      next->click();
      ++deal;
      if (deal == 1) shots_.save(table_, QStringLiteral("table-first-deal.png"));
      human_.playUntilIdle();
    }
  }

  bool chooserShot() const { return chooserShot_; }

 private:
  // A trick of a long deal with three cards down, and the grid beside the table.
  void midTrick() {
    if (midTrickShot_ || table_.state().deal.CardsThisDeal < 5) return;
    int onTable = 0;
    for (const Card& c : table_.state().trick.TrickCards) onTable += c.suit != Suit::None;
    if (onTable < 3) return;
    midTrickShot_ = true;
    // The game stands still while the pictures are taken.
    table_.controller().hold();
    shots_.save(table_, QStringLiteral("table-mid-trick.png"));
    frmCartas& grid = table_.playedCards();
    grid.showBeside(table_);
    shots_.save(grid, QStringLiteral("played-cards.png"));
    grid.hide();
    table_.controller().release();
  }

  void answerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || busy_) return;
    busy_ = true;
    if (auto* config = qobject_cast<frmConfig*>(modal)) {
      shots_.save(*config, QStringLiteral("setup-dialog.png"));
      config->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    } else if (auto* chooser = qobject_cast<frmPalo*>(modal)) {
      shots_.save(*chooser, QStringLiteral("trump-chooser.png"));
      chooserShot_ = true;
      chooser->findChild<QAbstractButton*>(QStringLiteral("cmdPalo3"))->click();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (box->text().startsWith(QStringLiteral("Fin de partida"))) {
        shots_.save(*box, QStringLiteral("ranking.png"));
      } else if (!auctionShot_) {
        auctionShot_ = true;
        shots_.save(*box, QStringLiteral("auction-message.png"));
      }
      box->accept();
    } else if (auto* sheet = qobject_cast<frmPuntos*>(modal)) {
      shots_.save(*sheet, QStringLiteral("score-graph.png"));
      sheet->findChild<QRadioButton*>(QStringLiteral("optTipo0"))->click();
      shots_.save(*sheet, QStringLiteral("score-text.png"));
      sheet->reject();
    }
    busy_ = false;
  }

  frmMain& table_;
  Shots& shots_;
  testing::TablePilot human_;
  QTimer pilot_;
  QTimer watch_;
  bool busy_ = false;
  bool midTrickShot_ = false;
  bool auctionShot_ = false;
  bool chooserShot_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: table_shots <folder>\n");
    return 2;
  }
  Shots shots(QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/'));

  // A private settings file, so the shots start from the defaults.
  QTemporaryDir settings;
  ShotDesktop desktop;
  SeededRandom random(20240611);
  // No trick pause: the pictures are taken between the steps of the game.
  frmMain table(desktop, random, ProgramPath{settings.path().toStdString() + "/", "vantrel"},
                std::chrono::milliseconds{0});
  table.setQuitAction([] {});
  table.show();
  QApplication::processEvents();
  shots.save(table, QStringLiteral("table-start.png"));

  Player player(table, shots);
  player.play();

  // The trump chooser, in case no auction of the game fell to the human.
  if (!player.chooserShot()) {
    bool chosen = false;
    table.trumpChooser().ask([&chosen](Suit) { chosen = true; });
    QTimer::singleShot(100, &table, [&table, &shots] {
      frmPalo& chooser = table.trumpChooser();
      shots.save(chooser, QStringLiteral("trump-chooser.png"));
      chooser.findChild<QAbstractButton*>(QStringLiteral("cmdPalo0"))->click();
    });
    while (!chosen) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return shots.ok() ? 0 : 1;
}
