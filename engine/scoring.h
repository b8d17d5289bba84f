#pragma once
// The points of a deal and the text of the score sheet, as pure functions.
//
// A score-sheet line is a 3-character label and four player columns of 9 characters,
// left-aligned and padded with spaces; characters, not bytes, since names are UTF-8. Scores are
// int, so no total wraps around; a column text of 9 or more characters (only with absurd totals) is
// followed by exactly one space instead, so that neighbouring columns are never merged or cut.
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
};
// `label` labels the deal's line, `nextLabel` the next one ("   " after the last deal);
// `before` holds the totals before the deal and `points` its points, by seat 1..4.
ScoredLines scoreDealLines(std::string_view label, std::string_view nextLabel,
                           const PerSeat<int>& before, const PerSeat<int>& points);

// The final ranking message, lines ended by "\r"; tied players after the first show no
// place number.
std::string rankingText(const PerSeat<std::string>& names, const PerSeat<int>& scores);

// A deal of the game is scored: the score sheet has something to show.
bool hasScores(const GameProgress& game);
// The last deal is scored and closed.
bool gameFinished(const GameState& state);
// The highest and lowest total any seat has reached in the game, 0 included: the range
// the graph spans.
struct TotalsRange {
  int highest = 0;
  int lowest = 0;
};
TotalsRange totalsRange(const GameProgress& game);

// The lines the score sheet lists: from line 0 on, up to the first empty line.
std::vector<std::string> scoreSheetLines(const std::vector<std::string>& scoreLines);

}  // namespace vantrel
