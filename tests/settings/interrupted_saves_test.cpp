// Saves that are killed half-way or that race each other leave one complete version.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "settings/player_record.h"
#include "settings/settings.h"

namespace {

namespace fs = std::filesystem;

// The player's own text around the keys, large enough that a save takes a while.
std::string version(const std::string& name) {
  std::string text =
      "; mis notas\n[OTRA]\nK=v\n\n[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\n"
      "DEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n";
  for (int i = 1; i <= 9; ++i) text += "JUGADA" + std::to_string(i) + "=\n";
  for (int i = 1; i <= 4; ++i) text += "JUGADOR" + std::to_string(i) + "=" + name + "\n";
  text += "\n; ";
  text.append(400000, 'n');
  return text + "\n";
}

class InterruptedSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-saves-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string read() const {
    std::ifstream in(folder_ + "vantrel.ini", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void write(const std::string& bytes) const {
    std::ofstream(folder_ + "vantrel.ini", std::ios::binary) << bytes;
  }
  pid_t startSaver(const std::string& name, int saves) const {
    const pid_t pid = fork();
    if (pid == 0) {
      const std::string count = std::to_string(saves);
      execl(SETTINGS_SAVER, SETTINGS_SAVER, folder_.c_str(), name.c_str(), count.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  std::string folder_;
};

TEST_F(InterruptedSaves, AKilledSaveLeavesTheCompleteOldOrNewFile) {
  const std::set<std::string> versions{version("Ana0"), version("Ana1")};
  write(version("Ana0"));
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay(0, 20);
  std::set<std::string> seen;
  for (int trial = 0; trial < 40; ++trial) {
    const std::string old = read();
    const pid_t saver = startSaver("Ana", 1000000);
    ASSERT_GT(saver, 0);
    // Once a first save has landed, later ones are under way: kill one of them at a
    // random moment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (read() == old && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(versions.count(read())) << "trial " << trial << ": " << read().size() << " bytes";
    seen.insert(read());
  }
  // The kills came while saves were going on, not before the first one.
  EXPECT_EQ(seen, versions);
}

TEST_F(InterruptedSaves, TwoCopiesSavingAtOnceEndWithOneCompleteVersion) {
  const std::set<std::string> versions{version("Uno0"), version("Uno1"), version("Dos0"),
                                       version("Dos1")};
  write(version("Uno0"));
  const pid_t first = startSaver("Uno", 60);
  const pid_t second = startSaver("Dos", 60);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  // Every look while they run finds a whole version too.
  int alive = 2;
  int looks = 0;
  while (alive > 0) {
    EXPECT_TRUE(versions.count(read())) << "look " << looks;
    ++looks;
    for (const pid_t pid : {first, second}) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        --alive;
      }
    }
  }
  EXPECT_TRUE(versions.count(read()));
  // Both ended on an odd save.
  EXPECT_TRUE(read() == version("Uno1") || read() == version("Dos1"));
}

TEST_F(InterruptedSaves, TwoCopiesFinishingGamesAtOnceAddUpExactly) {
  // Once two copies of 300 games each ended with 350. A third copy saves its set-up
  // meanwhile: its keys and the record each keep the other's writes.
  write("; mis notas\n[OPCIONES]\nJUGADOR1=Ana\n");
  constexpr int kGames = 300;
  const vantrel::ProgramPath program{folder_, "vantrel"};
  const auto start = [&](auto work) {
    const pid_t pid = fork();
    if (pid == 0) {
      work();
      _exit(0);
    }
    return pid;
  };
  const auto games = [&](bool won) {
    return [&program, won] {
      for (int i = 0; i < kGames; ++i) {
        vantrel::AddGameToRecord(program, {2, 1}, vantrel::FinalResult{won, i});
      }
    };
  };
  const pid_t children[] = {start(games(true)), start(games(false)), start([&program] {
                              vantrel::SettingsValues values;
                              values.gstrNombres.fill("Bea");
                              for (int i = 0; i < 100; ++i) vantrel::SaveSettings(program, values);
                            })};
  for (const pid_t child : children) {
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(vantrel::LoadPlayerRecord(program),
            (vantrel::PlayerRecord{2 * kGames, kGames, 4 * kGames, 2 * kGames, kGames - 1}));
  EXPECT_TRUE(read().starts_with("; mis notas\n[OPCIONES]\nJUGADOR1=Bea\n")) << read();
  // Nothing left beside the file: no lock, no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

TEST_F(InterruptedSaves, AKilledSavesTemporaryFileGoesAtTheNextSave) {
  write(version("Ana0"));
  const pid_t saver = startSaver("Ana", 1000000);
  ASSERT_GT(saver, 0);
  // Killed while a temporary file of its own is there.
  const std::string prefix = ".vantrel.ini.tmp-" + std::to_string(saver) + "-";
  const auto hasTemporary = [&] {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
      if (entry.path().filename().string().starts_with(prefix)) return true;
    }
    return false;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool caught = false;
  int status = 0;
  while (!caught && std::chrono::steady_clock::now() < deadline) {
    if (!hasTemporary()) continue;
    kill(saver, SIGSTOP);
    waitpid(saver, &status, WUNTRACED);
    caught = hasTemporary();
    if (!caught) kill(saver, SIGCONT);
  }
  kill(saver, SIGKILL);
  waitpid(saver, &status, 0);
  ASSERT_TRUE(caught);
  vantrel::SettingsValues values;
  values.gstrNombres.fill("Bea");
  vantrel::SaveSettings({folder_, "vantrel"}, values);
  EXPECT_FALSE(hasTemporary());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

TEST_F(InterruptedSaves, AFullDiskLeavesTheOldFileAndNoTemporaryOne) {
  write(version("Ana0"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child may write no file beyond 64 KiB: the new file cannot be completed.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{65536, 65536};
    setrlimit(RLIMIT_FSIZE, &limit);
    vantrel::SettingsValues values;
    values.gstrNombres.fill("Bea");
    vantrel::SaveSettings({folder_, "vantrel"}, values);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read(), version("Ana0"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

}  // namespace
