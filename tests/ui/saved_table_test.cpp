// The game at the table survives the table: a window destroyed without closing (as a kill
// leaves it) is followed by one that opens where it stood; the record counts the game once;
// a second copy keeps its hands off; a hostile save starts an empty table.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "pilot/table_pilot.h"
#include "platform/random.h"
#include "saved/saved_game.h"
#include "settings/player_record.h"
#include "settings/preferences.h"
#include "ui/fake_desktop.h"
#include "ui/played_cards.h"
#include "ui/table_fixture.h"
#include "ui/table_window.h"

using namespace vantrel;
using vantrel::testing::scheduleOf;
using vantrel::testing::setupOf;
using vantrel::testing::TablePilot;

namespace {

namespace fs = std::filesystem;

// A table over a folder of its own, made and destroyed at will.
class Run {
 public:
  // Members start in declaration order with desktop first, so the FakeDesktop exists before
  // frmMain is given it. The window also gets this Run's seeded random, a ProgramPath in the given
  // folder and a zero duration.
  Run(const QString& folder, std::uint64_t seed)
      : random_(seed),
        window_(std::make_unique<frmMain>(desktop, random_,
                                          ProgramPath{folder.toStdString() + "/", "vantrel"},
                                          std::chrono::milliseconds{0})),
        pilot_(*window_) {
    // The window is given an empty quit action, so its quit step does nothing here.
    window_->setQuitAction([] {});
    window_->show();
    // Every millisecond this timer answers any flow window that has appeared, so play never waits
    // on a window the tests do not drive themselves.
    answerer_.setInterval(1);
    QObject::connect(&answerer_, &QTimer::timeout, [] { TablePilot::answerFlowWindow(); });
    answerer_.start();
  }
  frmMain& window() { return *window_; }
  const GameState& state() const { return window_->state(); }
  TablePilot& pilot() { return pilot_; }
  const SeededRandom& random() const { return random_; }
  QLabel* startLine() { return window_->findChild<QLabel*>(QStringLiteral("startLine")); }
  void deal() { testing::leftClick(window_->findChild<QWidget*>(QStringLiteral("cmdContinuar"))); }
  void playDeal() {
    deal();
    QVERIFY(pilot_.playUntilIdle());
  }
  // Up to the human's `n`th card from here, the computers' answers to it included.
  void playCards(int n) {
    // Each step lets the table run and then answers whichever turn is pending: a new deal, a bid
    // with the first enabled choice, or a card with the first legal one. Only the human's played
    // cards count towards n. The 20000-step cap turns a stuck table into a failure instead of a
    // hang.
    for (int played = 0, step = 0; played < n; ++step) {
      QVERIFY(step < 20000);
      TablePilot::letTheTableRun();
      if (state().phase == Phase::WaitingForDeal) {
        deal();
      } else if (pilot_.humanMustBid()) {
        QVERIFY(pilot_.clickFirstEnabledBid());
      } else if (pilot_.humanMustPlay()) {
        QVERIFY(pilot_.playFirstLegalCard().has_value());
        ++played;
      }
    }
    // Waiting here for the human's next turn is what lets the computers' replies finish before the
    // helper returns.
    QVERIFY(TablePilot::runUntil([&] { return pilot_.humanMustPlay(); }));
  }

  // Declared before window_, so it is destroyed after the window that holds it.
  testing::FakeDesktop desktop;

 private:
  SeededRandom random_;
  std::unique_ptr<frmMain> window_;
  TablePilot pilot_;
  // Declared last, so it is destroyed first and stops firing before the window goes.
  QTimer answerer_;
};

// A setup that the tests below play through to GameOver in three deals.
const GameSetup kThreeDeals = setupOf(scheduleOf("030403", "NSC"));

}  // namespace

class SavedTableTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWhereItStood();
  void killedTwiceAndFinishedCountsOnce();
  void secondCopyLeavesTheGameAlone();
  void endAndNuevoTakeTheSaveAway();
  void hostileSavesStartAnEmptyTable_data();
  void hostileSavesStartAnEmptyTable();
};

