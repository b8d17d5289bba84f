// Settings files as a player, an editor or an accident may leave them. Each row gives the
// file's bytes, the values a start reads, and the bytes after that start and after a
// confirmed set-up (the values read, with the first name changed to "Íñigo"). A second
// table does the same for the record and a finished game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "settings/player_record.h"
#include "settings/settings.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNewName = "\xC3\x8D\xC3\xB1igo";  // Íñigo

std::string joined(std::initializer_list<std::string_view> lines, std::string_view eol) {
  std::string out;
  for (const std::string_view line : lines) {
    out += line;
    out += eol;
  }
  return out;
}

// The nine keys of a first start.
std::string firstStartKeys(std::string_view eol = "\n") {
  return joined({"OROSDOBLE=S", "USARDOSES=N", "DEMENOSDOBLE=N", "FALLOTRIUNFO=N", "TIPO=0",
                 "JUGADOR1=Jugador", "JUGADOR2=Disgusto", "JUGADOR3=Gusto", "JUGADOR4=Susto"},
                eol);
}

std::string emptyJugadas(int from, std::string_view eol = "\n") {
  std::string out;
  for (int i = from; i <= 9; ++i) out += "JUGADA" + std::to_string(i) + "=" + std::string(eol);
  return out;
}

enum class Utf16 { LittleWithMark, Little, Big };

// Latin-1 text (given as UTF-8) as UTF-16.
std::string utf16(std::string_view utf8, Utf16 form = Utf16::LittleWithMark) {
  std::string out = form == Utf16::LittleWithMark ? "\xFF\xFE" : "";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC0) c = static_cast<unsigned char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
    if (form == Utf16::Big) out.push_back('\0');
    out.push_back(static_cast<char>(c));
    if (form != Utf16::Big) out.push_back('\0');
  }
  return out;
}

// Options, game type, names and the custom entries in one line, easy to compare.
std::string summary(const SettingsValues& v) {
  std::string out;
  for (const std::string& o : v.gstrOpciones) out += o;
  out += " " + std::to_string(v.mintPartida);
  for (const std::string& n : v.gstrNombres) out += " " + n;
  for (const std::string& j : v.gstrJugadas) {
    if (!j.empty()) out += " J:" + j;
  }
  return out;
}

const std::string kDefaults = "SNNN 0 Jugador Disgusto Gusto Susto";

enum class FileSetup {
  None,
  Unreadable,            // the file has no read permission
  ReadOnlyFolder,        // the folder has no write permission
  Directory,             // a folder in the file's place
  Fifo,                  // a named pipe in its place
  LinkLoop,              // a link to itself
  LinkToDevice,          // a link to an endless device
  DanglingLink,          // a link to nothing
  LinkIntoClosedFolder,  // a link into a folder the user may not enter
  LinkToFile,            // a link to a regular file elsewhere
  LeftoverTemporaries,   // temporary files of killed saves beside the file
};

