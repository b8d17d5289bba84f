#include "settings/settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "settings/text_encoding.h"

// SimpleIni is used header-only, on UTF-8 text we have already checked or converted.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace vantrel {

namespace {

struct KeyDefault {
  std::string_view key;
  std::string_view defaultValue;
};

constexpr std::array<KeyDefault, 4> kOptionKeys{{
    {"OROSDOBLE", "S"},
    {"USARDOSES", "N"},
    {"DEMENOSDOBLE", "N"},
    {"FALLOTRIUNFO", "N"},
}};
constexpr KeyDefault kTipoKey{"TIPO", "0"};
constexpr std::array<std::string_view, kCustomEntries> kJugadaKeys{"JUGADA1", "JUGADA2", "JUGADA3",
                                                                   "JUGADA4", "JUGADA5", "JUGADA6",
                                                                   "JUGADA7", "JUGADA8", "JUGADA9"};
constexpr std::array<KeyDefault, 4> kNameKeys{{
    {"JUGADOR1", "Jugador"},
    {"JUGADOR2", "Disgusto"},
    {"JUGADOR3", "Gusto"},
    {"JUGADOR4", "Susto"},
}};
constexpr int kGameTypes = 4;

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The file as UTF-8; a missing file reads as an empty one. False when the file is there
// but cannot be read.
bool loadIni(const std::string& path, CSimpleIniA& ini) {
  ini.SetUnicode(true);
  ini.SetMultiKey(false);
  ini.SetMultiLine(false);
  ini.SetQuotes(false);
  ini.SetSpaces(false);
  const std::optional<std::string> bytes = readFile(path);
  if (!bytes) return !std::filesystem::exists(path);
  ini.LoadData(isValidUtf8(*bytes) ? *bytes : cp1252ToUtf8(*bytes));
  return true;
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// A TIPO that is not a whole number from 0 to 3 (only a hand-edited file holds one)
// falls back to the standard game rather than leaving no game type to select.
int parseGameType(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || value < 0 || value >= kGameTypes) return 0;
  return value;
}

}  // namespace

std::string settingsFilePath(const ProgramPath& program) {
  return settingsFolderOf(program) + program.baseName + ".ini";
}

std::string ReadSetting(const ProgramPath& program, std::string_view section, std::string_view key,
                        std::string_view defaultValue) {
  CSimpleIniA ini;
  loadIni(settingsFilePath(program), ini);
  const std::string sectionText(section);
  const std::string keyText(key);
  std::string value(
      utf8Prefix(ini.GetValue(sectionText.c_str(), keyText.c_str(), ""), kMaxSettingLength));
  if (value.empty() && !isBlank(defaultValue)) {
    WriteSetting(program, section, key, defaultValue);
    value = defaultValue;
  }
  return value;
}

void WriteSetting(const ProgramPath& program, std::string_view section, std::string_view key,
                  std::string_view value) {
  const std::string path = settingsFilePath(program);
  CSimpleIniA ini;
  // Rewriting a file we could not read would keep only this one key.
  if (!loadIni(path, ini)) return;
  const std::string sectionText(section);
  const std::string keyText(key);
  const std::string valueText(value);
  ini.SetValue(sectionText.c_str(), keyText.c_str(), valueText.c_str());
  std::string text;
  if (ini.Save(text) < 0) return;
  makePlayerFolder(program.settingsFolder);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

SettingsValues LoadSettings(const ProgramPath& program) {
  SettingsValues values;
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
    values.gstrOpciones[i] =
        ReadSetting(program, kSettingsSection, kOptionKeys[i].key, kOptionKeys[i].defaultValue);
  }
  values.mintPartida =
      parseGameType(ReadSetting(program, kSettingsSection, kTipoKey.key, kTipoKey.defaultValue));
  for (std::size_t i = 0; i < kJugadaKeys.size(); ++i) {
    values.gstrJugadas[i] = ReadSetting(program, kSettingsSection, kJugadaKeys[i], "");
  }
  for (std::size_t i = 0; i < kNameKeys.size(); ++i) {
    values.gstrNombres[i] =
        ReadSetting(program, kSettingsSection, kNameKeys[i].key, kNameKeys[i].defaultValue);
  }
  return values;
}

void SaveSettings(const ProgramPath& program, const SettingsValues& values) {
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
    WriteSetting(program, kSettingsSection, kOptionKeys[i].key, values.gstrOpciones[i]);
  }
  WriteSetting(program, kSettingsSection, kTipoKey.key, std::to_string(values.mintPartida));
  for (std::size_t i = 0; i < kJugadaKeys.size(); ++i) {
    WriteSetting(program, kSettingsSection, kJugadaKeys[i], values.gstrJugadas[i]);
  }
  for (std::size_t i = 0; i < kNameKeys.size(); ++i) {
    WriteSetting(program, kSettingsSection, kNameKeys[i].key, values.gstrNombres[i]);
  }
}

}  // namespace vantrel