void SavedTableTest::opensWhereItStood() {
  QTemporaryDir folder;
  // The computers' level is part of the game's set-up, whatever the preferences say later.
  Preferences dificil;
  dificil.level = OpponentLevel::Dificil;
  // Difícil is saved before beginGame and plain defaults just after it, so the restored levels N,
  // D, D, D can only come from the game's own set-up.
  SavePreferences(ProgramPath{folder.path().toStdString() + "/", "vantrel"}, dificil);
  auto first = std::make_unique<Run>(folder.path(), 5);
  first->window().beginGame(kThreeDeals);
  SavePreferences(ProgramPath{folder.path().toStdString() + "/", "vantrel"}, Preferences{});
  first->playDeal();
  first->playCards(2);
  const GameState before = first->state();
  // The random state, last trick, game seed and every grid cell are recorded before the kill, to
  // compare with what the new window restores.
  const SeededRandom random = first->random();
  const LastTrick lastTrick = first->window().game().lastTrick();
  const std::uint64_t gameSeed = first->window().gameSeed();
  std::vector<bool> grid;
  for (int i = 0; i < kCardImages; ++i) grid.push_back(first->window().playedCards().isMarked(i));
  first.reset();  // as a kill leaves it: nothing but the save

  // Seed 99 differs from 5, so a matching random state shows that it came from the save rather
  // than from this Run's seed.
  Run second(folder.path(), 99);
  QCOMPARE(second.state(), before);
  QCOMPARE(second.random(), random);
  QCOMPARE(second.window().levels(), (PerSeat<char>{'N', 'D', 'D', 'D'}));
  // The Difícil seats and the hint search on from the same seed.
  QCOMPARE(second.window().gameSeed(), gameSeed);
  QCOMPARE(second.window().game().lastTrick(), lastTrick);
  QVERIFY(second.window().game().canUndo());
  QVERIFY(!second.startLine()->isVisible());
  QVERIFY(second.pilot().humanMustPlay());
  for (int i = 0; i < kCardImages; ++i) {
    QCOMPARE(second.window().playedCards().isMarked(i), grid[static_cast<std::size_t>(i)]);
  }
  // The deal's undo history came back with it: the human's last card is taken back.
  second.window().findChild<QAction*>(QStringLiteral("undoItem"))->trigger();
  QCOMPARE(second.state().trick.TricksPlayed + 1, before.trick.TricksPlayed);
}

void SavedTableTest::killedTwiceAndFinishedCountsOnce() {
  // One folder plays the game straight through with seed 11. The other plays the same setup across
  // three windows, two of them destroyed mid-game, and must end with the same record.
  QTemporaryDir whole;
  {
    Run run(whole.path(), 11);
    run.window().beginGame(kThreeDeals);
    for (int deal = 0; deal < 3; ++deal) run.playDeal();
    QCOMPARE(run.state().phase, Phase::GameOver);
  }
  QTemporaryDir killed;
  {
    Run run(killed.path(), 11);
    run.window().beginGame(kThreeDeals);
    run.playDeal();
    // One full deal and then one card of the second, so the save holds a deal in progress when
    // this window goes.
    run.playCards(1);
  }
  {
    Run run(killed.path(), 12);
    // Opens on that save, finishes the second deal and is destroyed in its turn, the second kill.
    QVERIFY(run.pilot().playUntilIdle());
  }
  // Two kills in, nothing has been counted: the record stays at its default until the game ends.
  QCOMPARE(LoadPlayerRecord(ProgramPath{killed.path().toStdString() + "/", "vantrel"}),
           PlayerRecord{});
  {
    Run run(killed.path(), 13);
    // The third deal ends the game, and only now is it counted.
    run.playDeal();
    QCOMPARE(run.state().phase, Phase::GameOver);
  }
  const PlayerRecord once =
      LoadPlayerRecord(ProgramPath{whole.path().toStdString() + "/", "vantrel"});
  // One game and three deals. The killed folder's record must equal this one in full, so no deal
  // was counted twice across the restarts.
  QCOMPARE(once.gamesPlayed, 1);
  QCOMPARE(once.dealsPlayed, 3);
  QCOMPARE(LoadPlayerRecord(ProgramPath{killed.path().toStdString() + "/", "vantrel"}), once);
}

