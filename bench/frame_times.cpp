// The first deal and every frame of a whole game on the real table window: plays a
// seeded game, the human's part through its controls as the window tests do, one click
// per turn of the event loop, and times every step of the loop.
//   vantrel-frame-bench [--pace N [--deals K]]
// With a pace ("Velocidad de los contrarios", 1 to 3) the computers' cards glide, and
// only the first K deals are played (4 unless told): a whole game would take minutes.
//
// A frame runs from the start of a step that moves the game on (a click, a computer's
// step, the end of the trick pause, a step of a gliding card) to the end of the step in
// which the table is painted; a move made while another waits for its paint joins that
// frame. The first deal is the
// frame of the first click on the continue button. Each is timed by the wall clock and
// by this thread's time on the processor, which the other programs of a shared machine
// do not inflate. Steps over 16 ms are named on standard error. Prints
//   first deal ms <wall> (<processor> on the processor)
//   longest frame ms <wall> (<processor> on the processor; <n> frames)
//   longest step ms <wall> (<processor> on the processor)
// Run it under X (QT_QPA_PLATFORM=xcb) for figures as a player sees them. With --dificil
// the three computers are "Difícil" ones, whose searches run beside the table.
#include <time.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/trick_rules.h"
#include "pilot/table_pilot.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "ui/config_dialog.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 16.0;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// This thread's time on the processor: what a step costs, apart from the time the shared
// machine gave to other programs while it ran.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Every event passes through notify: the outermost call is one step of the event loop.
class TimedApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  vantrel::frmMain* table = nullptr;

  void continueClicked(Clock::time_point at) {
    if (firstDealMs < 0) firstDealClick_ = at;
  }
  // A gliding card moved in this step: it moves nothing of the game, but it is a frame.
  void cardMoved() { moved_ = true; }

  double firstDealMs = -1;
  double firstDealCpuMs = -1;
  double longestFrameMs = 0;
  double longestFrameCpuMs = 0;
  double longestStepMs = 0;
  double longestStepCpuMs = 0;
  int frames = 0;

  bool notify(QObject* receiver, QEvent* event) override {
    const bool outer = depth_ == 0;
    const auto start = Clock::now();
    const double startCpu = outer ? threadCpuMs() : 0.0;
    const auto before = outer ? where() : Where{};
    if (event->type() == QEvent::Paint && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->window() == table) {
      painted_ = true;
    }
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (!outer) return result;
    const auto end = Clock::now();
    const double stepMs = msBetween(start, end);
    const double stepCpuMs = threadCpuMs() - startCpu;
    longestStepMs = std::max(longestStepMs, stepMs);
    longestStepCpuMs = std::max(longestStepCpuMs, stepCpuMs);
    if (stepMs > kFrameBudgetMs) {
      // A slow step may come before the table is built or after it is gone: the game's
      // place is then unknown (-1).
      const QWidget* modal = QApplication::activeModalWidget();
      const int phase = table ? static_cast<int>(table->state().phase) : -1;
      const int deal = table ? table->state().game.CurrentDeal : -1;
      std::fprintf(stderr,
                   "step of %.1f ms (%.1f ms on the processor): event %d to %s %s, phase %d deal "
                   "%d, window %s\n",
                   stepMs, stepCpuMs, static_cast<int>(event->type()),
                   receiver->metaObject()->className(), qPrintable(receiver->objectName()), phase,
                   deal, modal ? modal->metaObject()->className() : "none");
    }
    if ((where() != before || moved_) && !frameStart_) {
      frameStart_ = start;
      frameStartCpu_ = startCpu;
    }
    if (painted_ && frameStart_) {
      const double frameMs = msBetween(*frameStart_, end);
      const double frameCpuMs = threadCpuMs() - frameStartCpu_;
      longestFrameMs = std::max(longestFrameMs, frameMs);
      longestFrameCpuMs = std::max(longestFrameCpuMs, frameCpuMs);
      ++frames;
      frameStart_.reset();
      if (firstDealClick_) {
        firstDealMs = msBetween(*firstDealClick_, end);
        firstDealCpuMs = frameCpuMs;
        firstDealClick_.reset();
      }
    }
    painted_ = false;
    moved_ = false;
    return result;
  }

 private:
  // Where the game stands: a step that changes it moves the game on.
  using Where = std::array<int, 8>;
  Where where() const {
    if (table == nullptr) return {};
    const vantrel::GameState& s = table->state();
    return {static_cast<int>(s.phase), s.game.CurrentDeal,  s.trick.TurnPosition,
            seatNumber(s.deal.Bidder), s.deal.BidTotal,     s.trick.TricksPlayed,
            seatNumber(s.trick.Turn),  s.deal.CardsThisDeal};
  }

  int depth_ = 0;
  bool painted_ = false;
  bool moved_ = false;
  std::optional<Clock::time_point> frameStart_;
  double frameStartCpu_ = 0;
  std::optional<Clock::time_point> firstDealClick_;
};

