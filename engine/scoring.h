#pragma once
// The points of a deal and the text of the score sheet, as pure functions.
//
// A score-sheet line is a 3-character label and four player columns of 9 characters,
// left-aligned and padded with spaces; characters, not bytes, since names are UTF-8. Scores are
// int, so no total wraps around; a column text of 9 or more characters (only with absurd totals) is
// followed by exactly one space instead, so that neighbouring columns are never merged or cut.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "engine/options.h"

namespace vantrel {

inline constexpr int kLabelWidth = 3;
inline constexpr int kColumnWidth = 9;
// The length of a line whose four columns all fit their width.
inline constexpr int kStandardLineLength = kLabelWidth + 4 * kColumnWidth;

// "1  " .. "9  " and "10 " for normal deals, the letter and two spaces otherwise.
std::string dealLabel(int cards, DealType type);
// One column: the text padded to 9, or followed by one space when it does not fit.
std::string scoreColumn(std::string_view text);
// Line 0: three spaces and each name, trailing blanks removed, as a column.
std::string headerLine(const PerSeat<std::string>& names);
// Line 1 when the first deal starts: the label and the four starting totals 0.
std::string firstDealLine(std::string_view label);

// Points of one seat for a deal: 10 + 5 x bid when met, -5 per trick off (-10 per trick
// short with DEMENOSDOBLE), all doubled with OROSDOBLE when Oros is trump.
int dealPoints(int bid, int tricks, Suit trumpSuit, const RuleOptions& options);

struct ScoredLines {
  std::string entryLine;   // the deal's line: each old total followed by the signed points
  std::string totalsLine;  // the next line: its label and the new totals
  PerSeat<int> newTotals{};
};
// `line` holds the totals before the deal; `nextLabel` labels the next line ("   " after
// the last deal); `points` by seat 1..4.
ScoredLines scoreDealLines(const std::string& line, std::string_view nextLabel,
                           const PerSeat<int>& points);

// The final ranking message, lines ended by "\r"; tied players after the first show no
// place number.
std::string rankingText(const PerSeat<std::string>& names, const PerSeat<int>& scores);

// For the score sheet. The four player column texts of a line, trailing spaces removed:
// the fixed columns at characters 4 + 9 x (p - 1) when the line is at most 39 characters
// long (empty when the line is shorter), otherwise the part after the 3-character label
// split at runs of spaces.
std::array<std::string, 4> scoreColumns(const std::string& line);

// Marks a column that holds no deal entry (a bare total, or nothing).
inline constexpr double kNoScoreEntry = 1000000.0;
struct ScoreEntry {
  double prevTotal = kNoScoreEntry;  // the total before the deal
  std::optional<int> newTotal;       // the total after it; nullopt with the marker
};
// Reads a deal entry such as "0+15", "-15-10" or "-15+20": the first "+" or "-" from the
// second character on separates the old total from the points. Without one (a bare total
// such as "15" or "-5", or an empty text), or when a number or the new total lies beyond
// the range of int, the result is the marker.
ScoreEntry ParseScoreEntry(std::string_view text);

// The lines the score sheet lists: from line 0 on, up to the first empty line.
std::vector<std::string> scoreSheetLines(const std::vector<std::string>& scoreLines);

}  // namespace vantrel
