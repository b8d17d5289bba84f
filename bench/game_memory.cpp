// The table's resident memory after a whole game: plays a seeded game on the real table
// window, the human's part through its controls as the window tests do, and prints
// "rss <KiB>" one second after the game has ended.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "pilot/table_pilot.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "ui/config_dialog.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"

namespace {

long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Answers whatever modal window the game opens: set-up with its defaults, the trump
// chooser with its first suit, message boxes and the score sheet by closing them.
void answerModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* config = qobject_cast<vantrel::frmConfig*>(modal)) {
    config->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
  } else if (auto* chooser = qobject_cast<vantrel::frmPalo*>(modal)) {
    chooser->findChild<QAbstractButton*>(QStringLiteral("cmdPalo0"))->click();
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    box->accept();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir settings;  // the defaults, whatever the machine's settings file says
  vantrel::QtDesktop desktop;
  vantrel::SeededRandom random(20240611);
  // No trick pause: the game's memory, not its timing, is measured.
  vantrel::frmMain table(desktop, random,
                         vantrel::ProgramPath{settings.path().toStdString() + "/", "vantrel"},
                         std::chrono::milliseconds{0});
  table.setQuitAction([] {});
  table.show();

  QTimer modals;
  modals.setInterval(20);
  QObject::connect(&modals, &QTimer::timeout, &answerModal);
  modals.start();

  int deals = 0;
  QTimer::singleShot(200, &table, [&] {
    vantrel::testing::TablePilot human(table);
    table.findChild<QAction*>(QStringLiteral("MnuNew"))->trigger();
    auto* next = table.findChild<QPushButton*>(QStringLiteral("cmdContinuar"));
    // The set-up dialog opens without waiting; the modal answerer closes it.
    vantrel::testing::TablePilot::runUntil([next] { return next->isVisible(); });
    while (next->isVisible() && deals < 200) {
      next->click();
      ++deals;
      if (!human.playUntilIdle()) break;
    }
    modals.stop();
    QTimer::singleShot(1000, &table, [&deals] {
      std::printf("deals %d\nrss %ld\n", deals, residentKb());
      QCoreApplication::exit(0);
    });
  });
  return app.exec();
}
