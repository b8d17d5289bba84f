// Where the settings file, the help page and the game in progress go: in the player's XDG folders
// for the installed program, beside the program for every other copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "help/help_page.h"
#include "platform/program_path.h"
#include "saved/game_keeper.h"
#include "settings/settings.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Only an executable directly inside this prefix joined with the games folder counts as installed:
// the rows show that /usr/games/vantrel matches, while /usr/bin/vantrel and /usr/games/old/vantrel
// stay beside the program.
const InstallLayout kUsr{"/usr", "games"};
// Empty XDG values fall back to folders under the home, so this player's files go to
// /home/ana/.config, /home/ana/.local/share and /home/ana/.local/state, each followed by vantrel/.
const UserEnvironment kAna{"/home/ana", "", ""};

// One executable path with the layout and environment it is judged by, and the full paths expected
// for its settings file, help page and saved game.
struct PlacementCase {
  const char* name;
  std::string executable;
  InstallLayout layout;
  UserEnvironment environment;
  std::string settingsFile;
  std::string helpPage;
  std::string savedGame;
};

TEST(PlayerFiles, InstalledInXdgFoldersOtherwiseBesideTheProgram) {
  // Some rows are worth tracing. A trailing separator on an XDG value gives no doubled slash.
  // Relative XDG values fall back to the home as if they were unset. With no home, the root folder
  // is used. A copy named X keeps the vantrel folder but names its files after X. A build folder
  // stays beside the program even with XDG set.
  const PlacementCase rows[] = {
      {"installed, XDG unset", "/usr/games/vantrel", kUsr, kAna,
       "/home/ana/.config/vantrel/vantrel.ini", "/home/ana/.local/share/vantrel/Ayuda_vantrel.htm",
       "/home/ana/.local/state/vantrel/vantrel.partida"},
      {"installed, XDG set",
       "/usr/games/vantrel",
       kUsr,
       {"/home/ana", "/cfg", "/data/", "/state/"},
       "/cfg/vantrel/vantrel.ini",
       "/data/vantrel/Ayuda_vantrel.htm",
       "/state/vantrel/vantrel.partida"},
      {"installed, relative XDG ignored",
       "/usr/games/vantrel",
       kUsr,
       {"/home/ana", "cfg", "./data", "state"},
       "/home/ana/.config/vantrel/vantrel.ini",
       "/home/ana/.local/share/vantrel/Ayuda_vantrel.htm",
       "/home/ana/.local/state/vantrel/vantrel.partida"},
      {"installed copy named X", "/usr/games/X", kUsr, kAna, "/home/ana/.config/vantrel/X.ini",
       "/home/ana/.local/share/vantrel/Ayuda_X.htm", "/home/ana/.local/state/vantrel/X.partida"},
      {"local prefix",
       "/usr/local/games/vantrel",
       {"/usr/local", "games"},
       kAna,
       "/home/ana/.config/vantrel/vantrel.ini",
       "/home/ana/.local/share/vantrel/Ayuda_vantrel.htm",
       "/home/ana/.local/state/vantrel/vantrel.partida"},
      {"absolute bindir, separators",
       "/opt/v/play/vantrel",
       {"/opt/v/", "/opt/v/play/"},
       kAna,
       "/home/ana/.config/vantrel/vantrel.ini",
       "/home/ana/.local/share/vantrel/Ayuda_vantrel.htm",
       "/home/ana/.local/state/vantrel/vantrel.partida"},
      {"no home: root folder, never the program's",
       "/usr/games/vantrel",
       kUsr,
       {"", "", ""},
       "/.config/vantrel/vantrel.ini",
       "/.local/share/vantrel/Ayuda_vantrel.htm",
       "/.local/state/vantrel/vantrel.partida"},
      {"build folder",
       "/home/ana/vantrel/build/vantrel",
       kUsr,
       {"/home/ana", "/cfg", "/data", "/state"},
       "/home/ana/vantrel/build/vantrel.ini",
       "/home/ana/vantrel/build/Ayuda_vantrel.htm",
       "/home/ana/vantrel/build/vantrel.partida"},
      {"other folder under the prefix", "/usr/bin/vantrel", kUsr, kAna, "/usr/bin/vantrel.ini",
       "/usr/bin/Ayuda_vantrel.htm", "/usr/bin/vantrel.partida"},
      {"below the install folder", "/usr/games/old/vantrel", kUsr, kAna,
       "/usr/games/old/vantrel.ini", "/usr/games/old/Ayuda_vantrel.htm",
       "/usr/games/old/vantrel.partida"},
      {"portable copy named X", "/media/usb/X.exe", kUsr, kAna, "/media/usb/X.ini",
       "/media/usb/Ayuda_X.htm", "/media/usb/X.partida"},
      {"relative layout never matches",
       "games/vantrel",
       {"", "games"},
       kAna,
       "games/vantrel.ini",
       "games/Ayuda_vantrel.htm",
       "games/vantrel.partida"},
  };
  for (const PlacementCase& row : rows) {
    SCOPED_TRACE(row.name);
    // The three-argument form decides where the player's files go. The one-argument form below is
    // only the plain split of the path, used to check that the program folder is unchanged.
    const ProgramPath program = programPathOf(row.executable, row.layout, row.environment);
    EXPECT_EQ(settingsFilePath(program), row.settingsFile);
    // The help page path is built from the help folder and the base name, giving the same
    // Ayuda_<base>.htm name that WriteHelpPage writes.
    EXPECT_EQ(HelpPagePath(helpFolderOf(program), program.baseName), row.helpPage);
    EXPECT_EQ(savedGamePath(program), row.savedGame);
    // The program's own folder stays what it is; only the player's files move.
    EXPECT_EQ(program.folder, programPathOf(row.executable).folder);
  }
}

