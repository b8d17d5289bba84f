/*
 * Turns the four PREFERENCIAS keys into a Preferences value and back. Each key's text is looked up
 * by its position in a fixed table of the texts that key may hold. Loading reads all keys in one
 * read and writes nothing. Saving goes through UpdateSettings, which hands the current texts to a
 * callback under the file's lock and writes back only the entries the callback changed.
 */
#include "settings/preferences.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace vantrel {

namespace {

constexpr std::array<std::string_view, 4> kKeys{"NIVEL", "TECLADO", "TAMANO", "VELOCIDAD"};

// The texts each value is written as, in the enumerations' order.
constexpr std::array<std::string_view, 2> kLevels{"N", "D"};
constexpr std::array<std::string_view, 2> kKeyboard{"N", "S"};
constexpr std::array<std::string_view, 5> kSizes{"100", "125", "150", "200", "AJUSTAR"};
// Sized kSlowestPace + 1 so that a pace's number is its own index: "2" reads as pace 2.
constexpr std::array<std::string_view, kSlowestPace + 1> kPaces{"0", "1", "2", "3"};

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& texts,
                                   std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (texts[i] == text) return i;
  }
  return std::nullopt;
}

// Expects one text per entry of kKeys, in that order. Any text not found in its table, blank
// included, takes index 0, the default.
Preferences preferencesFrom(const std::vector<std::string>& values) {
  Preferences p;
  p.level = static_cast<OpponentLevel>(indexOf(kLevels, values[0]).value_or(0));
  // Only "S", index 1, reads as true; "N", blank or anything else reads as false.
  p.keyboard = indexOf(kKeyboard, values[1]).value_or(0) == 1;
  p.tableSize = static_cast<TableSize>(indexOf(kSizes, values[2]).value_or(0));
  p.pace = static_cast<int>(indexOf(kPaces, values[3]).value_or(0));
  return p;
}

std::vector<std::string> textsOf(const Preferences& p) {
  return {std::string(kLevels[static_cast<std::size_t>(p.level)]),
          std::string(kKeyboard[p.keyboard ? 1 : 0]),
          std::string(kSizes[static_cast<std::size_t>(p.tableSize)]),
          std::string(kPaces[static_cast<std::size_t>(p.pace)])};
}

}  // namespace

Preferences LoadPreferences(const ProgramPath& program) {
  return preferencesFrom(ReadSettings(program, kPreferencesSection, kKeys));
}

void SavePreferences(const ProgramPath& program, const Preferences& preferences) {
  Preferences wanted = preferences;
  // Clamped first because textsOf indexes kPaces by pace; an out-of-range pace is saved as 0.
  if (wanted.pace < 0 || wanted.pace > kSlowestPace) wanted.pace = 0;
  UpdateSettings(program, kPreferencesSection, kKeys, [&wanted](std::vector<std::string>& values) {
    // Compares normalized readings rather than raw texts. With no TAMANO key, values[2] is empty,
    // reads as index 0 and so as "100". Saving Percent100 then leaves the missing key unwritten.
    const std::vector<std::string> was = textsOf(preferencesFrom(values));
    const std::vector<std::string> now = textsOf(wanted);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (now[i] != was[i]) values[i] = now[i];
    }
  });
}

}  // namespace vantrel
