/*
 * Decides where the program and the player's files live. programPathOf splits the executable path
 * into folder and base name. When the executable sits in the build's install bindir, it adds
 * settings, help and state folders under the XDG base folders; the FolderOf helpers fall back to
 * the program's own folder while those stay empty. currentProgram gathers the executable path,
 * install layout and environment for it, and makePlayerFolder creates a chosen folder with
 * owner-only permissions.
 */
#include "platform/program_path.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace vantrel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPlayerFolderName = "vantrel";

// The folder as a comparable path: normal form, no trailing separator.
fs::path comparable(const fs::path& folder) {
  fs::path p = folder.lexically_normal();
  // A path ending in a separator has an empty filename, so /usr/bin/ becomes /usr/bin through
  // parent_path, while the root is returned as it stands.
  if (p.has_filename() || p == p.root_path()) return p;
  return p.parent_path();
}

std::string withSeparator(const fs::path& folder) {
  std::string text = folder.string();
  // The trailing '/' is added once: usr/bin and usr/bin/ both give usr/bin/.
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// An XDG value counts only when absolute; a relative one is to be ignored.
fs::path xdgFolder(const std::string& value, const fs::path& home, std::string_view fallback) {
  const fs::path given(value);
  // With home /h, an empty or relative XDG_CONFIG_HOME gives /h/.config.
  return given.is_absolute() ? given : home / fallback;
}

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

#ifndef _WIN32
std::string accountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when it sets no limit, and 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // Any failure leaves the home empty, and programPathOf then puts the root folder in its place.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return {};
  }
  return found->pw_dir;
}
#endif

}  // namespace

ProgramPath programPathOf(const std::string& executable) {
  const fs::path p(executable);
  return {withSeparator(p.parent_path()), p.stem().string()};
}

ProgramPath programPathOf(const std::string& executable, const InstallLayout& layout,
                          const UserEnvironment& environment) {
  ProgramPath program = programPathOf(executable);
  const fs::path installed = fs::path(layout.prefix) / layout.bindir;
  // A relative install folder never matches, so such a build always keeps the files beside the
  // program.
  const bool isInstalled = installed.is_absolute() &&
                           comparable(fs::path(executable).parent_path()) == comparable(installed);
  if (!isInstalled) return program;

  // Without a usable home the root folder stands in, as in Qt: still never the program's.
  const fs::path home =
      fs::path(environment.home).is_absolute() ? fs::path(environment.home) : fs::path("/");
  program.settingsFolder =
      withSeparator(xdgFolder(environment.xdgConfigHome, home, ".config") / kPlayerFolderName);
  program.helpFolder =
      withSeparator(xdgFolder(environment.xdgDataHome, home, ".local/share") / kPlayerFolderName);
  program.stateFolder =
      withSeparator(xdgFolder(environment.xdgStateHome, home, ".local/state") / kPlayerFolderName);
  return program;
}

std::string settingsFolderOf(const ProgramPath& program) {
  return program.settingsFolder.empty() ? program.folder : program.settingsFolder;
}

std::string helpFolderOf(const ProgramPath& program) {
  return program.helpFolder.empty() ? program.folder : program.helpFolder;
}

std::string stateFolderOf(const ProgramPath& program) {
  return program.stateFolder.empty() ? program.folder : program.stateFolder;
}

void makePlayerFolder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  fs::path made;
  // Walks the normalised path one component at a time, for example /, h, .config, vantrel, and
  // makes each missing folder. Only folders made here get owner_all; existing ones keep their
  // permissions.
  for (const fs::path& part : comparable(fs::path(folder))) {
    made /= part;
    if (fs::create_directory(made, ec)) {
      fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    // Stops at the first error and leaves the write of the file itself to report it.
    if (ec) return;
  }
}

ProgramPath currentProgram() {
#ifdef _WIN32
  char buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  return programPathOf(std::string(buffer, n));
#else
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without /proc/self/exe, ./vantrel stands in, which gives folder ./ and no player folders.
  if (ec) return programPathOf("./vantrel");

  InstallLayout layout = builtInstallLayout();
  // A symlinked install folder compares by where it really is, as the executable does.
  const fs::path installed = fs::weakly_canonical(fs::path(layout.prefix) / layout.bindir, ec);
  // The resolved folder becomes the prefix with an empty bindir, so the join in programPathOf adds
  // at most a trailing separator, which comparable removes.
  if (!ec) layout = {installed.string(), {}};

  UserEnvironment environment{environmentValue("HOME"), environmentValue("XDG_CONFIG_HOME"),
                              environmentValue("XDG_DATA_HOME"),
                              environmentValue("XDG_STATE_HOME")};
  // A HOME that is unset or relative is replaced by the account's home from the password database.
  if (!fs::path(environment.home).is_absolute()) environment.home = accountHome();
  return programPathOf(exe.string(), layout, environment);
#endif
}

}  // namespace vantrel
