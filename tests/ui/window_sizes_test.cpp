// The windows the table opens take the table's size: their client area, every control at
// its twips times the factor and their fonts times the factor; on a screen too small for
// that, the largest size that fits. At 100 they are as designed.
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "fake_desktop.h"
#include "settings/settings.h"
#include "ui/about_box.h"
#include "ui/config_dialog.h"
#include "ui/control_look.h"
#include "ui/credits_window.h"
#include "ui/last_trick.h"
#include "ui/played_cards.h"
#include "ui/score_sheet.h"
#include "ui/stats_window.h"
#include "ui/trump_chooser.h"

using namespace vantrel;

namespace {

struct Opener {
  const char* name;
  std::function<QDialog*(QWidget& owner)> open;
};

class Context {
 public:
  Context() : program_{folder_.path().toStdString() + "/", "vantrel"} {
    settings_ = LoadSettings(program_);
  }
  std::vector<Opener> openers() {
    return {
        {"frmConfig",
         [this](QWidget& owner) {
           auto* d = new frmConfig(desktop_, &owner);
           d->ask(settings_, [](std::optional<NewGame>) {});
           return d;
         }},
        {"frmPalo",
         [](QWidget& owner) {
           auto* d = new frmPalo(&owner);
           d->ask([](Suit) {});
           return d;
         }},
        {"frmCartas",
         [](QWidget& owner) {
           auto* d = new frmCartas(&owner);
           d->showBeside(owner);
           return d;
         }},
        {"frmPuntos",
         [](QWidget& owner) {
           auto* d = new frmPuntos(
               ScoreSheetData{{"  1 Jugador 10"}, 10, -10, false, {"A", "B", "C", "D"}, {}},
               &owner);
           d->open();
           return d;
         }},
        {"frmUltimaBaza",
         [](QWidget& owner) {
           const LastTrick trick{Seat::Left, {card(1), card(2), card(3), card(4)}, Seat::Top};
           return LastTrickWindow::openFor(trick, {"Jugador", "Disgusto", "Gusto", "Susto"},
                                           &owner);
         }},
        {"frmEstadisticas",
         [this](QWidget& owner) { return StatsWindow::openFor(program_, &owner); }},
        {"frmGracias",
         [this](QWidget& owner) {
           auto* d = new CreditsWindow(desktop_, &owner);
           d->open();
           return d;
         }},
        {"FormQuorvane",
         [this](QWidget& owner) {
           auto* d = new AboutBox(desktop_, &owner);
           d->open();
           return d;
         }},
    };
  }

 private:
  static Card card(int number) { return cardFromNumber(number); }
  QTemporaryDir folder_;
  ProgramPath program_;
  SettingsValues settings_;
  testing::FakeDesktop desktop_;
};

// Every control placed in twips stands at its twips times the window's factor, and every
// font given at its designed size is that size times the factor.
void checkControls(QWidget* window, Scale scale) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    const QVariant twips = w->property(look::kTwipsProperty);
    if (twips.isValid()) {
      QCOMPARE(w->geometry(), scale.rect(twips.toRect()));
    }
    const QVariant points = w->property(look::kPointsProperty);
    if (points.isValid()) QCOMPARE(w->font().pointSizeF(), scale.points(points.toReal()));
    const QVariant fixed = w->property(look::kFixedTwipsProperty);
    if (fixed.isValid()) {
      QCOMPARE(w->size(), scale.size(fixed.toSize().width(), fixed.toSize().height()));
    }
  }
}

}  // namespace

class WindowSizesTest : public QObject {
  Q_OBJECT

 private slots:
  void followTheTable_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("percent");
    Context context;
    const auto openers = context.openers();
    for (int i = 0; i < static_cast<int>(openers.size()); ++i) {
      for (int percent : kTablePercents) {
        QTest::addRow("%s at %d", openers[i].name, percent) << i << percent;
      }
    }
  }

  void followTheTable() {
    QFETCH(int, window);
    QFETCH(int, percent);
    Context context;
    QWidget owner;
    owner.resize(640, 424);
    look::rescale(&owner, Scale{percent});
    owner.show();
    QDialog* dialog = context.openers()[static_cast<std::size_t>(window)].open(owner);
    const Scale shown = look::scaleOf(dialog);
    // As large as the table, unless that would not fit on the screen.
    const QSize room = owner.screen()->availableGeometry().size();
    QVERIFY(shown.percent <= percent);
    if (shown.percent < percent) {
      const QSize designed = dialog->size() * 100 / shown.percent;
      QVERIFY2(designed.width() * percent / 100 > room.width() ||
                   designed.height() * percent / 100 > room.height(),
               "smaller than the table though it would fit");
    }
    QVERIFY(dialog->width() <= room.width() && dialog->height() <= room.height());
    checkControls(dialog, shown);
    dialog->close();
    delete dialog;
  }

  // The test above at a size the screen holds in full, so the factor is the table's.
  void theScreenHoldsTheDialogs() {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(room.width() >= 800 && room.height() >= 600, "offscreen screen smaller than usual");
    Context context;
    QWidget owner;
    look::rescale(&owner, Scale{125});
    owner.show();
    auto* palo = context.openers()[1].open(owner);
    QCOMPARE(look::scaleOf(palo).percent, 125);
    QCOMPARE(palo->size(), Scale{125}.size(2745, 1410));
    delete palo;
  }
};

QTEST_MAIN(WindowSizesTest)
#include "window_sizes_test.moc"
