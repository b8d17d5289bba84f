/*
 * Checks the [OPCIONES] settings. LoadSettings fills SettingsValues with the four option strings,
 * the game type, nine custom deal entries and four names, writing back any missing or empty key
 * with its default. ReadSetting and WriteSetting work one key at a time and open the file anew on
 * each call. SaveSettings writes every key. Also covers the text layer under the file: UTF-8
 * validation, Windows-1252 conversion, and detection of UTF-16 without a mark, with encodeExactly
 * refusing text that would not read back the same.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/text_encoding.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// This is the file a first LoadSettings creates in an empty folder: four option keys, then TIPO,
// then the four names, in that order and with LF endings. The custom entries are empty and are not
// written back by loading.
constexpr std::string_view kFirstStartFile =
    "[OPCIONES]\n"
    "OROSDOBLE=S\n"
    "USARDOSES=N\n"
    "DEMENOSDOBLE=N\n"
    "FALLOTRIUNFO=N\n"
    "TIPO=0\n"
    "JUGADOR1=Jugador\n"
    "JUGADOR2=Disgusto\n"
    "JUGADOR3=Gusto\n"
    "JUGADOR4=Susto\n";

// Like SettingsFolder, but the file name is a parameter, so a test can use a second settings file
// in the same folder.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    program_ = {folder_, "vantrel"};
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(std::string_view name = "vantrel.ini") const {
    return folder_ + std::string(name);
  }
  void write(std::string_view bytes, std::string_view name = "vantrel.ini") const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string read(std::string_view name = "vantrel.ini") const {
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string folder_;
  ProgramPath program_;
};

TEST_F(SettingsFile, FirstStartYieldsDefaultsAndCreatesTheNineKeysInOrder) {
  const SettingsValues v = LoadSettings(program_);
  // Options are held as the stored strings S and N, not as booleans.
  EXPECT_EQ(v.gstrOpciones, (OptionValues{"S", "N", "N", "N"}));
  EXPECT_EQ(v.mintPartida, 0);
  EXPECT_EQ(v.gstrNombres, (std::array<std::string, 4>{"Jugador", "Disgusto", "Gusto", "Susto"}));
  for (const std::string& entry : v.gstrJugadas) EXPECT_EQ(entry, "");
  EXPECT_EQ(read(), kFirstStartFile);
}

TEST_F(SettingsFile, EmptyValueReadsTheDefaultAndWritesItBack) {
  write(
      "[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n"
      "JUGADOR1=Jugador\nJUGADOR2=\nJUGADOR3=Gusto\nJUGADOR4=Susto\n");
  EXPECT_EQ(LoadSettings(program_).gstrNombres[1], "Disgusto");
  EXPECT_EQ(read(), kFirstStartFile);
}

TEST_F(SettingsFile, EmptyCustomEntryLeavesTheFileUntouched) {
  // Unusual spacing and a comment would not survive a rewrite.
  const std::string file =
      "; kept as typed\r\n[opciones]\r\nOROSDOBLE = N\r\nUSARDOSES=S\r\nDEMENOSDOBLE=N\r\n"
      "FALLOTRIUNFO=N\r\nTIPO=3\r\nJUGADA1=Oros\r\nJUGADA5=\r\nJUGADOR1=Ana\r\n"
      "JUGADOR2=Disgusto\r\nJUGADOR3=Gusto\r\nJUGADOR4=Susto\r\n";
  write(file);
  const SettingsValues v = LoadSettings(program_);
  // JUGADA1 lands at index 0 of gstrJugadas.
  EXPECT_EQ(v.gstrJugadas[0], "Oros");
  EXPECT_EQ(v.gstrJugadas[4], "");
  EXPECT_EQ(v.gstrOpciones[0], "N");
  EXPECT_EQ(v.mintPartida, 3);
  EXPECT_EQ(v.gstrNombres[0], "Ana");
  // No key was missing or empty except the custom JUGADA5, so nothing was written. The comment,
  // the lower-case section name, the spaces around = and the CRLF endings all survive, and both
  // the section and the key were still matched.
  EXPECT_EQ(read(), file);
}

TEST_F(SettingsFile, LongValuesAreCutTo255Characters) {
  // The three cases are one-, two- and three-byte UTF-8 sequences, so the limit counts characters
  // and not bytes. 300 copies come back as 255 copies whatever their width.
  for (const std::string character : {"a", "\xC3\xB1", "\xE2\x82\xAC"}) {
    std::string stored, expected;
    for (int i = 0; i < 300; ++i) stored += character;
    for (int i = 0; i < 255; ++i) expected += character;
    write("[OPCIONES]\nJUGADOR1=" + stored + "\n");
    EXPECT_EQ(ReadSetting(program_, kSettingsSection, "JUGADOR1", "Jugador"), expected)
        << character;
  }
}

TEST_F(SettingsFile, ValuesAreHeldAsRead) {
  // Loading keeps values as typed: lower-case s and si are not normalised, and non-ASCII names
  // pass through.
  write("[OPCIONES]\nOROSDOBLE=s\nUSARDOSES=si\nTIPO=2\nJUGADOR3=Mª José\n");
  const SettingsValues v = LoadSettings(program_);
  EXPECT_EQ(v.gstrOpciones[0], "s");
  EXPECT_EQ(v.gstrOpciones[1], "si");
  EXPECT_EQ(v.mintPartida, 2);
  EXPECT_EQ(v.gstrNombres[2], "Mª José");
}

TEST_F(SettingsFile, GameTypeThatIsNoWholeNumberFrom0To3ReadsAs0) {
  // Out of range, negative, non-numeric, trailing junk and too large for int all fall back to game
  // type 0. Only 0 to 3 are kept.
  for (const char* tipo : {"7", "-1", "abc", "1x", "4", "99999999999"}) {
    write(std::string("[OPCIONES]\nTIPO=") + tipo + "\n");
    EXPECT_EQ(LoadSettings(program_).mintPartida, 0) << tipo;
  }
  write("[OPCIONES]\nTIPO=3\n");
  EXPECT_EQ(LoadSettings(program_).mintPartida, 3);
}

TEST_F(SettingsFile, Windows1252FileIsReadAndRewrittenAsUtf8) {
  // The high bytes here do not form valid UTF-8, so the file is taken as Windows-1252 and
  // converted for reading.
  write("[OPCIONES]\r\nJUGADOR2=\x4D\xFA\xF1\x6F\x7A\r\nJUGADOR3=\x80uro\r\n");
  const SettingsValues v = LoadSettings(program_);
  EXPECT_EQ(v.gstrNombres[1], "M\xC3\xBA\xC3\xB1oz");  // Múñoz
  EXPECT_EQ(v.gstrNombres[2], "\xE2\x82\xACuro");
  // The write-backs of the missing keys turned the whole file into UTF-8, each line
  // keeping its ending.
  const std::string after = read();
  EXPECT_TRUE(isValidUtf8(after));
  EXPECT_NE(after.find("JUGADOR2=M\xC3\xBA\xC3\xB1oz\r\n"), std::string::npos);
  // A second load reads the converted file and gets the same name, so the conversion is stable.
  EXPECT_EQ(LoadSettings(program_).gstrNombres[1], "M\xC3\xBA\xC3\xB1oz");
}

TEST_F(SettingsFile, BaseNameChoosesTheFile) {
  const std::string other = "[OPCIONES]\nJUGADOR1=Otro\n";
  write(other);
  // The base name alone picks the file: X gives X.ini in the same folder. That file starts absent
  // and gets first-start defaults, while vantrel.ini stays as written.
  const ProgramPath x{folder_, "X"};
  EXPECT_EQ(settingsFilePath(x), folder_ + "X.ini");
  EXPECT_EQ(LoadSettings(x).gstrNombres[0], "Jugador");
  EXPECT_EQ(read("X.ini"), kFirstStartFile);
  EXPECT_EQ(read(), other);
}

TEST_F(SettingsFile, BlankDefaultIsNeitherReturnedNorWritten) {
  // A default made only of spaces counts as blank: the read returns empty and no file is created.
  EXPECT_EQ(ReadSetting(program_, kSettingsSection, "JUGADOR1", "   "), "");
  EXPECT_FALSE(fs::exists(path()));
  // A non-blank default is written back unchanged, spaces included.
  EXPECT_EQ(ReadSetting(program_, kSettingsSection, "JUGADOR1", " Ana "), " Ana ");
  EXPECT_EQ(read(), "[OPCIONES]\nJUGADOR1= Ana \n");
}

TEST_F(SettingsFile, WriteReplacesAndAddsKeysAndEachReadSeesTheFileAnew) {
  WriteSetting(program_, kSettingsSection, "TIPO", "1");
  WriteSetting(program_, kSettingsSection, "JUGADOR1", "Eva");
  WriteSetting(program_, kSettingsSection, "TIPO", "2");
  // A second write to TIPO replaces its value in place instead of adding a line, and a new key
  // goes at the end of the section.
  EXPECT_EQ(read(), "[OPCIONES]\nTIPO=2\nJUGADOR1=Eva\n");
  write("[OPCIONES]\nTIPO=3\n");
  // Nothing is cached: after the file changes on disk, the next read returns the new value.
  EXPECT_EQ(ReadSetting(program_, kSettingsSection, "TIPO", "0"), "3");
}

TEST_F(SettingsFile, SaveWritesAllEighteenKeys) {
  SettingsValues v;
  v.gstrOpciones = {"N", "S", "S", "N"};
  v.gstrNombres = {"Ana", "Luis", "Eva", "Pepe"};
  v.mintPartida = 0;
  // With game type 0 the custom list is all empty, yet SaveSettings still writes all nine JUGADA
  // keys. That gives 4 options + TIPO + 9 entries + 4 names = 18 keys.
  SaveSettings(program_, v);
  EXPECT_EQ(read(),
            "[OPCIONES]\nOROSDOBLE=N\nUSARDOSES=S\nDEMENOSDOBLE=S\nFALLOTRIUNFO=N\nTIPO=0\n"
            "JUGADA1=\nJUGADA2=\nJUGADA3=\nJUGADA4=\nJUGADA5=\nJUGADA6=\nJUGADA7=\nJUGADA8=\n"
            "JUGADA9=\nJUGADOR1=Ana\nJUGADOR2=Luis\nJUGADOR3=Eva\nJUGADOR4=Pepe\n");

  // A custom list of three over a file that holds a longer one.
  v.mintPartida = 3;
  // Empty entries are written as empty keys rather than dropped, so a save always holds nine
  // JUGADA keys in order.
  v.gstrJugadas = {"Subir", "Oros", "Nula", "", "", "", "", "", ""};
  SaveSettings(program_, v);
  EXPECT_EQ(read(),
            "[OPCIONES]\nOROSDOBLE=N\nUSARDOSES=S\nDEMENOSDOBLE=S\nFALLOTRIUNFO=N\nTIPO=3\n"
            "JUGADA1=Subir\nJUGADA2=Oros\nJUGADA3=Nula\nJUGADA4=\nJUGADA5=\nJUGADA6=\n"
            "JUGADA7=\nJUGADA8=\nJUGADA9=\nJUGADOR1=Ana\nJUGADOR2=Luis\nJUGADOR3=Eva\n"
            "JUGADOR4=Pepe\n");
  const SettingsValues back = LoadSettings(program_);
  // Loading returns the same nine entries, the empty ones included, along with game type 3.
  EXPECT_EQ(back.gstrJugadas, v.gstrJugadas);
  EXPECT_EQ(back.mintPartida, 3);
}

// Validation is strict. Sequences with the right lead and continuation pattern still fail if they
// are overlong, encode a surrogate or go past the Unicode range.
TEST(TextEncoding, Utf8Validation) {
  struct Case {
    std::string_view bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain ASCII", true},
      {"Mu\xC3\xB1oz \xE2\x82\xAC \xF0\x9F\x82\xA1", true},
      {"\x4D\xFA\xF1\x6F\x7A", false},  // Windows-1252
      {"\xC0\x80", false},              // overlong NUL
      {"\xE0\x80\xAF", false},          // overlong '/'
      {"\xED\xA0\x80", false},          // surrogate
      {"\xF4\x90\x80\x80", false},      // beyond U+10FFFF
      {"\xC3", false},                  // cut short
      {"\xE2\x28\xA1", false},          // bad continuation
  };
  for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Every byte becomes one character. Bytes that Windows-1252 leaves undefined become the C1 control
// with the same number, so no input fails to convert.
TEST(TextEncoding, Cp1252ToUtf8) {
  struct Case {
    std::string_view cp1252;
    std::string_view utf8;
  };
  const Case cases[] = {
      {"abc=1", "abc=1"},
      {"\x80\x8A\x9F", "\xE2\x82\xAC\xC5\xA0\xC5\xB8"},  // € Š Ÿ
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},                  // undefined: C1 controls
      {"\xA0\xD1\xFF", "\xC2\xA0\xC3\x91\xC3\xBF"},      // nbsp Ñ ÿ
  };
  for (const Case& c : cases) EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
}

// decodeText picks an encoding from the bytes alone. UTF-16 without a mark is recognised by NULs
// in alternate positions, while scattered NULs in 8-bit text are kept as text. exact is false when
// writing the result back in that encoding would not reproduce the input.
TEST(TextEncoding, Utf16WithoutMarkToldByItsNuls) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    std::string utf8;
    bool exact;
  };
  const Case cases[] = {
      {"[\0O\0]\0\r\0\n\0\xF1\0\xAC\x20"s, TextEncoding::Utf16LeBare, "[O]\r\n\xC3\xB1\xE2\x82\xAC",
       true},
      {"\0[\0O\0]\0\r\0\n\0\xF1\x20\xAC"s, TextEncoding::Utf16BeBare, "[O]\r\n\xC3\xB1\xE2\x82\xAC",
       true},
      // An odd last byte, a lone surrogate: read, never written.
      {"[\0O\0]\0A"s, TextEncoding::Utf16LeBare, "[O]", false},
      {"[\0O\0\x00\xD8"s, TextEncoding::Utf16LeBare, "[O\xEF\xBF\xBD", false},
      // A few NULs in 8-bit text are only NULs.
      {"; a\0b\n[OPCIONES]\nX=1\0\n"s, TextEncoding::Utf8, "; a\0b\n[OPCIONES]\nX=1\0\n"s, true},
      {"X=\xF1\0\n"s, TextEncoding::Cp1252, "X=\xC3\xB1\0\n"s, true},
      // As UTF-8 it would pass for UTF-16: a Windows-1252 file of this kind is never written.
      {"\xFFP\0\0\0"s, TextEncoding::Cp1252, "\xC3\xBFP\0\0\0"s, false},
  };
  for (const Case& c : cases) {
    // Decoding returns the UTF-8 text, the encoding chosen, and whether writing back in that
    // encoding reproduces the input.
    const DecodedText decoded = decodeText(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding) << c.utf8;
    EXPECT_EQ(decoded.utf8, c.utf8);
    EXPECT_EQ(decoded.exact, c.exact) << c.utf8;
    // Written back as it came; Windows-1252 as UTF-8.
    if (c.exact) {
      EXPECT_EQ(encodeExactly(decoded.utf8, decoded.encoding),
                c.encoding == TextEncoding::Cp1252 ? c.utf8 : c.bytes);
    }
  }
  // Text that would read back as UTF-16 once written as UTF-8 is not written.
  EXPECT_EQ(encodeExactly("A\0B\0C\0"s, TextEncoding::Utf8), std::nullopt);
}

}  // namespace
}  // namespace vantrel