struct Row {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file (or the setup puts something there)
  FileSetup setup;
  std::string values;
  std::optional<std::string> afterStart;  // nullopt: the path itself is as before
  std::optional<std::string> afterSave;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

std::string bigFile() {
  std::string text = "[OPCIONES]\nJUGADOR1=Ana\n; ";
  text.append(kMaxSettingsFileBytes, 'x');
  return text + "\n";
}

std::string exactlyLimit() {
  std::string text = "[OPCIONES]\nJUGADOR1=Ana\n; ";
  text.append(kMaxSettingsFileBytes - text.size() - 1, 'x');
  return text + "\n";
}

// Close enough to the limit that a start's keys fit and a save's do not.
std::string nearLimit() {
  std::string text = "[OPCIONES]\nJUGADOR1=Ana\n; ";
  text.append(kMaxSettingsFileBytes - 119 - text.size() - 1, 'x');
  return text + "\n";
}

// The player's UTF-16 file of the report, in each byte order, and the same after a start
// and after a save.
constexpr std::string_view kPenon = "Pe\xC3\xB1\xC3\xB3n";
std::string penonFile() {
  return "[OPCIONES]\r\nOROSDOBLE=N\r\nTIPO=2\r\nJUGADOR1=" + std::string(kPenon) + "\r\n";
}
std::string penonAddedKeys() {
  return joined({"USARDOSES=N", "DEMENOSDOBLE=N", "FALLOTRIUNFO=N", "JUGADOR2=Disgusto",
                 "JUGADOR3=Gusto", "JUGADOR4=Susto"},
                "\r\n");
}
std::string penonSaved() {
  return "[OPCIONES]\r\nOROSDOBLE=N\r\nTIPO=2\r\nJUGADOR1=" + std::string(kNewName) + "\r\n" +
         penonAddedKeys() + emptyJugadas(1, "\r\n");
}
const std::string kPenonValues = "NNNN 2 " + std::string(kPenon) + " Disgusto Gusto Susto";

std::vector<Row> rows() {
  const std::string nul("\0", 1);
  return {
      {"NoFile", std::nullopt, FileSetup::None, kDefaults, "[OPCIONES]\n" + firstStartKeys(),
       "[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n"
       "JUGADOR1=\xC3\x8D\xC3\xB1igo\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n" +
           emptyJugadas(1)},
      // Once made the file double at every write.
      {"HeaderWithoutBracket", "[OPCIONES\n; nota\nTIPO=1\n", FileSetup::None, kDefaults,
       "[OPCIONES\n; nota\nTIPO=1\n[OPCIONES]\n" + firstStartKeys(),
       "[OPCIONES\n; nota\nTIPO=1\n[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\n"
       "FALLOTRIUNFO=N\nTIPO=0\nJUGADOR1=\xC3\x8D\xC3\xB1igo\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\n"
       "JUGADOR4=Susto\n" +
           emptyJugadas(1)},
      {"NulBytesStayInPlace",
       "; a" + nul + "b\n[OPCIONES]\nJUGADOR1=Ana" + nul + "Bea\nTIPO=2\n\n[OTRA]\nX=1" + nul +
           "\n",
       FileSetup::None, "SNNN 2 Ana Disgusto Gusto Susto",
       "; a" + nul + "b\n[OPCIONES]\nJUGADOR1=Ana" + nul +
           "Bea\nTIPO=2\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\n"
           "JUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n\n[OTRA]\nX=1" +
           nul + "\n",
       "; a" + nul +
           "b\n[OPCIONES]\nJUGADOR1=\xC3\x8D\xC3\xB1igo\nTIPO=2\nOROSDOBLE=S\nUSARDOSES=N\n"
           "DEMENOSDOBLE=N\nFALLOTRIUNFO=N\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n" +
           emptyJugadas(1) + "\n[OTRA]\nX=1" + nul + "\n"},
      // Comments (one ending the file without a line break), blank lines, a section of
      // comments only, other sections, unknown and repeated keys, case and blanks.
      {"WhatIsNotOursStays",
       "; top\r\n[OTRA]\r\nK=v\r\n\r\n[SOLO]\r\n; only a comment\r\n[opciones]\r\n  tipo = 3 \r\n"
       "JUGADA1=Oros\r\nDESCONOCIDA=x\r\nJUGADA1=Nula\r\nJUGADOR1 = Ana\r\n\r\n; end",
       FileSetup::None, "SNNN 3 Ana Disgusto Gusto Susto J:Oros",
       "; top\r\n[OTRA]\r\nK=v\r\n\r\n[SOLO]\r\n; only a comment\r\n[opciones]\r\n  tipo = 3 \r\n"
       "JUGADA1=Oros\r\nDESCONOCIDA=x\r\nJUGADA1=Nula\r\nJUGADOR1 = Ana\r\nOROSDOBLE=S\r\n"
       "USARDOSES=N\r\nDEMENOSDOBLE=N\r\nFALLOTRIUNFO=N\r\nJUGADOR2=Disgusto\r\nJUGADOR3=Gusto\r\n"
       "JUGADOR4=Susto\r\n\r\n; end",
       "; top\r\n[OTRA]\r\nK=v\r\n\r\n[SOLO]\r\n; only a comment\r\n[opciones]\r\n  tipo = 3 \r\n"
       "JUGADA1=Oros\r\nDESCONOCIDA=x\r\nJUGADA1=Nula\r\nJUGADOR1 = \xC3\x8D\xC3\xB1igo\r\n"
       "OROSDOBLE=S\r\nUSARDOSES=N\r\nDEMENOSDOBLE=N\r\nFALLOTRIUNFO=N\r\nJUGADOR2=Disgusto\r\n"
       "JUGADOR3=Gusto\r\nJUGADOR4=Susto\r\n" +
           emptyJugadas(2, "\r\n") + "\r\n; end"},
      {"MixedLineEndings", "[OPCIONES]\r\nTIPO=1\nJUGADOR1=Eva\r\nJUGADOR2=Pepe", FileSetup::None,
       "SNNN 1 Eva Pepe Gusto Susto",
       "[OPCIONES]\r\nTIPO=1\nJUGADOR1=Eva\r\nJUGADOR2=Pepe\r\nOROSDOBLE=S\r\nUSARDOSES=N\r\n"
       "DEMENOSDOBLE=N\r\nFALLOTRIUNFO=N\r\nJUGADOR3=Gusto\r\nJUGADOR4=Susto\r\n",
       "[OPCIONES]\r\nTIPO=1\nJUGADOR1=\xC3\x8D\xC3\xB1igo\r\nJUGADOR2=Pepe\r\nOROSDOBLE=S\r\n"
       "USARDOSES=N\r\nDEMENOSDOBLE=N\r\nFALLOTRIUNFO=N\r\nJUGADOR3=Gusto\r\nJUGADOR4=Susto\r\n" +
           emptyJugadas(1, "\r\n")},
      {"Utf8ByteOrderMark",
       "\xEF\xBB\xBF[OPCIONES]\n" + firstStartKeys() +
           "; Bego\xC3\xB1"
           "a\n",
       FileSetup::None, kDefaults, std::nullopt,
       "\xEF\xBB\xBF[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n"
       "JUGADOR1=\xC3\x8D\xC3\xB1igo\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n" +
           emptyJugadas(1) +
           "; Bego\xC3\xB1"
           "a\n"},
      {"Utf16WithByteOrderMark",
       utf16("[OPCIONES]\r\nJUGADOR2=Luc\xC3\xAD"
             "a\r\n"),
       FileSetup::None,
       "SNNN 0 Jugador Luc\xC3\xAD"
       "a Gusto Susto",
       utf16("[OPCIONES]\r\nJUGADOR2=Luc\xC3\xAD"
             "a\r\nOROSDOBLE=S\r\nUSARDOSES=N\r\n"
             "DEMENOSDOBLE=N\r\nFALLOTRIUNFO=N\r\nTIPO=0\r\nJUGADOR1=Jugador\r\n"
             "JUGADOR3=Gusto\r\nJUGADOR4=Susto\r\n"),
       utf16("[OPCIONES]\r\nJUGADOR2=Luc\xC3\xAD"
             "a\r\nOROSDOBLE=S\r\nUSARDOSES=N\r\n"
             "DEMENOSDOBLE=N\r\nFALLOTRIUNFO=N\r\nTIPO=0\r\nJUGADOR1=\xC3\x8D\xC3\xB1igo\r\n"
             "JUGADOR3=Gusto\r\nJUGADOR4=Susto\r\n" +
             emptyJugadas(1, "\r\n"))},
      // An odd last byte cannot be written back: read, never rewritten.
      {"BrokenUtf16",
       utf16("[OPCIONES]\r\nJUGADOR2=Luc\xC3\xAD"
             "a\r\n") +
           "A",
       FileSetup::None,
       "SNNN 0 Jugador Luc\xC3\xAD"
       "a Gusto Susto",
       std::nullopt, std::nullopt},
      {"Windows1252",
       "[OPCIONES]\nJUGADOR2=Beg\xF1"
       "a\n; coment\xE1rio\n",
       FileSetup::None,
       "SNNN 0 Jugador Beg\xC3\xB1"
       "a Gusto Susto",
       "[OPCIONES]\nJUGADOR2=Beg\xC3\xB1"
       "a\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\n"
       "FALLOTRIUNFO=N\nTIPO=0\nJUGADOR1=Jugador\nJUGADOR3=Gusto\nJUGADOR4=Susto\n"
       "; coment\xC3\xA1rio\n",
       "[OPCIONES]\nJUGADOR2=Beg\xC3\xB1"
       "a\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\n"
       "FALLOTRIUNFO=N\nTIPO=0\nJUGADOR1=\xC3\x8D\xC3\xB1igo\nJUGADOR3=Gusto\nJUGADOR4=Susto\n" +
           emptyJugadas(1) + "; coment\xC3\xA1rio\n"},
      // UTF-8 and Windows-1252 lines together: no one encoding writes both back.
      {"MixedEncodings",
       "[OPCIONES]\nJUGADOR2=Beg\xC3\xB1"
       "a\nJUGADOR3=Luc\xED"
       "a\n",
       FileSetup::None,
       "SNNN 0 Jugador Beg\xC3\xB1"
       "a Luc\xC3\xAD"
       "a Susto",
       std::nullopt, std::nullopt},
      // Neither read-back nor written; nor is a file the game would push past the limit.
      {"LargerThanOneMebibyte", bigFile(), FileSetup::None, kDefaults, std::nullopt, std::nullopt},
      {"ExactlyOneMebibyte", exactlyLimit(), FileSetup::None, "SNNN 0 Ana Disgusto Gusto Susto",
       std::nullopt, std::nullopt},
      {"NearTheLimit", nearLimit(), FileSetup::None, "SNNN 0 Ana Disgusto Gusto Susto",
       "[OPCIONES]\nJUGADOR1=Ana\n" +
           joined({"OROSDOBLE=S", "USARDOSES=N", "DEMENOSDOBLE=N", "FALLOTRIUNFO=N", "TIPO=0",
                   "JUGADOR2=Disgusto", "JUGADOR3=Gusto", "JUGADOR4=Susto"},
                  "\n") +
           nearLimit().substr(24),
       std::nullopt},
      // Once read as Windows-1252 and saved as UTF-8 inside UTF-16.
      {"Utf16LittleEndianWithoutMark", utf16(penonFile(), Utf16::Little), FileSetup::None,
       kPenonValues, utf16(penonFile() + penonAddedKeys(), Utf16::Little),
       utf16(penonSaved(), Utf16::Little)},
      {"Utf16BigEndianWithoutMark", utf16(penonFile(), Utf16::Big), FileSetup::None, kPenonValues,
       utf16(penonFile() + penonAddedKeys(), Utf16::Big), utf16(penonSaved(), Utf16::Big)},
      {"BrokenUtf16WithoutMark", utf16(penonFile(), Utf16::Little) + "A", FileSetup::None,
       kPenonValues, std::nullopt, std::nullopt},
      // Once one long line: the player's values ignored, the keys added as LF lines.
      {"CarriageReturnsOnly", "[OPCIONES]\rTIPO=1\rJUGADOR1=Eva\r; nota\r", FileSetup::None,
       "SNNN 1 Eva Disgusto Gusto Susto",
       "[OPCIONES]\rTIPO=1\rJUGADOR1=Eva\rOROSDOBLE=S\rUSARDOSES=N\rDEMENOSDOBLE=N\r"
       "FALLOTRIUNFO=N\rJUGADOR2=Disgusto\rJUGADOR3=Gusto\rJUGADOR4=Susto\r; nota\r",
       "[OPCIONES]\rTIPO=1\rJUGADOR1=\xC3\x8D\xC3\xB1igo\rOROSDOBLE=S\rUSARDOSES=N\r"
       "DEMENOSDOBLE=N\rFALLOTRIUNFO=N\rJUGADOR2=Disgusto\rJUGADOR3=Gusto\rJUGADOR4=Susto\r" +
           emptyJugadas(1, "\r") + "; nota\r"},
      // The temporary files of killed saves: the one of a process still running stays.
      {"LeftoverTemporaryFiles", "[OPCIONES]\n" + firstStartKeys(), FileSetup::LeftoverTemporaries,
       kDefaults, std::nullopt,
       "[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n"
       "JUGADOR1=\xC3\x8D\xC3\xB1igo\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n" +
           emptyJugadas(1)},
      {"UnreadableFile", "[OPCIONES]\nJUGADOR1=Ana\n", FileSetup::Unreadable, kDefaults,
       std::nullopt, std::nullopt},
      {"ReadOnlyFolder", "[OPCIONES]\nJUGADOR1=Ana\n", FileSetup::ReadOnlyFolder,
       "SNNN 0 Ana Disgusto Gusto Susto", std::nullopt, std::nullopt},
      {"Directory", std::nullopt, FileSetup::Directory, kDefaults, std::nullopt, std::nullopt},
      {"NamedPipe", std::nullopt, FileSetup::Fifo, kDefaults, std::nullopt, std::nullopt},
      {"LinkLoop", std::nullopt, FileSetup::LinkLoop, kDefaults, std::nullopt, std::nullopt},
      {"LinkToDevice", std::nullopt, FileSetup::LinkToDevice, kDefaults, std::nullopt,
       std::nullopt},
      {"DanglingLink", std::nullopt, FileSetup::DanglingLink, kDefaults, std::nullopt,
       std::nullopt},
      {"LinkIntoClosedFolder", std::nullopt, FileSetup::LinkIntoClosedFolder, kDefaults,
       std::nullopt, std::nullopt},
      // Written through the link, which stays a link.
      {"LinkToFile", "[OPCIONES]\n" + firstStartKeys(), FileSetup::LinkToFile, kDefaults,
       std::nullopt,
       "[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n"
       "JUGADOR1=\xC3\x8D\xC3\xB1igo\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n" +
           emptyJugadas(1)},
  };
}

bool needsUnprivilegedUser(FileSetup s) {
  return s == FileSetup::Unreadable || s == FileSetup::ReadOnlyFolder ||
         s == FileSetup::LinkIntoClosedFolder;
}

class HostileFiles : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-hostile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directory(root_ / "game");
    program_ = {(root_ / "game").string() + "/", "vantrel"};
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_ / "game", fs::perms::owner_all, ec);
    fs::permissions(root_ / "closed", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }

  fs::path file() const { return root_ / "game" / "vantrel.ini"; }
  fs::path bytesPath() const {
    return GetParam().setup == FileSetup::LinkToFile ? root_ / "elsewhere.ini" : file();
  }
  // The owner may read even a file it made unreadable, by lending itself the right.
  static std::string read(const fs::path& path) {
    std::error_code ec;
    const fs::perms mode = fs::status(path, ec).permissions();
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add, ec);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    fs::permissions(path, mode, ec);
    return bytes.str();
  }
  static bool holdsBytes(FileSetup s) {
    return s == FileSetup::None || s == FileSetup::Unreadable || s == FileSetup::ReadOnlyFolder ||
           s == FileSetup::LinkToFile || s == FileSetup::LeftoverTemporaries;
  }
  // What the path is, for the rows where no bytes can be compared.
  static std::string describe(const fs::path& path) {
    std::error_code ec;
    const auto link = fs::symlink_status(path, ec);
    std::string out = std::to_string(static_cast<int>(link.type()));
    if (link.type() == fs::file_type::symlink) out += " -> " + fs::read_symlink(path, ec).string();
    if (link.type() == fs::file_type::regular) out += " " + read(path);
    return out;
  }

  void prepare(const Row& row) {
    const std::string path = file().string();
    if (row.before) std::ofstream(bytesPath(), std::ios::binary) << *row.before;
    switch (row.setup) {
      case FileSetup::None:
        break;
      case FileSetup::Unreadable:
        fs::permissions(file(), fs::perms::none);
        break;
      case FileSetup::ReadOnlyFolder:
        fs::permissions(root_ / "game", fs::perms::owner_read | fs::perms::owner_exec);
        break;
      case FileSetup::Directory:
        fs::create_directory(file());
        break;
      case FileSetup::Fifo:
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        break;
      case FileSetup::LinkLoop:
        fs::create_symlink(file(), file());
        break;
      case FileSetup::LinkToDevice:
        fs::create_symlink("/dev/zero", file());
        break;
      case FileSetup::DanglingLink:
        fs::create_symlink(root_ / "nowhere.ini", file());
        break;
      case FileSetup::LinkIntoClosedFolder:
        fs::create_directory(root_ / "closed");
        std::ofstream(root_ / "closed" / "vantrel.ini") << "[OPCIONES]\nJUGADOR1=Ana\n";
        fs::permissions(root_ / "closed", fs::perms::none);
        fs::create_symlink(root_ / "closed" / "vantrel.ini", file());
        break;
      case FileSetup::LinkToFile:
        fs::create_symlink(bytesPath(), file());
        break;
      case FileSetup::LeftoverTemporaries: {
        // A child that has exited leaves a process number that no longer runs.
        const pid_t dead = fork();
        ASSERT_GE(dead, 0);
        if (dead == 0) _exit(0);
        ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
        for (const std::string& name : {temporaryOf(dead), temporaryOf(1)}) {
          std::ofstream(root_ / "game" / name) << *row.before;
        }
        break;
      }
    }
  }

  static std::string temporaryOf(pid_t pid) {
    return ".vantrel.ini.tmp-" + std::to_string(pid) + "-7";
  }

  // Beside the file: no lock and no temporary file of ours, but what a live process may
  // still be writing.
  std::set<std::string> leftBeside() const {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_ / "game", ec)) {
      const std::string name = entry.path().filename().string();
      if (name != "vantrel.ini") names.insert(name);
    }
    return names;
  }

  // Runs as the player would: a start, a confirmed set-up, then both again, which must
  // change nothing more.
  void run(const Row& row) {
    const bool bytes = holdsBytes(row.setup);
    const std::string before = bytes ? row.before.value_or("") : describe(file());
    const auto now = [&] { return bytes ? read(bytesPath()) : describe(file()); };

    SettingsValues values = LoadSettings(program_);
    EXPECT_EQ(summary(values), row.values);
    const std::string afterStart = row.afterStart.value_or(before);
    EXPECT_EQ(now(), afterStart);

    values.gstrNombres[0] = kNewName;
    SaveSettings(program_, values);
    const std::string afterSave = row.afterSave.value_or(afterStart);
    EXPECT_EQ(now(), afterSave);
    if (row.setup == FileSetup::LinkToFile) {
      EXPECT_TRUE(fs::is_symlink(file()));
    }

    SaveSettings(program_, values);
    EXPECT_EQ(now(), afterSave) << "a second save changed the file";
    LoadSettings(program_);
    EXPECT_EQ(now(), afterSave) << "a second start changed the file";

    EXPECT_EQ(leftBeside(), row.setup == FileSetup::LeftoverTemporaries
                                ? std::set<std::string>{temporaryOf(1)}
                                : std::set<std::string>{});
  }

  fs::path root_;
  ProgramPath program_;
};

