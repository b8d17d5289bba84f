// A saved game as any bytes: reading it never fails, what is read writes out as a save that
// reads back the same, and playing it through the engine either takes every input or says
// no (UBSan and ASan watch both).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "saved/saved_game.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<vantrel::SavedGame> saved = vantrel::parseSavedGame(text);
  if (!saved) return 0;
  check(size <= vantrel::kMaxSavedGameBytes);
  const std::string written = vantrel::savedGameText(*saved);
  const std::optional<vantrel::SavedGame> again = vantrel::parseSavedGame(written);
  check(again.has_value() && *again == *saved);
  check(vantrel::savedGameText(*again) == written);
  vantrel::replaysWhole(*saved);
  return 0;
}
