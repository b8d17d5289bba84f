#pragma once
// Reads a score sheet's lines back, so a test can check them against the points. The
// program itself never parses them: it keeps the points typed.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::testing {

// The four player columns of a line: its words after the 3-character label.
inline std::array<std::string, 4> sheetColumns(std::string_view line) {
  std::array<std::string, 4> columns;
  std::size_t p = 0;
  std::size_t i = 3;
  while (p < 4 && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) columns[p++] = std::string(line.substr(start, i - start));
  }
  return columns;
}

// A deal entry such as "0+15" or "-15-10": the total before and after; none for a bare
// total.
struct SheetEntry {
  int before = 0;
  int after = 0;
};
inline std::optional<SheetEntry> sheetEntry(const std::string& text) {
  const std::size_t sign = text.find_first_of("+-", 1);
  if (sign == std::string::npos) return std::nullopt;
  const int before = std::stoi(text.substr(0, sign));
  const int points = std::stoi(text.substr(sign));
  return SheetEntry{before, before + points};
}

}  // namespace vantrel::testing
