// A score-sheet line as any bytes: splitting it into columns and reading each column's
// entry is defined for every input (UBSan watches the arithmetic), and an entry that is
// read holds whole numbers within int.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/scoring.h"
#include "engine/utf8_text.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkEntry(const vantrel::ScoreEntry& entry) {
  if (!entry.newTotal) {
    check(entry.prevTotal == vantrel::kNoScoreEntry);
    return;
  }
  check(std::trunc(entry.prevTotal) == entry.prevTotal);
  check(entry.prevTotal >= std::numeric_limits<int>::min() &&
        entry.prevTotal <= std::numeric_limits<int>::max());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  for (const std::string& column : vantrel::scoreColumns(line)) {
    check(column.size() <= line.size());
    checkEntry(vantrel::ParseScoreEntry(column));
  }
  checkEntry(vantrel::ParseScoreEntry(line));
  // A column is never narrower than its width, nor merged with the next.
  const std::string column = vantrel::scoreColumn(line);
  const std::size_t length = vantrel::utf8Length(line);
  const std::size_t width = vantrel::utf8Length(column);
  check(length >= 9 ? width == length + 1 && column.back() == ' ' : width == 9);
  return 0;
}