TEST_P(HostileFiles, ReadAsFarAsPossibleAndNeverDamaged) {
  const Row& row = GetParam();
  prepare(row);
  if (::testing::Test::HasFatalFailure()) return;
  if (!needsUnprivilegedUser(row.setup) || geteuid() != 0) {
    run(row);
    return;
  }
  // Permissions do not stop the superuser: the row runs in a child as nobody.
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root_, ec)) {
    if (!entry.is_symlink()) ::lchown(entry.path().c_str(), 65534, 65534);
  }
  ::chown(root_.c_str(), 65534, 65534);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    if (dropped) run(row);
    std::fflush(stdout);
    _exit(dropped && !::testing::Test::HasFailure() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's output above";
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFiles, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                           return std::string(row.param.name);
                         });

// The record as a hand-edited or long-used file holds it, and a won game of three deals,
// one exact, with 70 points added to it.
struct RecordRow {
  const char* name;
  std::string before;
  PlayerRecord read;                 // before and after the game
  std::optional<std::string> after;  // nullopt: the file is as before
  PlayerRecord readAfter;
};

void PrintTo(const RecordRow& row, std::ostream* out) {
  *out << row.name;
}

std::string statistics(std::string_view partidas, std::string_view eol = "\n") {
  return joined({"[ESTADISTICAS]", "PARTIDAS=" + std::string(partidas), "GANADAS=2",
                 "RONDAS=2147483646", "EXACTAS=7", "MEJOR=90"},
                eol);
}

