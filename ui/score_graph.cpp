/*
 * Turns the score history into graph geometry: one slot per deal, and one segment per seat per
 * scored deal, all in the plot's twips.
 */
#include "ui/score_graph.h"

namespace vantrel {

ScoreGraph buildScoreGraph(const ScoreHistory& history, int maximo, int minimo, PlotRect plot) {
  ScoreGraph graph;
  const double range = static_cast<double>(maximo) - static_cast<double>(minimo);
  const bool scalable = range != 0;
  // For example, with top 120, height 2895, maximo 100 and minimo −50, the range is 150 and zeroY
  // = 120 + 2895·100/150 = 2050.
  graph.zeroY = scalable ? plot.top + plot.height * maximo / range : plot.top + plot.height / 2;

  const int deals = history.deals;
  if (deals <= 0) return graph;

  // Every deal gets an equal share of the width, scored or not.
  const double slot = plot.width / deals;
  graph.gridX.reserve(static_cast<std::size_t>(deals));
  graph.segments.resize(static_cast<std::size_t>(deals));
  PerSeat<int> totals{};
  for (int i = 1; i <= deals; ++i) {
    const double right = plot.left + slot * i;
    graph.gridX.push_back(right);
    const auto scored = static_cast<std::size_t>(i - 1);
    // The grid line is still added for unscored deals, or when nothing can be scaled, but those
    // slots keep no segment.
    if (!scalable || scored >= history.points.size()) continue;
    for (const Seat seat : kAllSeats) {
      const int before = totals[seat];
      totals[seat] += history.points[scored][seat];
      // Each segment runs from the slot's left edge at the total before the deal to its right edge
      // at the total after it.
      graph.segments[scored][seat] =
          Segment{right - slot, graph.zeroY - plot.height * before / range, right,
                  graph.zeroY - plot.height * totals[seat] / range};
    }
  }
  return graph;
}

}  // namespace vantrel
