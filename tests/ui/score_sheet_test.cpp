/*
 * Tests the score sheet. buildScoreGraph takes a ScoreHistory (a deal count and each deal's
 * points) and the highest and lowest totals, and builds a zero line, one grid x per deal slot and
 * an optional segment per slot and seat. frmPuntos shows either that graph or the sheet's text
 * lines. The graph tests trace coordinates to exact values and check them against the totals that
 * the score line reader parses from the text lines. The window tests check the layout, that
 * switching views reuses the one built graph, and that Escape rejects the dialog.
 */
#include "ui/score_sheet.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "engine/scoring.h"
#include "ui/score_graph.h"
#include "ui/score_line_reader.h"
#include "ui/twips.h"

using namespace vantrel;

namespace {

// Two one-card deals: +15 -5 +10 -5, then -5 +15 +10 -5; the game is over.
const std::vector<std::string> kTwoDeals{
    "   Jugador  Disgusto Gusto    Susto    ",
    "1  0+15     0-5      0+10     0-5      ",
    "1  15-5     -5+15    10+10    -5-5     ",
    "   10       10       20       -10      ",
};

// Twelve deals, three of them scored.
std::vector<std::string> threeOfTwelve() {
  // A header, three scored deal lines whose entries read as the total before and then the points,
  // a line of bare totals, and then lines for the later deals.
  std::vector<std::string> lines{
      "   Jugador  Disgusto Gusto    Susto    ", "1  0+15     0-5      0+10     0-5      ",
      "1  15+15    -5-5     10-5     -5+10    ", "1  30-10    -10+15   5+10     5-5      ",
      "1  20       5        15       0        ",
  };
  // Deals 5 to 12 each add a line holding only its label.
  for (int d = 5; d <= 12; ++d) lines.push_back("2  ");
  return lines;
}

// The points of the same games, as the game keeps them.
const ScoreHistory kTwoDealPoints{2, {{15, -5, 10, -5}, {-5, 15, 10, -5}}};
// Running totals of these points reach 30 at most (Jugador: 15, 30, 20) and -10 at least
// (Disgusto: -5, -10, 5), the bounds the graph test passes.
const ScoreHistory kThreeOfTwelvePoints{12,
                                        {{15, -5, 10, -5}, {15, -5, -5, 10}, {-10, 15, 10, -5}}};

ScoreSheetData sheetData(std::vector<std::string> lines, int maximo, int minimo, bool finished,
                         ScoreHistory history) {
  // maximo and minimo are passed through as given. The tests use the bounds of the running totals,
  // which for kTwoDeals are 20 (Gusto) and -10 (Susto).
  return ScoreSheetData{
      std::move(lines),  maximo, minimo, finished, {"Jugador", "Disgusto", "Gusto", "Susto"},
      std::move(history)};
}

}  // namespace

class ScoreSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void segmentsOfASmallGame_data();
  void segmentsOfASmallGame();
  void unplayedDealsHaveOnlyTheirGridLine();
  void finalTotalsLineDrawsNothing();
  void flatScoresDrawTheZeroLineInTheMiddle();
  void windowLayout();
  void textAndGraphSwitchWithoutRebuilding();
  void escapeCloses_data();
  void escapeCloses();
};

void ScoreSheetTest::segmentsOfASmallGame_data() {
  QTest::addColumn<int>("slot");
  QTest::addColumn<int>("player");
  QTest::addColumn<double>("y1");
  QTest::addColumn<double>("y2");
  // Range 30 over 2895 twips, zero at 120 + 2895 x 20 / 30 = 2050: 96.5 twips a point.
  QTest::newRow("deal 1, Jugador 0 to 15") << 0 << 0 << 2050.0 << 602.5;
  // Each y is zeroY minus total x 96.5. So -5 gives 2050 + 482.5 = 2532.5, and 20 gives 2050 -
  // 1930 = 120, the top of the area.
  QTest::newRow("deal 1, Disgusto 0 to -5") << 0 << 1 << 2050.0 << 2532.5;
  QTest::newRow("deal 1, Gusto 0 to 10") << 0 << 2 << 2050.0 << 1085.0;
  QTest::newRow("deal 2, Jugador 15 to 10") << 1 << 0 << 602.5 << 1085.0;
  QTest::newRow("deal 2, Disgusto -5 to 10") << 1 << 1 << 2532.5 << 1085.0;
  QTest::newRow("deal 2, Gusto 10 to 20, the top edge") << 1 << 2 << 1085.0 << 120.0;
  QTest::newRow("deal 2, Susto -5 to -10, the bottom edge") << 1 << 3 << 2532.5 << 3015.0;
}