// The same after the game: one more game and won, one more deal to the top, one more exact.
std::string statisticsAfter(std::string_view partidas, std::string_view eol = "\n") {
  return joined({"[ESTADISTICAS]", "PARTIDAS=" + std::string(partidas), "GANADAS=3",
                 "RONDAS=2147483647", "EXACTAS=8", "MEJOR=90"},
                eol);
}

std::string recordAtTheLimit() {
  std::string text = statistics("9") + "; ";
  text.append(kMaxSettingsFileBytes - text.size() - 1, 'x');
  return text + "\n";
}

constexpr int kTop = std::numeric_limits<int>::max();

std::vector<RecordRow> recordRows() {
  return {
      // Once overflowed to -2147483648, which then read as 0: the whole record lost.
      {"CountsStopAtTheTop",
       statistics("2147483647"),
       {kTop, 2, kTop - 1, 7, 90},
       statisticsAfter("2147483647"),
       {kTop, 3, kTop, 8, 90}},
      // Read as the top of the range, and left as written while the game does not move it.
      {"BeyondTheRange",
       statistics("99999999999"),
       {kTop, 2, kTop - 1, 7, 90},
       statisticsAfter("99999999999"),
       {kTop, 3, kTop, 8, 90}},
      {"CarriageReturnsOnly",
       statistics("4", "\r"),
       {4, 2, kTop - 1, 7, 90},
       statisticsAfter("5", "\r"),
       {5, 3, kTop, 8, 90}},
      {"Utf16WithoutMark",
       utf16(statistics("4", "\r\n"), Utf16::Big),
       {4, 2, kTop - 1, 7, 90},
       utf16(statisticsAfter("5", "\r\n"), Utf16::Big),
       {5, 3, kTop, 8, 90}},
      // The game is not counted rather than the file pushed past its limit.
      {"AtTheLimit",
       recordAtTheLimit(),
       {9, 2, kTop - 1, 7, 90},
       std::nullopt,
       {9, 2, kTop - 1, 7, 90}},
  };
}

