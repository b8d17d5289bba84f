#pragma once
#include <string>
#include <string_view>

namespace vantrel {

struct ProgramPath {
  std::string folder;    // ends in '/'
  std::string baseName;  // the executable's name without extension
  // The player's own folders when the program runs installed, each ending in '/'. Empty
  // keeps the settings file and the help page beside the program.
  std::string settingsFolder = {};
  std::string helpFolder = {};
  std::string stateFolder = {};  // the game in progress
};

// Where an installed program lives: the install prefix and the programs' folder under it
// (a relative bindir is taken under the prefix, an absolute one as it stands).
struct InstallLayout {
  std::string prefix;
  std::string bindir;
};

// What the player's environment says; empty when unset. home is $HOME, or the account's
// home folder when $HOME is unset.
struct UserEnvironment {
  std::string home;
  std::string xdgConfigHome;
  std::string xdgDataHome;
  std::string xdgStateHome = {};
};

// The running program's folder and base name, placed as programPathOf below decides
// with the layout this build installs to and the player's environment.
ProgramPath currentProgram();

// Splits a program file's path into its folder (with a trailing '/') and base name.
ProgramPath programPathOf(const std::string& executable);

// The same, deciding where the player's files go. A program in the install layout's
// bindir cannot write beside itself, so it keeps its settings in $XDG_CONFIG_HOME/vantrel/
// its help page in $XDG_DATA_HOME/vantrel/ and its game in progress in
// $XDG_STATE_HOME/vantrel/ (~/.config, ~/.local/share and ~/.local/state where a value is
// unset or not absolute). Any other program keeps them beside itself.
// executable should be canonical.
ProgramPath programPathOf(const std::string& executable, const InstallLayout& layout,
                          const UserEnvironment& environment);

// The folders to use for the settings file, the help page and the game in progress.
std::string settingsFolderOf(const ProgramPath& program);
std::string helpFolderOf(const ProgramPath& program);
std::string stateFolderOf(const ProgramPath& program);

// Makes a missing player folder and its missing parents, private to the player as the
// XDG base directory rules ask. Does nothing for an empty folder; failures show up when
// the file itself is written.
void makePlayerFolder(const std::string& folder);

// The layout this build installs to.
InstallLayout builtInstallLayout();

// The name of the installed desktop entry, without ".desktop": desktops match the
// running game's windows to its menu entry and icon by it.
std::string_view desktopEntryId();

}  // namespace vantrel