void ScoreSheetTest::segmentsOfASmallGame() {
  QFETCH(int, slot);
  QFETCH(int, player);
  QFETCH(double, y1);
  QFETCH(double, y2);
  const ScoreGraph graph = buildScoreGraph(kTwoDealPoints, 20, -10);
  QCOMPARE(graph.zeroY, 2050.0);
  // Slots share 4815 twips of width starting at x = 120. With two deals each slot is 2407.5 wide,
  // so the grid lines fall at 2527.5 and 4935.
  QCOMPARE(graph.gridX, (std::vector<double>{2527.5, 4935.0}));
  const auto& s =
      graph.segments[static_cast<std::size_t>(slot)][kAllSeats[static_cast<std::size_t>(player)]];
  QVERIFY(s.has_value());
  // Slot 0 starts at the left edge, 120, and each later slot starts on the previous slot's grid
  // line.
  QCOMPARE(s->x1, slot == 0 ? 120.0 : 2527.5);
  QCOMPARE(s->x2, slot == 0 ? 2527.5 : 4935.0);
  QCOMPARE(s->y1, y1);
  QCOMPARE(s->y2, y2);
}

void ScoreSheetTest::unplayedDealsHaveOnlyTheirGridLine() {
  const ScoreGraph graph = buildScoreGraph(kThreeOfTwelvePoints, 30, -10);
  // Twelve deals give twelve grid lines, 4815 / 12 = 401.25 apart, ending at the same right edge
  // as two deals do.
  QCOMPARE(graph.gridX.size(), std::size_t{12});
  QCOMPARE(graph.gridX.back(), 120.0 + 4815.0);
  for (std::size_t slot = 0; slot < 12; ++slot) {
    for (const Seat seat : kAllSeats) {
      // Only the three scored deals have segments; the nine unplayed slots get just their grid
      // line.
      QCOMPARE(graph.segments[slot][seat].has_value(), slot < 3);
    }
  }
  // Consecutive segments of a player meet.
  for (const Seat seat : kAllSeats) {
    QCOMPARE(graph.segments[1][seat]->x1, graph.segments[0][seat]->x2);
    QCOMPARE(graph.segments[1][seat]->y1, graph.segments[0][seat]->y2);
  }
  // The points tell the same totals as the sheet's lines.
  const auto lines = threeOfTwelve();
  // The range here is 40, from -10 to 30, so one point is 2895 / 40 = 72.375 twips. By the same
  // rule as above, zeroY is 120 + 2895 x 30 / 40 = 2291.25.
  const auto yOf = [&graph](double total) { return graph.zeroY - 2895.0 * total / 40.0; };
  for (std::size_t slot = 0; slot < 3; ++slot) {
    // Line slot + 1 skips the header. An entry such as "15+15" reads as 15 before and 30 after,
    // and these must be the segment's two ends.
    const auto columns = testing::sheetColumns(lines[slot + 1]);
    for (const Seat seat : kAllSeats) {
      const auto entry = testing::sheetEntry(columns[seatIndex(seat)]);
      QVERIFY(entry.has_value());
      QCOMPARE(graph.segments[slot][seat]->y1, yOf(entry->before));
      QCOMPARE(graph.segments[slot][seat]->y2, yOf(entry->after));
    }
  }
}

void ScoreSheetTest::finalTotalsLineDrawsNothing() {
  // Over, the two deals are the two slots; with a third deal still to come, the same
  // points leave its slot empty.
  QCOMPARE(buildScoreGraph(kTwoDealPoints, 20, -10).gridX.size(), std::size_t{2});
  // The same points with a deal count of 3: the count, not the points, sets the number of slots.
  const ScoreGraph running = buildScoreGraph({3, kTwoDealPoints.points}, 20, -10);
  QCOMPARE(running.gridX.size(), std::size_t{3});
  // Slot 2 has no points, so no seat draws anything there.
  for (const auto& segment : running.segments[2]) QVERIFY(!segment.has_value());
}

void ScoreSheetTest::flatScoresDrawTheZeroLineInTheMiddle() {
  const ScoreGraph graph = buildScoreGraph({2, {}}, 0, 0);  // nothing scored yet
  // With no range, the zero line sits halfway down the 2895 twips, at 1567.5.
  QCOMPARE(graph.zeroY, 120.0 + 2895.0 / 2);
  QCOMPARE(graph.gridX.size(), std::size_t{2});
  for (const auto& slot : graph.segments) {
    for (const auto& segment : slot) QVERIFY(!segment.has_value());
  }
  // Entries that would need scaling are not drawn either.
  const ScoreGraph flat = buildScoreGraph(kTwoDealPoints, 0, 0);
  // Equal bounds give no scale, yet zeroY must still be a finite number, and no segment is drawn.
  QVERIFY(std::isfinite(flat.zeroY));
  for (const auto& slot : flat.segments) {
    for (const auto& segment : slot) QVERIFY(!segment.has_value());
  }
  // A deal count of 0 gives no slots and no grid lines.
  QVERIFY(buildScoreGraph({0, {}}, 0, 0).gridX.empty());
}

