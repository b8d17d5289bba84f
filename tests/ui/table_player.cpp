// The whole table in a process of its own, for the tests that kill it: it resumes the
// game left in its folder (or, told to, begins one), plays the human's part through the
// controls as the pilot does, closes the flow's windows a moment after they open, and
// prints the phase it starts in and where the game ended.
//   table_player FOLDER SEED begin|resume [shot FILE INPUTS | reshot FILE]
// shot: after INPUTS of the human's, once the table is at rest, grabs the window to FILE,
// prints "shot" and waits to be killed. reshot: once the resumed table is at rest, prints
// how many pixels differ from FILE and ends.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "pilot/table_pilot.h"
#include "platform/random.h"
#include "ui/fake_desktop.h"
#include "ui/table_window.h"

namespace {

using namespace vantrel;

constexpr std::chrono::milliseconds kPause{40};
constexpr int kMessageMs = 40;

GameSetup everyDealType() {
  GameSetup setup;
  setup.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
  setup.schedule = Schedule{"030403020302", "NOSCLU", 6};
  return setup;
}

std::string endOf(const GameState& s) {
  std::string line = "end";
  for (const Seat seat : kAllSeats) line += " " + std::to_string(s.players.scores[seat]);
  for (const auto& deal : s.game.pointsByDeal) {
    for (const Seat seat : kAllSeats) line += " " + std::to_string(deal[seat]);
  }
  return line;
}

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int differ = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) differ += x.pixel(col, row) != y.pixel(col, row);
  }
  return differ;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 4) return 2;
  const std::string folder = argv[1];
  SeededRandom random(std::stoull(argv[2]));
  const bool begin = std::string(argv[3]) == "begin";
  const std::string mode = argc > 4 ? argv[4] : "";
  const QString shotFile = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
  const int shotAfter = argc > 6 ? std::stoi(argv[6]) : 0;

  testing::FakeDesktop desktop;
  desktop.holdMessages = true;
  frmMain table(desktop, random, ProgramPath{folder, "vantrel"}, kPause);
  table.setQuitAction([] {});
  table.show();
  const testing::TablePilot human(table);
  if (table.state().phase == Phase::NoGame) {
    if (!begin) {
      std::puts("no-game");
      return 3;
    }
    table.beginGame(everyDealType());
  }
  std::printf("ready %d %d\n", static_cast<int>(table.state().phase),
              table.state().game.CurrentDeal);
  std::fflush(stdout);

  int inputs = 0;
  bool shot = false;
  QTimer closer;
  closer.setInterval(kMessageMs);
  QObject::connect(&closer, &QTimer::timeout, [&] { desktop.closeHeldMessages(); });
  closer.start();
  QTimer pilot;
  pilot.setInterval(1);
  QObject::connect(&pilot, &QTimer::timeout, [&] {
    testing::TablePilot::answerFlowWindow();
    const GameState& s = table.state();
    const bool atRest = !table.controller().held() && !table.controller().trickPauseRunning() &&
                        (human.humanMustBid() || human.humanMustPlay());
    if (mode == "reshot" && atRest) {
      const QImage before(shotFile);
      std::printf("differ %d\n", differingPixels(before, table.grab().toImage()));
      std::fflush(stdout);
      QApplication::exit(0);
      return;
    }
    if (mode == "shot" && inputs >= shotAfter && atRest) {
      if (!shot) {
        table.grab().save(shotFile);
        std::puts("shot");
        std::fflush(stdout);
        shot = true;
      }
      return;
    }
    if (s.phase == Phase::GameOver) {
      if (table.controller().held()) return;
      std::puts(endOf(s).c_str());
      std::fflush(stdout);
      QApplication::exit(0);
    } else if (human.humanMustBid()) {
      if (human.clickFirstEnabledBid()) ++inputs;
    } else if (human.humanMustPlay()) {
      if (human.playFirstLegalCard()) ++inputs;
    } else if (s.phase == Phase::WaitingForDeal && !table.controller().held()) {
      auto* next = table.findChild<QPushButton*>(QStringLiteral("cmdContinuar"));
      if (next->isVisible()) testing::leftClick(next);
    }
  });
  pilot.start();
  return QApplication::exec();
}