// Answers whatever modal window the game opens: set-up with its defaults, the trump
// chooser with its first suit, message boxes and the score sheet by closing them.
bool answerModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return false;
  if (auto* config = qobject_cast<vantrel::frmConfig*>(modal)) {
    config->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
  } else if (auto* chooser = qobject_cast<vantrel::frmPalo*>(modal)) {
    chooser->findChild<QAbstractButton*>(QStringLiteral("cmdPalo0"))->click();
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    box->accept();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TimedApplication app(argc, argv);
  int pace = 0;
  int dealsToPlay = 0;  // all
  bool dificil = false;
  bool understood = true;
  const QStringList args = QCoreApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const bool valued = i + 1 < args.size();
    if (args[i] == QStringLiteral("--dificil")) {
      dificil = true;
    } else if (args[i] == QStringLiteral("--pace") && valued) {
      pace = args[++i].toInt();
    } else if (args[i] == QStringLiteral("--deals") && valued) {
      dealsToPlay = args[++i].toInt();
    } else {
      understood = false;
    }
  }
  if (!understood || pace < 0 || pace >= vantrel::kPaces || dealsToPlay < 0) {
    std::fprintf(stderr, "usage: vantrel-frame-bench [--dificil] [--pace 0..3 [--deals K]]\n");
    return 2;
  }
  if (pace > 0 && dealsToPlay == 0) dealsToPlay = 4;
  QTemporaryDir settings;  // the defaults, whatever the machine's settings file says
  vantrel::QtDesktop desktop;
  vantrel::SeededRandom random(20240611);
  // No trick pause: a whole game in seconds; the pause itself paints nothing.
  vantrel::frmMain table(desktop, random,
                         vantrel::ProgramPath{settings.path().toStdString() + "/", "vantrel"},
                         std::chrono::milliseconds{0});
  table.setQuitAction([] {});
  if (dificil) {
    vantrel::Preferences preferences = table.preferences();
    preferences.level = vantrel::OpponentLevel::Dificil;
    table.setPreferences(preferences);
    std::printf("computers Difícil\n");
  }
  table.setPace(pace);
  app.table = &table;
  // The table goes before the application: from then on the steps are timed without it.
  struct Forget {
    TimedApplication& app;
    ~Forget() { app.table = nullptr; }
  } forget{app};
  table.show();

  // The controls, found once: looking them up on every tick would time the bench.
  vantrel::testing::TablePilot pilotControls(table);
  std::array<QLabel*, vantrel::kCardImages> cards{};
  for (int i = 0; i < vantrel::kCardImages; ++i) cards[i] = pilotControls.card(i);
  std::array<QPushButton*, vantrel::kMaxCardsPerPlayer + 1> bids{};
  for (int k = 0; k <= vantrel::kMaxCardsPerPlayer; ++k) bids[k] = pilotControls.bidButton(k);
  auto* next = pilotControls.find<QPushButton>(QStringLiteral("cmdContinuar"));
  // A step of a glide is a frame when the card moves by a pixel at least; near its end a
  // glide's steps often leave it where it was, and paint nothing.
  std::array<QPoint, vantrel::kCardImages> shown{};
  QObject::connect(&table.controller(), &vantrel::GameController::glideMoved, &table, [&] {
    for (int i = 0; i < vantrel::kCardImages; ++i) {
      if (cards[i]->pos() == shown[i]) continue;
      shown[i] = cards[i]->pos();
      app.cardMoved();
    }
  });

  int deals = 0;
  bool started = false;
  // One click per tick, so every click and its paint are steps of the event loop itself.
  // The human bids the first number on offer and plays its first legal card.
  QTimer pilot;
  pilot.setObjectName(QStringLiteral("pilot"));
  pilot.setInterval(1);
  QObject::connect(&pilot, &QTimer::timeout, &table, [&] {
    if (answerModal()) return;
    if (!started) {
      started = true;
      table.findChild<QAction*>(QStringLiteral("MnuNew"))->trigger();
      return;
    }
    const vantrel::GameState& s = table.state();
    if (table.controller().held()) return;
    if (s.phase == vantrel::Phase::Bidding && s.deal.Bidder == vantrel::Seat::Human) {
      const auto offered = std::find_if(bids.begin(), bids.end(), [](QPushButton* b) {
        return b->isVisible() && b->isEnabled();
      });
      if (offered != bids.end()) vantrel::testing::leftClick(*offered);
    } else if (s.phase == vantrel::Phase::Playing && s.trick.Turn == vantrel::Seat::Human) {
      const auto legal = vantrel::legalCards(s, vantrel::Seat::Human);
      const auto slot =
          static_cast<int>(std::find(legal.begin(), legal.end(), true) - legal.begin()) + 1;
      vantrel::testing::leftClick(
          cards[vantrel::CardImageIndex(s.deal.Hands[vantrel::Seat::Human][slot])]);
    } else if (s.phase == vantrel::Phase::WaitingForDeal && next->isVisible() &&
               next->isEnabled() && (dealsToPlay == 0 || deals < dealsToPlay)) {
      app.continueClicked(Clock::now());
      ++deals;
      next->click();
    } else if (s.phase == vantrel::Phase::GameOver ||
               (s.phase == vantrel::Phase::WaitingForDeal && deals == dealsToPlay)) {
      pilot.stop();
      std::printf(
          "deals %d\nfirst deal ms %.1f (%.1f on the processor)\n"
          "longest frame ms %.1f (%.1f on the processor; %d frames)\n"
          "longest step ms %.1f (%.1f on the processor)\n",
          deals, app.firstDealMs, app.firstDealCpuMs, app.longestFrameMs, app.longestFrameCpuMs,
          app.frames, app.longestStepMs, app.longestStepCpuMs);
      QCoreApplication::exit(0);
    }
  });
  // Wait for the window's first paint and the faces drawn ahead in idle moments, as a
  // player would before the first click.
  QTimer::singleShot(500, &table, [&pilot] { pilot.start(); });
  return app.exec();
}
