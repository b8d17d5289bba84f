#pragma once
// The score sheet's graph as geometry, without widgets: where the grid lines, the zero
// line and each player's segments go, in twips of the score sheet's client area.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"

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
  // Per deal slot (index 0 is deal 1), per seat.
  std::vector<PerSeat<std::optional<Segment>>> segments;
};

// The plotting area shpDatos and the grid lines' fixed ends.
inline constexpr PlotRect kPlotArea{120, 120, 4815, 2895};
inline constexpr double kGridTop = 120;
inline constexpr double kGridBottom = 3000;
inline constexpr double kZeroLineLeft = 120;
inline constexpr double kZeroLineRight = 4920;

// What the graph is drawn from: the game's number of deals and the points of each deal
// scored so far, by seat, in order.
struct ScoreHistory {
  int deals = 0;
  std::vector<PerSeat<int>> points;
};

// Every deal of the game gets a slot; a scored deal gets a segment per player from the
// total before to the total after, scaled so that `maximo` lies on the top edge and
// `minimo` on the bottom. When the two are equal nothing can be scaled: the zero line
// goes through the middle and no segment is drawn.
ScoreGraph buildScoreGraph(const ScoreHistory& history, int maximo, int minimo,
                           PlotRect plot = kPlotArea);

}  // namespace vantrel
