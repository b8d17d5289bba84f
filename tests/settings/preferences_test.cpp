/*
 * Checks how LoadPreferences and SavePreferences map the [PREFERENCIAS] section of the settings
 * file onto Preferences. Loading accepts only the exact upper-case value tokens, tolerates other
 * case and spacing in keys, and never writes. Saving leaves the file untouched when every value
 * already reads as the choice. Otherwise it adds or rewrites only its own keys, keeping the other
 * sections and the file's line endings.
 */
#include "settings/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder holding at most one vantrel.ini, removed with its
// contents after the test.
class PreferencesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-prefs-XXXXXX").string();
    // mkdtemp replaces the six X's in place and creates the folder, so the pattern string becomes
    // the folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    program_ = {folder_, "vantrel"};
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(std::string_view bytes) const {
    // Binary mode passes the bytes through as given, so CRLF endings in the tests reach the file
    // unchanged.
    std::ofstream(folder_ + "vantrel.ini", std::ios::binary) << bytes;
  }
  std::string read() const {
    std::ifstream in(folder_ + "vantrel.ini", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string folder_;
  ProgramPath program_;
};

TEST_F(PreferencesFile, ValuesReadAsWrittenAndAnythingElseAsTheDefault) {
  // The fourth case shows that a key in lower case with spaces around it still counts, and that
  // keys left out keep their defaults.
  const struct {
    const char* section;
    Preferences expected;
  } cases[] = {
      {"", Preferences{}},
      {"NIVEL=D\nTECLADO=S\nTAMANO=AJUSTAR\nVELOCIDAD=3\n",
       {OpponentLevel::Dificil, true, TableSize::Fit, 3}},
      {"NIVEL=N\nTECLADO=N\nTAMANO=150\nVELOCIDAD=1\n",
       {OpponentLevel::Normal, false, TableSize::Percent150, 1}},
      {"nivel = D \nTAMANO=200\n", {OpponentLevel::Dificil, false, TableSize::Percent200, 0}},
      // Not understood: lower case values, other sizes and paces, blanks.
      {"NIVEL=d\nTECLADO=si\nTAMANO=175\nVELOCIDAD=4\n", Preferences{}},
      {"NIVEL=\nTECLADO=\nTAMANO=ajustar\nVELOCIDAD=-1\n", Preferences{}},
      {"VELOCIDAD=01\nTAMANO=100%\n", Preferences{}},
  };
  for (const auto& c : cases) {
    // Each case follows an unrelated [OPCIONES] section, and the file must read back byte for
    // byte, so loading may never rewrite it.
    const std::string file = std::string("[OPCIONES]\nJUGADOR1=Ana\n[PREFERENCIAS]\n") + c.section;
    write(file);
    EXPECT_EQ(LoadPreferences(program_), c.expected) << c.section;
    EXPECT_EQ(read(), file) << "reading wrote";
  }
}

TEST_F(PreferencesFile, NoFileReadsTheDefaultsAndStaysMissing) {
  EXPECT_EQ(LoadPreferences(program_), Preferences{});
  // With no file at all, loading yields the defaults and creates nothing in the folder.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(PreferencesFile, SavedValuesReadBackBesideWhatIsNotOurs) {
  const std::string file = "; notas\r\n[OPCIONES]\r\nJUGADOR1=Ana\r\n";
  write(file);
  // Choosing the defaults changes nothing.
  SavePreferences(program_, Preferences{});
  EXPECT_EQ(read(), file);

  const Preferences chosen{OpponentLevel::Dificil, true, TableSize::Percent125, 2};
  SavePreferences(program_, chosen);
  EXPECT_EQ(LoadPreferences(program_), chosen);
  // The new section goes after the existing ones, and every line ends in CRLF like the rest of the
  // file.
  EXPECT_EQ(read(),
            file + "[PREFERENCIAS]\r\nNIVEL=D\r\nTECLADO=S\r\nTAMANO=125\r\nVELOCIDAD=2\r\n");

  // Back to the defaults: written as such; a value the game cannot read that already
  // reads as the choice stays as the player wrote it.
  write(file + "[PREFERENCIAS]\r\nNIVEL=raro\r\nTAMANO=200\r\n");
  SavePreferences(program_, Preferences{});
  // TAMANO=200 differs from the chosen default and is rewritten as 100. Keys the file lacks are
  // not added when they would only hold the default.
  EXPECT_EQ(read(), file + "[PREFERENCIAS]\r\nNIVEL=raro\r\nTAMANO=100\r\n");
  EXPECT_EQ(LoadPreferences(program_), Preferences{});
}

}  // namespace
}  // namespace vantrel
