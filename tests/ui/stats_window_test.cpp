/*
 * Tests statsLines and the statistics window over a player record kept in a fresh temporary folder
 * for each test. init creates the folder and a ProgramPath into it before each test, and cleanup
 * deletes it afterwards, so no saved record carries over. Each test stores a record with
 * SavePlayerRecord, builds the window under an owner widget, checks its labels, accessible names
 * and confirmation box, and reads the file back with LoadPlayerRecord.
 */
#include "ui/stats_window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

using namespace vantrel;

class StatsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void linesOfARecord();
  void showsTheStoredRecord();
  void borrarAsksThenClears();

 private:
  // Created in init and deleted in cleanup; deleting it removes the test's files.
  QTemporaryDir* dir_ = nullptr;
  ProgramPath program_;
};

void StatsWindowTest::init() {
  dir_ = new QTemporaryDir;
  program_ = {dir_->path().toStdString() + "/", "vantrel"};
}

void StatsWindowTest::cleanup() {
  delete dir_;
}

// {3, 1, 40, 22, -5} gives "1 (33 %)" as 1 of 3 and "22 (55 %)" as 22 of 40; the empty record
// shows "0 (0 %)" and "—" for the best score.
void StatsWindowTest::linesOfARecord() {
  const struct {
    PlayerRecord record;
    QStringList values;
  } cases[] = {
      {{}, {"0", "0 (0 %)", "0", "0 (0 %)", "—"}},
      {{3, 1, 40, 22, -5}, {"3", "1 (33 %)", "40", "22 (55 %)", "-5"}},
      {{2, 2, 60, 60, 210}, {"2", "2 (100 %)", "60", "60 (100 %)", "210"}},
  };
  for (const auto& c : cases) {
    const auto lines = statsLines(c.record);
    for (int i = 0; i < 5; ++i) QCOMPARE(lines[i].value, c.values[i]);
  }
  QCOMPARE(statsLines({})[0].label, QStringLiteral("Partidas terminadas:"));
  QCOMPARE(statsLines({})[4].label, QStringLiteral("Mejor puntuación:"));
}

void StatsWindowTest::showsTheStoredRecord() {
  SavePlayerRecord(program_, {5, 2, 90, 45, 131});
  QWidget owner;
  StatsWindow window(program_, &owner);
  QCOMPARE(window.windowTitle(), QStringLiteral("Estadísticas"));
  QCOMPARE(window.findChild<QLabel*>("lblValor1")->text(), QStringLiteral("2 (40 %)"));
  QCOMPARE(window.findChild<QLabel*>("lblValor4")->text(), QStringLiteral("131"));
  QCOMPARE(window.findChild<QLabel*>("lblValor3")->accessibleName(),
           QStringLiteral("Rondas con lo pedido: 45 (50 %)"));
  QVERIFY(window.clearButton()->isEnabled());
}

void StatsWindowTest::borrarAsksThenClears() {
  const PlayerRecord stored{5, 2, 90, 45, 131};
  SavePlayerRecord(program_, stored);
  QWidget owner;
  StatsWindow window(program_, &owner);
  window.show();

  // "No" keeps everything.
  QTest::mouseClick(window.clearButton(), Qt::LeftButton);
  // The click leaves the confirmation reachable through confirmation(), so its buttons can be
  // found by object name and clicked.
  QVERIFY(window.confirmation() != nullptr);
  QCOMPARE(window.confirmation()->windowTitle(), QStringLiteral("Vantrel"));
  QTest::mouseClick(window.confirmation()->findChild<QPushButton*>("cmdNo"), Qt::LeftButton);
  QCOMPARE(LoadPlayerRecord(program_), stored);
  QCOMPARE(window.record(), stored);

  // "Sí" resets the file and the window.
  QTest::mouseClick(window.clearButton(), Qt::LeftButton);
  QTest::mouseClick(window.confirmation()->findChild<QPushButton*>("cmdSi"), Qt::LeftButton);
  // After "Sí" the file holds a default record, the first value reads "0", and Borrar is disabled,
  // unlike the enabled button shown with a stored record.
  QCOMPARE(LoadPlayerRecord(program_), PlayerRecord{});
  QCOMPARE(window.findChild<QLabel*>("lblValor0")->text(), QStringLiteral("0"));
  QVERIFY(!window.clearButton()->isEnabled());
}

QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