void SavedTableTest::secondCopyLeavesTheGameAlone() {
  QTemporaryDir folder;
  Run first(folder.path(), 21);
  first.window().beginGame(kThreeDeals);
  first.playDeal();
  // The path comes from the first window's keeper, so the test reads the very file that window
  // writes.
  const std::string path = first.window().keeper().path();
  const auto text = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string kept = text();
  QVERIFY(!kept.empty());

  // Opened while the first window still holds the folder, the second must start empty with the
  // start line shown rather than take over the save.
  Run second(folder.path(), 22);
  QCOMPARE(second.state().phase, Phase::NoGame);
  QVERIFY(second.startLine()->isVisible());
  second.window().beginGame(kThreeDeals);
  second.playDeal();
  second.window().close();
  // Playing a deal in the second copy and closing it must leave the saved bytes exactly as the
  // first copy left them.
  QCOMPARE(text(), kept);
}

void SavedTableTest::endAndNuevoTakeTheSaveAway() {
  testing::TableFixture t(31);
  const std::string path = t.window().keeper().path();
  t.begin(scheduleOf("0102", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.playUntilIdle();
  // A save exists once a deal has been played, and finishing the game removes it.
  QVERIFY(fs::exists(path));
  t.playToTheEnd();
  QCOMPARE(t.state().phase, Phase::GameOver);
  QVERIFY(!fs::exists(path));
  // "Nuevo" mid-game, answered "Sí" then OK: the old game's save gives way to the new one's.
  t.begin(scheduleOf("030403", "NSC"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.playUntilIdle();
  t.chooseNewGame();
  // After Nuevo the table is back at deal 0.
  QCOMPARE(t.state().game.CurrentDeal, 0);
  std::ifstream in(path, std::ios::binary);
  const std::optional<SavedGame> saved =
      parseSavedGame(std::string(std::istreambuf_iterator<char>(in), {}));
  QVERIFY(saved.has_value());
  // parseSavedGame must accept the file at the same path, and it must hold no inputs yet.
  QVERIFY(saved->inputs.empty());
}

void SavedTableTest::hostileSavesStartAnEmptyTable_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("kind");
  // Rows of kind "file" write their bytes as the save itself. The other rows build the save
  // instead: half of a real save, a symbolic link, or a directory.
  QTest::newRow("empty") << QByteArray() << "file";
  QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n", 11) << "file";
  QTest::newRow("another version") << QByteArray("vantrel partida 99\n") << "file";
  // 10 << 20 is 10485760 bytes, all 'x'.
  QTest::newRow("10 MB") << QByteArray(10 << 20, 'x') << "file";
  QTest::newRow("truncated") << QByteArray() << "truncated";
  QTest::newRow("a link") << QByteArray() << "link";
  QTest::newRow("a directory") << QByteArray() << "directory";
}

void SavedTableTest::hostileSavesStartAnEmptyTable() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, kind);
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/vantrel.partida";
  if (kind == "file") {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
  } else if (kind == "truncated") {
    {
      Run played(folder.path(), 40);
      played.window().beginGame(kThreeDeals);
      played.playDeal();
    }
    // Halving a real save's size cuts it off partway through; the integer division rounds an odd
    // size down.
    fs::resize_file(path, fs::file_size(path) / 2);
  } else if (kind == "link") {
    // Nothing named elsewhere is created, so the link dangles.
    fs::create_symlink(folder.path().toStdString() + "/elsewhere", path);
  } else {
    fs::create_directory(path);
  }
  QElapsedTimer clock;
  clock.start();
  Run run(folder.path(), 41);
  // The new window must open within a second, even on the 10 MB file.
  QVERIFY(clock.elapsed() < 1000);
  QCOMPARE(run.state().phase, Phase::NoGame);
  QVERIFY(run.startLine()->isVisible());
  // No message box appears on the fake desktop, so the bad save is set aside without asking.
  QVERIFY(run.desktop.boxes.empty());
  // symlink_status looks at the path itself, so a leftover dangling link still counts as existing.
  // The save must be gone from its name and present under the .descartada suffix.
  QVERIFY(!fs::exists(fs::symlink_status(path)));
  QVERIFY(fs::exists(fs::symlink_status(path + ".descartada")));
}

QTEST_MAIN(SavedTableTest)
#include "saved_table_test.moc"
