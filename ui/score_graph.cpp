#include "ui/score_graph.h"

#include "engine/scoring.h"

namespace vantrel {

ScoreGraph buildScoreGraph(const std::vector<std::string>& lines, int maximo, int minimo,
                           bool finished, PlotRect plot) {
  ScoreGraph graph;
  const double range = static_cast<double>(maximo) - static_cast<double>(minimo);
  const bool scalable = range != 0;
  graph.zeroY = scalable ? plot.top + plot.height * maximo / range : plot.top + plot.height / 2;

  // The header is not a deal, nor is the final totals line once the game is over.
  int deals = static_cast<int>(lines.size()) - 1;
  if (finished) --deals;
  if (deals <= 0) return graph;

  const double slot = plot.width / deals;
  graph.gridX.reserve(static_cast<std::size_t>(deals));
  graph.segments.resize(static_cast<std::size_t>(deals));
  for (int i = 1; i <= deals; ++i) {
    const double right = plot.left + slot * i;
    graph.gridX.push_back(right);
    if (!scalable) continue;
    const auto columns = scoreColumns(lines[static_cast<std::size_t>(i)]);
    for (std::size_t p = 0; p < 4; ++p) {
      if (columns[p].empty()) continue;
      const ScoreEntry entry = ParseScoreEntry(columns[p]);
      if (!entry.newTotal) continue;
      graph.segments[static_cast<std::size_t>(i - 1)][p] =
          Segment{right - slot, graph.zeroY - plot.height * entry.prevTotal / range, right,
                  graph.zeroY - plot.height * *entry.newTotal / range};
    }
  }
  return graph;
}

}  // namespace vantrel