class HostileRecords : public ::testing::TestWithParam<RecordRow> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-records-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string bytes() const {
    std::ifstream in(folder_ + "vantrel.ini", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  std::string folder_;
};

TEST_P(HostileRecords, AGameIsAddedToWhatTheFileHolds) {
  const RecordRow& row = GetParam();
  const ProgramPath program{folder_, "vantrel"};
  std::ofstream(folder_ + "vantrel.ini", std::ios::binary) << row.before;
  EXPECT_EQ(LoadPlayerRecord(program), row.read);
  AddGameToRecord(program, {3, 1}, FinalResult{true, 70});
  const std::string after = row.after.value_or(row.before);
  EXPECT_EQ(bytes(), after);
  EXPECT_EQ(LoadPlayerRecord(program), row.readAfter);
  EXPECT_EQ(bytes(), after) << "a read changed the file";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileRecords, ::testing::ValuesIn(recordRows()),
                         [](const ::testing::TestParamInfo<RecordRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(SettingsPermissions, ASaveKeepsTheFilesPermissions) {
  std::string pattern = (fs::temp_directory_path() / "vantrel-mode-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path ini = fs::path(pattern) / "vantrel.ini";
  std::ofstream(ini) << "[OPCIONES]\nJUGADOR1=Ana\n";
  fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveSettings({pattern + "/", "vantrel"}, SettingsValues{});
  EXPECT_EQ(fs::status(ini).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(pattern), fs::directory_iterator{}), 1);
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace vantrel
