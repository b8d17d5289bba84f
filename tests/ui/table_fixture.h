#pragma once
// A table window for tests: a temporary settings folder, a scripted desktop, a seeded
// random source and no trick pause. It plays the human's part only through the window:
// it clicks the bid buttons, the cards of the hand row and the continue button, and it
// answers the modal windows (set-up dialog, trump chooser, score sheet) as they open.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "pilot/table_pilot.h"
#include "platform/random.h"
#include "ui/config_dialog.h"
#include "ui/fake_desktop.h"
#include "ui/played_cards.h"
#include "ui/score_sheet.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"
#include "ui/twips.h"

namespace vantrel::testing {

inline Schedule scheduleOf(const std::string& cards, const std::string& types) {
  return Schedule{cards, types, static_cast<int>(types.size())};
}

inline GameSetup setupOf(Schedule schedule, RuleOptions options = {}) {
  GameSetup setup;
  setup.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
  setup.schedule = std::move(schedule);
  setup.options = options;
  return setup;
}

class TableFixture {
 public:
  // What the modal windows are answered with.
  std::function<void(frmConfig&)> onSetupDialog;  // should end with OK
  int trumpButtonFromLeft = 0;                    // 0..3
  int trumpChoices = 0;
  std::vector<std::vector<std::string>> sheetsShown;  // each score sheet's list, when shown
  std::vector<ScoreGraph> graphsShown;

  explicit TableFixture(std::uint64_t seed,
                        std::chrono::milliseconds trickPause = std::chrono::milliseconds{0})
      : random_(seed),
        // No trick pause unless asked: the tests would wait a second and a half a trick.
        window_(std::make_unique<frmMain>(
            desktop, random_, ProgramPath{folder_.path().toStdString() + "/", "vantrel"},
            trickPause)),
        human_(*window_) {
    window_->show();
    // The modal windows run their own loops; this answers them from inside.
    pilot_.setInterval(1);
    QObject::connect(&pilot_, &QTimer::timeout, [this] { answerModal(); });
    pilot_.start();
  }

  frmMain& window() { return *window_; }
  const GameState& state() const { return window_->state(); }
  ProgramPath program() const { return {folder_.path().toStdString() + "/", "vantrel"}; }

  template <class T = QWidget>
  T* find(const QString& name) const {
    return human_.find<T>(name);
  }
  QLabel* label(const QString& name) const { return find<QLabel>(name); }
  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QLabel* card(int i) const { return human_.card(i); }
  QPushButton* bidButton(int k) const { return human_.bidButton(k); }
  QPushButton* continueButton() const { return button(QStringLiteral("cmdContinuar")); }
  QString message() const { return human_.message(); }

  void begin(Schedule schedule, RuleOptions options = {}) {
    window_->beginGame(setupOf(std::move(schedule), std::move(options)));
  }

  bool humanMustBid() const { return human_.humanMustBid(); }
  bool humanMustPlay() const { return human_.humanMustPlay(); }
  TablePilot& pilot() { return human_; }

  // The first enabled bid button, as a player clicking from the left would.
  void clickFirstEnabledBid() {
    if (!human_.clickFirstEnabledBid()) QFAIL("no bid button to click");
  }

  // The human's hand row, left to right.
  std::vector<int> handRow() const { return human_.handRow(); }

  // Clicks the hand's cards from the left until one leaves the hand; returns it.
  int playFirstLegalCard() {
    const std::optional<int> played = human_.playFirstLegalCard();
    if (!played) qFatal("no card of the hand was accepted");
    return *played;
  }

  // Plays the human's turns until the table waits for the continue button or the game
  // is over.
  void playUntilIdle() {
    if (!human_.playUntilIdle()) qFatal("the deal does not end");
  }

  // Deals and plays every remaining deal of the game.
  int playToTheEnd() {
    int deals = 0;
    while (continueButton()->isVisible() && deals < 200) {
      QTest::mouseClick(continueButton(), Qt::LeftButton);
      playUntilIdle();
      ++deals;
    }
    return deals;
  }

  // Lets the table's steps and windows run until the human is asked or the table idles.
  void settle() {
    for (int i = 0; i < 2000 && !humanMustBid() && !humanMustPlay() && !human_.idle(); ++i) {
      TablePilot::letTheTableRun();
    }
  }

  // "Nuevo" from the menu, as F2 would choose it; returns once its question and the
  // set-up dialog are answered.
  void chooseNewGame() {
    find<QAction>(QStringLiteral("MnuNew"))->trigger();
    waitForTheWindows();
  }

  // Lets the table run until no window of the flow is open.
  void waitForTheWindows() {
    for (int i = 0; i < 5000 && window_->controller().held(); ++i) TablePilot::letTheTableRun();
  }

  FakeDesktop desktop;

 private:
  void answerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* config = qobject_cast<frmConfig*>(modal)) {
      if (onSetupDialog) {
        onSetupDialog(*config);
      } else {
        QTest::mouseClick(config->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
      }
    } else if (auto* chooser = qobject_cast<frmPalo*>(modal)) {
      std::vector<QWidget*> buttons;
      for (int i = 0; i < 4; ++i) {
        buttons.push_back(chooser->findChild<QWidget*>(QStringLiteral("cmdPalo%1").arg(i)));
      }
      std::sort(buttons.begin(), buttons.end(),
                [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
      ++trumpChoices;
      QTest::mouseClick(buttons[static_cast<std::size_t>(trumpButtonFromLeft)], Qt::LeftButton);
    } else if (auto* sheet = qobject_cast<frmPuntos*>(modal)) {
      auto* list = sheet->findChild<QListWidget*>(QStringLiteral("lstDatos"));
      std::vector<std::string> lines;
      for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
      sheetsShown.push_back(std::move(lines));
      graphsShown.push_back(sheet->graph());
      QTest::keyClick(sheet, Qt::Key_Escape);
    }
  }

  QTemporaryDir folder_;
  SeededRandom random_;
  std::unique_ptr<frmMain> window_;
  TablePilot human_;
  QTimer pilot_;
};

}  // namespace vantrel::testing
