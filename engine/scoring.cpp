/*
 * Builds the text of the score sheet and of the final ranking, and scores a deal. Each sheet line
 * is a fixed-width label followed by one column per seat. writeDealLines fills a scored deal's
 * entry line with each seat's score before the deal and its change. It also fills the totals line,
 * under the next deal's label, with the new scores.
 */
#include "engine/scoring.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "engine/utf8_text.h"

namespace vantrel {

namespace {

constexpr auto kLabel = static_cast<std::size_t>(kLabelWidth);
constexpr auto kColumn = static_cast<std::size_t>(kColumnWidth);

// Empty or all-space text gives an empty view, since find_last_not_of then returns npos.
std::string_view trimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

std::string dealLabel(int cards, DealType type) {
  // A normal deal is labelled by its card count and any other by its type's letter, then padded or
  // cut to the label width.
  std::string label =
      type == DealType::Normal ? std::to_string(cards) : std::string(1, letterOf(type));
  label.resize(kLabelWidth, ' ');
  return label;
}

std::string scoreColumn(std::string_view text) {
  // Text as wide as the column or wider keeps its length and gets one separating space instead of
  // padding.
  if (utf8Length(text) >= static_cast<std::size_t>(kColumnWidth)) return std::string(text) + ' ';
  return utf8PadRight(text, kColumnWidth);
}

std::string headerLine(const PerSeat<std::string>& names) {
  std::string line(kLabelWidth, ' ');
  for (const Seat seat : kAllSeats) line += scoreColumn(trimRight(names[seat]));
  return line;
}

std::string firstDealLine(std::string_view label) {
  std::string line(label);
  for (int column = 0; column < kSeats; ++column) line += scoreColumn("0");
  return line;
}

// Making the bid exactly pays 10 plus 5 a trick, so a bid of 3 made gives 25. Missing costs 5 a
// trick either way, or 10 a trick short with deMenosDoble: bid 3 and take 1 gives -20, take 5
// gives -10. An oros trump then doubles either.
int dealPoints(int bid, int tricks, Suit trumpSuit, const RuleOptions& options) {
  int points = 0;
  if (tricks == bid) {
    points = 10 + 5 * bid;
  } else {
    const int off = bid - tricks;
    points = (options.deMenosDoble && off > 0 ? -10 : -5) * std::abs(off);
  }
  if (options.orosDoble && trumpSuit == Suit::Oros) points *= 2;
  return points;
}

ScoredLines scoreDealLines(std::string_view label, std::string_view nextLabel,
                           const PerSeat<int>& before, const PerSeat<int>& points) {
  ScoredLines out{std::string(label), {}};
  writeDealLines(out.entryLine, out.totalsLine, nextLabel, before, points);
  return out;
}

void writeDealLines(std::string& entryLine, std::string& totalsLine, std::string_view nextLabel,
                    const PerSeat<int>& before, const PerSeat<int>& points) {
  using Label = std::array<char, kLabel>;
  const auto labelOf = [](std::string_view line) {
    Label label{};
    label.fill(' ');
    std::copy_n(line.begin(), std::min(line.size(), kLabel), label.begin());
    return label;
  };
  // Each line is made whole, then assigned: an int and its sign take at most 11
  // characters, so a column 23 at most.
  constexpr std::size_t kMostLine = kLabel + kSeats * 24;
  std::array<char, kMostLine> entryText{};
  std::array<char, kMostLine> totalsText{};
  const Label label = labelOf(entryLine);
  const Label next = labelOf(nextLabel);
  char* e = std::copy(label.begin(), label.end(), entryText.data());
  char* t = std::copy(next.begin(), next.end(), totalsText.data());
  // scoreColumn of a text of ASCII digits and signs: padded to its width, or one space after.
  const auto pad = [](char* column, char* end) {
    const auto size = static_cast<std::size_t>(end - column);
    const std::size_t spaces = size < kColumn ? kColumn - size : 1;
    return std::fill_n(end, spaces, ' ');
  };
  for (const Seat seat : kAllSeats) {
    // The points with their sign, "+" for a gain.
    std::array<char, 12> change{'+'};
    // A positive change is written one place in, keeping the leading '+'; a negative one writes
    // its own '-', and zero overwrites the '+' as a bare "0".
    char* changeEnd = std::to_chars(change.data() + (points[seat] > 0 ? 1 : 0),
                                    change.data() + change.size(), points[seat])
                          .ptr;
    char* column = e;
    // The entry column holds the score before and the change run together: 40 and -10 read
    // "40-10".
    e = std::to_chars(e, entryText.data() + kMostLine, before[seat]).ptr;
    e = pad(column, std::copy(change.data(), changeEnd, e));
    column = t;
    t = pad(column,
            std::to_chars(t, totalsText.data() + kMostLine, before[seat] + points[seat]).ptr);
  }
  entryLine.assign(entryText.data(), e);
  totalsLine.assign(totalsText.data(), t);
}

std::string rankingText(const PerSeat<std::string>& names, const PerSeat<int>& scores) {
  std::array<int, 4> score{};
  std::array<std::string, 4> name;
  std::copy(scores.begin(), scores.end(), score.begin());
  std::copy(names.begin(), names.end(), name.begin());
  for (std::size_t j = 0; j < 3; ++j) {
    for (std::size_t k = j + 1; k < 4; ++k) {
      if (score[j] < score[k]) {
        std::swap(score[j], score[k]);
        std::swap(name[j], name[k]);
      }
    }
  }
  std::string text = "Fin de partida. Clasificación final:\r\r";
  for (std::size_t k = 0; k < 4; ++k) {
    text += std::string(11, ' ');
    // A score tied with the one above gets blank space in place of a place number, so ties share
    // the higher place.
    if (k > 0 && score[k] == score[k - 1]) {
      text += std::string(7, ' ');
    } else {
      text += std::to_string(k + 1) + "º.- ";
    }
    text += name[k] + "\r";
  }
  return text;
}

bool hasScores(const GameProgress& game) {
  return !game.pointsByDeal.empty();
}

bool gameFinished(const GameState& state) {
  return state.phase == Phase::GameOver;
}

TotalsRange totalsRange(const GameProgress& game) {
  TotalsRange range;
  // Totals run deal by deal, so the range covers every running total and not only the final ones;
  // with no deals it keeps TotalsRange's defaults.
  PerSeat<int> totals{};
  for (const PerSeat<int>& points : game.pointsByDeal) {
    for (const Seat seat : kAllSeats) {
      totals[seat] += points[seat];
      range.highest = std::max(range.highest, totals[seat]);
      range.lowest = std::min(range.lowest, totals[seat]);
    }
  }
  return range;
}

std::vector<std::string> scoreSheetLines(const std::vector<std::string>& scoreLines) {
  std::vector<std::string> lines;
  for (const auto& line : scoreLines) {
    // The first empty line ends the sheet, even if later lines hold text.
    if (line.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace vantrel
