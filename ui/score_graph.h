#pragma once
// The score sheet's graph as geometry, without widgets: where the grid lines, the zero
// line and each player's segments go, in twips of the score sheet's client area.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

struct PlotRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct Segment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct ScoreGraph {
  double zeroY = 0;           // Line6, across the plotting area
  std::vector<double> gridX;  // one per deal slot, at the slot's right end
  // Per deal slot (index 0 is deal 1), per player 1..4 (index 0 is player 1).
  std::vector<std::array<std::optional<Segment>, 4>> segments;
};

// The plotting area shpDatos and the grid lines' fixed ends.
inline constexpr PlotRect kPlotArea{120, 120, 4815, 2895};
inline constexpr double kGridTop = 120;
inline constexpr double kGridBottom = 3000;
inline constexpr double kZeroLineLeft = 120;
inline constexpr double kZeroLineRight = 4920;

// `lines` are the listed score-sheet lines (header first). Every deal of the game gets a
// slot; a player's column that holds a deal entry gets a segment from the total before
// to the total after, scaled so that `maximo` lies on the top edge and `minimo` on the
// bottom. When the two are equal nothing can be scaled: the zero line goes through the
// middle and no segment is drawn.
ScoreGraph buildScoreGraph(const std::vector<std::string>& lines, int maximo, int minimo,
                           bool finished, PlotRect plot = kPlotArea);

}  // namespace vantrel
