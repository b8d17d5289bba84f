// The whole screen at each stage of a short game, with the table at a chosen size and
// pace, for the screenshot script: size_shots <folder> <100|125|150|200|fit> [pace].
// The start, the set-up dialog, the continue button, the bidding, a computer thinking
// and its card gliding, the human's turn, a refused card, the trick pause, the scored
// deal, the played cards, the last trick, the score sheet, the auction, the ranking, the
// preferences, the about box and the credits. Files are <folder>/<size>-<nn>-<stage>.png.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "engine/trick_rules.h"
#include "pilot/table_pilot.h"
#include "platform/random.h"
#include "shot_desktop.h"
#include "ui/config_dialog.h"
#include "ui/played_cards.h"
#include "ui/score_sheet.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"

namespace {

using namespace vantrel;
using testing::TablePilot;

// Names each picture with a running count and remembers whether every one of them was written.
class Shots {
 public:
  Shots(QString folder, QString size) : folder_(std::move(folder)), size_(std::move(size)) {}

  // The whole screen, as a player sees the table and the windows over it.
  void save(const QString& stage) {
    // Lets the table run first so windows and moves settle; grabNow takes the picture at once, for
    // the signal handlers that must catch a moment.
    TablePilot::letTheTableRun(80);
    grabNow(stage);
  }
  void grabNow(const QString& stage) {
    // For example, folder "/tmp/s/", size "125" and a third picture "bidding" give
    // "/tmp/s/125-03-bidding.png"; the count rises even when a write fails.
    const QString file = QStringLiteral("%1%2-%3-%4.png")
                             .arg(folder_, size_)
                             .arg(++count_, 2, 10, QChar('0'))
                             .arg(stage);
    // Grabs the whole primary screen, so dialogs over the table are in the picture; a failure is
    // recorded but the run goes on.
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file)) {
      std::fprintf(stderr, "size_shots: cannot write %s\n", qPrintable(file));
      ok_ = false;
    }
  }
  bool ok() const { return ok_; }

 private:
  QString folder_;
  QString size_;
  int count_ = 0;
  bool ok_ = true;
};

