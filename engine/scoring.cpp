#include "engine/scoring.h"

#include <cstdlib>
#include <limits>

#include "engine/utf8_text.h"

namespace vantrel {

namespace {

std::string_view trimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

constexpr long long kIntMax = std::numeric_limits<int>::max();
constexpr long long kIntMin = std::numeric_limits<int>::min();

// The value of a text's leading number: blanks skipped, an optional sign, then digits.
// A number beyond the range of int is no number (nullopt).
std::optional<long long> leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text[i] < '0' || text[i] > '9') break;
    value = value * 10 + (text[i] - '0');
    if (value > kIntMax + 1) return std::nullopt;
  }
  value = negative ? -value : value;
  if (value > kIntMax || value < kIntMin) return std::nullopt;
  return value;
}

std::string signedText(int points) {
  std::string text = points > 0 ? "+" : "";
  text += std::to_string(points);
  return text;
}

}  // namespace

std::string dealLabel(int cards, DealType type) {
  std::string label =
      type == DealType::Normal ? std::to_string(cards) : std::string(1, letterOf(type));
  label.resize(kLabelWidth, ' ');
  return label;
}

std::string scoreColumn(std::string_view text) {
  if (utf8Length(text) >= static_cast<std::size_t>(kColumnWidth)) return std::string(text) + ' ';
  return utf8PadRight(text, kColumnWidth);
}

std::string headerLine(const PerSeat<std::string>& names) {
  std::string line(kLabelWidth, ' ');
  for (int seat = 1; seat <= kSeats; ++seat)
    line += scoreColumn(trimRight(names[static_cast<std::size_t>(seat)]));
  return line;
}

std::string firstDealLine(std::string_view label) {
  std::string line(label);
  for (int seat = 1; seat <= kSeats; ++seat) line += scoreColumn("0");
  return line;
}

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

ScoredLines scoreDealLines(const std::string& line, std::string_view nextLabel,
                           const PerSeat<int>& points) {
  ScoredLines out;
  out.entryLine = line.substr(0, kLabelWidth);
  out.entryLine.resize(kLabelWidth, ' ');
  out.totalsLine = std::string(nextLabel.substr(0, kLabelWidth));
  out.totalsLine.resize(kLabelWidth, ' ');
  const auto before = scoreColumns(line);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    const std::string& total = before[s - 1];
    const int newTotal = static_cast<int>(leadingNumber(total).value_or(0)) + points[s];
    out.entryLine += scoreColumn(total + signedText(points[s]));
    out.totalsLine += scoreColumn(std::to_string(newTotal));
    out.newTotals[s] = newTotal;
  }
  return out;
}

std::string rankingText(const PerSeat<std::string>& names, const PerSeat<int>& scores) {
  std::array<int, 4> score{};
  std::array<std::string, 4> name;
  for (std::size_t i = 0; i < 4; ++i) {
    score[i] = scores[i + 1];
    name[i] = names[i + 1];
  }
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
    if (k > 0 && score[k] == score[k - 1]) {
      text += std::string(7, ' ');
    } else {
      text += std::to_string(k + 1) + "º.- ";
    }
    text += name[k] + "\r";
  }
  return text;
}

std::array<std::string, 4> scoreColumns(const std::string& line) {
  std::array<std::string, 4> columns;
  if (utf8Length(line) <= static_cast<std::size_t>(kStandardLineLength)) {
    for (std::size_t p = 0; p < 4; ++p) {
      const std::size_t start = kLabelWidth + kColumnWidth * p;
      columns[p] = std::string(trimRight(utf8Slice(line, start, kColumnWidth)));
    }
    return columns;
  }
  std::size_t p = 0;
  std::size_t i = kLabelWidth;
  while (p < 4 && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) columns[p++] = line.substr(start, i - start);
  }
  return columns;
}

ScoreEntry ParseScoreEntry(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '+' && text[i] != '-') continue;
    const auto before = leadingNumber(text.substr(0, i));
    const auto after = leadingNumber(text.substr(i + 1));
    if (!before || !after) return {};
    const long long total = text[i] == '+' ? *before + *after : *before - *after;
    if (total > kIntMax || total < kIntMin) return {};
    return ScoreEntry{static_cast<double>(*before), static_cast<int>(total)};
  }
  return {};
}

std::vector<std::string> scoreSheetLines(const std::vector<std::string>& scoreLines) {
  std::vector<std::string> lines;
  for (const auto& line : scoreLines) {
    if (line.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace vantrel