void ScoreSheetTest::windowLayout() {
  QWidget owner;
  frmPuntos sheet(sheetData(kTwoDeals, 20, -10, true, kTwoDealPoints), &owner);
  sheet.show();
  QCOMPARE(sheet.windowTitle(), QStringLiteral("Puntuación"));
  QCOMPARE(sheet.size(), pxSize(5160, 3840));
  QVERIFY(!sheet.windowIcon().isNull());

  auto* list = sheet.findChild<QListWidget*>("lstDatos");
  QCOMPARE(list->geometry(), pxRect(120, 120, 4935, 2985));
  QCOMPARE(list->font().family(), QStringLiteral("DejaVu Sans Mono"));
  QCOMPARE(list->font().pointSize(), 9);
  // The header, two deal lines and the totals line make four items; the last is shown exactly as
  // given.
  QCOMPARE(list->count(), 4);
  QCOMPARE(list->item(3)->text(), QString::fromStdString(kTwoDeals[3]));

  // The graph area starts at the list's top-left corner, the 120, 120 origin that the graph
  // coordinates use.
  QCOMPARE(sheet.findChild<QWidget*>("shpDatos")->pos(), pxPoint(120, 120));
  const struct {
    int left, top;
    QColor colour;
    const char* name;
  } names[] = {{240, 3240, {0, 255, 0}, "Jugador"},
               {1080, 3480, {255, 255, 0}, "Disgusto"},
               {240, 3480, {255, 0, 0}, "Gusto"},
               {1080, 3240, {0, 255, 255}, "Susto"}};
  // lblNombre0 to lblNombre3 each show a player's name in its own colour on black, two to a row
  // below the graph.
  for (int k = 0; k < 4; ++k) {
    auto* label = sheet.findChild<QLabel*>(QStringLiteral("lblNombre%1").arg(k));
    QCOMPARE(label->geometry(), pxRect(names[k].left, names[k].top, 855, 255));
    QCOMPARE(label->palette().color(QPalette::WindowText), names[k].colour);
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(label->text(), QString::fromLatin1(names[k].name));
  }
  auto* texto = sheet.findChild<QRadioButton*>("optTipo0");
  auto* grafico = sheet.findChild<QRadioButton*>("optTipo1");
  QCOMPARE(texto->text(), QStringLiteral("Texto"));
  QCOMPARE(grafico->text(), QStringLiteral("Gráfico"));
  QCOMPARE(texto->geometry(), pxRect(2880, 3240, 975, 495));
  QCOMPARE(grafico->geometry(), pxRect(3960, 3240, 975, 495));
}

void ScoreSheetTest::textAndGraphSwitchWithoutRebuilding() {
  QWidget owner;
  frmPuntos sheet(sheetData(kTwoDeals, 20, -10, true, kTwoDealPoints), &owner);
  sheet.show();
  auto* list = sheet.findChild<QListWidget*>("lstDatos");
  auto* texto = sheet.findChild<QRadioButton*>("optTipo0");
  auto* grafico = sheet.findChild<QRadioButton*>("optTipo1");
  // The graph view is the one shown first, with the list hidden.
  QVERIFY(grafico->isChecked());
  QVERIFY(!list->isVisible());
  // graphBuilds counts how often the graph was computed; showing the sheet the first time builds
  // it once.
  const int builds = sheet.graphBuilds();
  QCOMPARE(builds, 1);
  const ScoreGraph before = sheet.graph();

  QTest::mouseClick(texto, Qt::LeftButton);
  QVERIFY(list->isVisible());
  QTest::mouseClick(grafico, Qt::LeftButton);
  QVERIFY(!list->isVisible());
  // Switching to text and back reuses the stored graph: there is no new build, and the segments
  // and grid lines are identical.
  QCOMPARE(sheet.graphBuilds(), builds);
  QCOMPARE(sheet.graph().segments, before.segments);
  QCOMPARE(sheet.graph().gridX, before.gridX);
}

void ScoreSheetTest::escapeCloses_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("the list") << QStringLiteral("lstDatos");
  QTest::newRow("an option") << QStringLiteral("optTipo1");
}

void ScoreSheetTest::escapeCloses() {
  QFETCH(QString, focus);
  QWidget owner;
  frmPuntos sheet(sheetData(kTwoDeals, 20, -10, true, kTwoDealPoints), &owner);
  QTimer::singleShot(0, &sheet, [&] {
    // Runs once exec has started the dialog's own event loop. Texto is clicked first so the list
    // is visible and can take focus before Escape is sent.
    QTest::mouseClick(sheet.findChild<QRadioButton*>("optTipo0"), Qt::LeftButton);
    QWidget* target = sheet.findChild<QWidget*>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
  });
  QTimer failsafe;
  failsafe.setSingleShot(true);
  // If Escape fails to close the sheet, this ends exec after five seconds with 42, which fails the
  // comparison instead of hanging the test.
  QObject::connect(&failsafe, &QTimer::timeout, &sheet, [&] { sheet.done(42); });
  failsafe.start(5000);
  // Escape must reject the dialog whether the list or an option button has focus.
  QCOMPARE(sheet.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(ScoreSheetTest)
#include "score_sheet_test.moc"
