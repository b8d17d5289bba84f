#include "settings/settings.h"

#include <charconv>
#include <optional>

#include "platform/file_lock.h"
#include "platform/safe_file.h"
#include "settings/ini_text.h"
#include "settings/text_encoding.h"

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

// The file as one read found it. Each operation opens it anew and writes it at most once,
// and only when it may: a file that is not a plain regular file within the size limit,
// that could not be read, or whose text could not be written back exactly, is left alone.
// One that may write holds the file's lock from its read to its write, so what another
// copy of the program wrote in between is never overwritten with an older reading.
class SettingsDocument {
 public:
  enum class Use { Read, Change };

  SettingsDocument(const ProgramPath& program, Use use)
      : folder_(program.settingsFolder),
        path_(settingsFilePath(program)),
        text_(std::string_view{}) {
    if (use == Use::Change) {
      makePlayerFolder(folder_);
      lock_.emplace(path_);
    }
    FileBytes file = ReadRegularFile(path_, kMaxSettingsFileBytes);
    if (file.state == FileState::Refused) return;
    DecodedText decoded = decodeText(file.bytes);
    text_ = IniText(decoded.utf8);
    encoding_ = decoded.encoding;
    writable_ = decoded.exact && use == Use::Change;
  }

  // What a read returns: the stored value up to a NUL, cut to kMaxSettingLength
  // characters; when that is empty and the default is not blank, the default, which is
  // then stored.
  std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) {
    std::string value = text_.value(section, key).value_or("");
    value = std::string(utf8Prefix(value.substr(0, value.find('\0')), kMaxSettingLength));
    if (value.empty() && !isBlank(defaultValue)) {
      text_.setValue(section, key, defaultValue);
      value = defaultValue;
    }
    return value;
  }

  void write(std::string_view section, std::string_view key, std::string_view value) {
    text_.setValue(section, key, value);
  }

  // A failed write goes unnoticed, as before; the old file is then untouched. Nor is a
  // file written that the game would read back otherwise, or refuse from then on for
  // being past the size limit.
  void save() const {
    if (!writable_ || !text_.changed()) return;
    const std::optional<std::string> bytes = encodeExactly(text_.text(), encoding_);
    if (!bytes || bytes->size() > kMaxSettingsFileBytes) return;
    ReplaceFile(path_, *bytes);
  }

 private:
  static bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
  }

  std::string folder_;  // the player's own folder, made when first needed; empty beside the program
  std::string path_;
  std::optional<FileLock> lock_;
  IniText text_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  bool writable_ = false;
};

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
  SettingsDocument file(program, SettingsDocument::Use::Change);
  std::string value = file.read(section, key, defaultValue);
  file.save();
  return value;
}

void WriteSetting(const ProgramPath& program, std::string_view section, std::string_view key,
                  std::string_view value) {
  SettingsDocument file(program, SettingsDocument::Use::Change);
  file.write(section, key, value);
  file.save();
}

std::vector<std::string> ReadSettings(const ProgramPath& program, std::string_view section,
                                      std::span<const std::string_view> keys) {
  SettingsDocument file(program, SettingsDocument::Use::Read);
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (std::string_view key : keys) values.push_back(file.read(section, key, ""));
  return values;
}

void WriteSettings(const ProgramPath& program, std::string_view section,
                   std::span<const SettingEntry> entries) {
  SettingsDocument file(program, SettingsDocument::Use::Change);
  for (const SettingEntry& entry : entries) file.write(section, entry.key, entry.value);
  file.save();
}

void UpdateSettings(const ProgramPath& program, std::string_view section,
                    std::span<const std::string_view> keys,
                    const std::function<void(std::vector<std::string>&)>& change) {
  SettingsDocument file(program, SettingsDocument::Use::Change);
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (std::string_view key : keys) values.push_back(file.read(section, key, ""));
  const std::vector<std::string> before = values;
  change(values);
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    if (values[i] != before[i]) file.write(section, keys[i], values[i]);
  }
  file.save();
}

SettingsValues LoadSettings(const ProgramPath& program) {
  SettingsDocument file(program, SettingsDocument::Use::Change);
  SettingsValues values;
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
    values.gstrOpciones[i] =
        file.read(kSettingsSection, kOptionKeys[i].key, kOptionKeys[i].defaultValue);
  }
  values.mintPartida =
      parseGameType(file.read(kSettingsSection, kTipoKey.key, kTipoKey.defaultValue));
  for (std::size_t i = 0; i < kJugadaKeys.size(); ++i) {
    values.gstrJugadas[i] = file.read(kSettingsSection, kJugadaKeys[i], "");
  }
  for (std::size_t i = 0; i < kNameKeys.size(); ++i) {
    values.gstrNombres[i] =
        file.read(kSettingsSection, kNameKeys[i].key, kNameKeys[i].defaultValue);
  }
  file.save();
  return values;
}

void SaveSettings(const ProgramPath& program, const SettingsValues& values) {
  SettingsDocument file(program, SettingsDocument::Use::Change);
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
    file.write(kSettingsSection, kOptionKeys[i].key, values.gstrOpciones[i]);
  }
  file.write(kSettingsSection, kTipoKey.key, std::to_string(values.mintPartida));
  for (std::size_t i = 0; i < kJugadaKeys.size(); ++i) {
    file.write(kSettingsSection, kJugadaKeys[i], values.gstrJugadas[i]);
  }
  for (std::size_t i = 0; i < kNameKeys.size(); ++i) {
    file.write(kSettingsSection, kNameKeys[i].key, values.gstrNombres[i]);
  }
  file.save();
}

}  // namespace vantrel