// Builds a fake /usr/games and /home/ana inside a fresh folder made by mkdtemp, so the program
// counts as installed and every file it makes lands under the fake home.
class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-installed-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "usr/games");
    fs::create_directories(root_ / "home/ana");
    program_ =
        programPathOf((root_ / "usr/games/vantrel").string(), {(root_ / "usr").string(), "games"},
                      {(root_ / "home/ana").string(), "", ""});
  }
  // Removes the whole temporary tree, including any folders or files the test made.
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  ProgramPath program_;
};

TEST_F(InstalledProgram, FirstStartMakesThePrivateSettingsFolderAndNothingBesideTheProgram) {
  // On a first start no settings file exists, so loading writes one under the XDG config folder,
  // making .config and .config/vantrel on the way.
  LoadSettings(program_);
  const fs::path config = root_ / "home/ana/.config";
  EXPECT_TRUE(fs::exists(config / "vantrel/vantrel.ini"));
  // Folders the program makes are the player's alone.
  for (const fs::path& made : {config, config / "vantrel"}) {
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
  // Nothing may be written beside an installed program.
  EXPECT_TRUE(fs::is_empty(root_ / "usr/games"));
  // The second load finds the file the first one wrote and still gives "Disgusto" as names[1].
  EXPECT_EQ(LoadSettings(program_).names[1], "Disgusto");
}

TEST_F(InstalledProgram, MakingAFolderKeepsExistingOnesAndFailsQuietly) {
  const fs::path share = root_ / "home/ana/.local/share";
  fs::create_directories(share);
  fs::permissions(share, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  // The share folder already exists with mode 0744; making vantrel inside it must leave that mode
  // alone.
  makePlayerFolder(program_.helpFolder);
  EXPECT_TRUE(fs::is_directory(share / "vantrel"));
  EXPECT_EQ(fs::status(share).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(WriteHelpPage(program_.helpFolder, program_.baseName).written);

  // A file where a folder should be: no folder, no exception; the write reports it.
  std::ofstream(root_ / "blocked") << "not a folder";
  // A plain file stands where a parent folder should be, so no folder can be made. The call must
  // not throw, and the failure shows up only as written == false on the next line.
  makePlayerFolder((root_ / "blocked/vantrel/").string());
  EXPECT_FALSE(WriteHelpPage((root_ / "blocked/vantrel/").string(), "vantrel").written);
  // An empty folder means the files go beside the program, so there is nothing to make; this only
  // checks that the call returns quietly.
  makePlayerFolder("");  // beside the program: nothing to make
}

}  // namespace
}  // namespace vantrel
