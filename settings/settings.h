#pragma once
// The user's choices kept between runs, in <base name>.ini beside the program (in the
// player's settings folder when the program runs installed), section OPCIONES. Nothing is
// cached and no file is held open: every operation reads the file once, anew, and writes it
// at most once, whole (see settings/ini_text.h for what is kept).
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/options.h"
#include "platform/program_path.h"

namespace vantrel {

inline constexpr std::string_view kSettingsSection = "OPCIONES";
// The longest value a read returns, in characters.
inline constexpr std::size_t kMaxSettingLength = 255;
inline constexpr std::size_t kCustomEntries = 9;
// A larger file is no settings file of ours: it is neither read nor written, and no write
// makes one.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// The values the table and the set-up dialog share for the whole run.
struct SettingsValues {
  OptionValues gstrOpciones;                            // OROSDOBLE .. FALLOTRIUNFO, "S"/"N"
  std::array<std::string, 4> gstrNombres;               // seats 1..4
  std::array<std::string, kCustomEntries> gstrJugadas;  // custom list, JUGADA1..9
  int mintPartida = 0;                                  // TIPO, 0..3
};

// <settings folder><base name>.ini; the folder already ends in its separator.
std::string settingsFilePath(const ProgramPath& program);

// The stored value, cut to kMaxSettingLength characters; when it is empty and the
// default is not blank, the default is written back and returned.
std::string ReadSetting(const ProgramPath& program, std::string_view section, std::string_view key,
                        std::string_view defaultValue);

// Creates the file and the section when needed; a failed write goes unnoticed. The value
// ends at its first line break or NUL.
void WriteSetting(const ProgramPath& program, std::string_view section, std::string_view key,
                  std::string_view value);

// Several keys of one section in one read, each as ReadSetting with a blank default: an
// empty value is returned as it is, and nothing is written.
std::vector<std::string> ReadSettings(const ProgramPath& program, std::string_view section,
                                      std::span<const std::string_view> keys);

struct SettingEntry {
  std::string_view key;
  std::string value;
};
// Several keys of one section in one write.
void WriteSettings(const ProgramPath& program, std::string_view section,
                   std::span<const SettingEntry> entries);

// Several keys of one section read, changed by `change` and written back, all under the
// file's lock: a copy of the program writing at the same moment neither loses this change
// nor has its own lost. A key is written only when its value changed (an empty one too).
void UpdateSettings(const ProgramPath& program, std::string_view section,
                    std::span<const std::string_view> keys,
                    const std::function<void(std::vector<std::string>&)>& change);

// Reads the eighteen keys with their defaults in one read; the first start creates the
// file, and the missing defaults are written back together.
SettingsValues LoadSettings(const ProgramPath& program);

// Writes all eighteen keys in one write.
void SaveSettings(const ProgramPath& program, const SettingsValues& values);

}  // namespace vantrel