template <class T>
T* openModal() {
  // Null when no modal widget is open or the open one is not a T.
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

void trigger(frmMain& table, const char* item) {
  // Fires the menu action with the given object name, as a click on the menu item would.
  table.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

// A card of the human's hand the rules refuse now, if any.
std::optional<int> refusedCard(const GameState& s) {
  // Slots run from 1 to CardsThisDeal; played slots are skipped, and the first unplayed card the
  // rules refuse is returned as the image index that human.card takes.
  for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
    if (!s.deal.Played[Seat::Human][slot] && !IsLegalPlay(s, Seat::Human, slot)) {
      return CardImageIndex(s.deal.Hands[Seat::Human][slot]);
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: size_shots <folder> <100|125|150|200|fit> [pace]\n");
    return 2;
  }
  const QString size = QString::fromLocal8Bit(argv[2]);
  const int pace = argc > 3 ? std::atoi(argv[3]) : 2;
  Shots shots(QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/'), size);

  // A fresh settings folder, so the table starts from its defaults.
  QTemporaryDir settings;
  ShotDesktop desktop;
  // A fixed seed, so each run deals the same game.
  SeededRandom random(20240611);
  frmMain table(desktop, random, ProgramPath{settings.path().toStdString() + "/", "vantrel"});
  table.setQuitAction([] {});
  table.show();
  TablePilot::letTheTableRun(300);
  // "fit" asks the table for the percent that fits the screen; any other argument is read as a
  // number, and the line below prints the percent the table then reports.
  table.setTablePercent(size == QStringLiteral("fit") ? table.percentThatFits() : size.toInt());
  table.setPace(pace);
  std::printf("%s: table at %d%%, pace %d\n", qPrintable(size), table.tablePercent(), pace);
  TablePilot human(table);
  shots.save(QStringLiteral("start"));

  trigger(table, "MnuNew");
  // The set-up dialog opens without blocking, so the loop waits until it is the active modal
  // widget.
  TablePilot::runUntil([] { return openModal<frmConfig>() != nullptr; });
  shots.save(QStringLiteral("setup-dialog"));
  openModal<frmConfig>()->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
  // A short game in its place: a normal deal and an auction.
  GameSetup setup;
  setup.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
  setup.schedule = Schedule{"0506", "NS", 2};
  table.beginGame(setup);
  auto* next = human.find<QPushButton>(QStringLiteral("cmdContinuar"));
  TablePilot::runUntil([next] { return next->isVisible(); });
  shots.save(QStringLiteral("continue"));

  // Marks and glides, caught as they happen.
  bool thinkingShot = false;
  bool glideShot = false;
  // Each handler acts only on the first event it wants; repaint draws the table at once, because
  // grabNow grabs without letting events run.
  QObject::connect(&table.controller(), &GameController::thinking, &table,
                   [&](std::optional<Seat> seat) {
                     if (!seat || thinkingShot) return;
                     thinkingShot = true;
                     table.repaint();
                     shots.grabNow(QStringLiteral("thinking"));
                   });
  QObject::connect(&table.controller(), &GameController::glideMoved, &table, [&](double p) {
    // Ignores the glide until it is at least 0.45 of the way, so the card is caught in flight.
    if (glideShot || p < 0.45) return;
    glideShot = true;
    table.repaint();
    shots.grabNow(QStringLiteral("glide"));
  });

  bool bidShot = false, turnShot = false, refusedShot = false, pauseShot = false;
  bool auctionShot = false;
  // Each pass lets the table run briefly, then answers whatever waits: the trump chooser takes
  // cmdPalo0, auction messages are accepted, and the human bids or plays. Any other message box is
  // the ranking and ends the game, and an idle table ends the deal.
  for (int deal = 0; deal < 2; ++deal) {
    next->click();
    while (true) {
      TablePilot::letTheTableRun(5);
      if (auto* chooser = openModal<frmPalo>()) {
        if (!auctionShot) shots.save(QStringLiteral("trump-chooser"));
        auctionShot = true;
        chooser->findChild<QAbstractButton*>(QStringLiteral("cmdPalo0"))->click();
      } else if (auto* box = openModal<QMessageBox>()) {
        if (box->text().contains(QStringLiteral("pinta"))) {
          if (!auctionShot) shots.save(QStringLiteral("auction-message"));
          auctionShot = true;
          box->accept();
        } else {
          break;  // the ranking
        }
      } else if (human.humanMustBid()) {
        if (!bidShot) shots.save(QStringLiteral("bidding"));
        bidShot = true;
        human.clickFirstEnabledBid();
      } else if (human.humanMustPlay()) {
        if (!turnShot) shots.save(QStringLiteral("your-turn"));
        turnShot = true;
        if (!refusedShot) {
          if (const auto card = refusedCard(table.state())) {
            // Once only, a refused card is clicked before a legal one is played, so the refusal
            // shows in its picture.
            testing::leftClick(human.card(*card));
            shots.save(QStringLiteral("refused"));
            refusedShot = true;
          }
        }
        human.playFirstLegalCard();
      } else if (table.controller().trickPauseRunning() && !pauseShot) {
        pauseShot = true;
        shots.save(QStringLiteral("trick-pause"));
      } else if (human.idle()) {
        break;
      }
    }
    if (deal == 0) {
      shots.save(QStringLiteral("deal-scored"));
      trigger(table, "MnuCartas");
      shots.save(QStringLiteral("played-cards"));
      // The played-cards window is hidden, while the last trick and score sheet are modal dialogs
      // closed by reject.
      table.playedCards().hide();
      trigger(table, "lastTrickItem");
      shots.save(QStringLiteral("last-trick"));
      openModal<QDialog>()->reject();
      trigger(table, "MnuPuntos");
      shots.save(QStringLiteral("score-sheet"));
      openModal<QDialog>()->reject();
      TablePilot::letTheTableRun(50);
    }
  }
  // The ranking box is still open from the loop; accepting it brings up the final score sheet,
  // which is waited for.
  shots.save(QStringLiteral("ranking"));
  openModal<QMessageBox>()->accept();
  TablePilot::runUntil([] { return openModal<frmPuntos>() != nullptr; });
  shots.save(QStringLiteral("final-score-sheet"));
  openModal<QDialog>()->reject();
  TablePilot::letTheTableRun(50);
  trigger(table, "preferencesItem");
  shots.save(QStringLiteral("preferences"));
  openModal<QDialog>()->reject();
  trigger(table, "MnuZelvo");
  shots.save(QStringLiteral("about"));
  openModal<QDialog>()->reject();
  trigger(table, "MnuThanx");
  shots.save(QStringLiteral("credits"));
  openModal<QDialog>()->reject();
  // 0 only when every picture was written.
  return shots.ok() ? 0 : 1;
}
