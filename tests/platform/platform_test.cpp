#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "platform/file_lock.h"
#include "platform/program_path.h"
#include "platform/random.h"

namespace vantrel {
namespace {

TEST(Random, SameSeedSameSequenceInUnitInterval) {
  SeededRandom a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double x = a.uniform();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    EXPECT_EQ(x, b.uniform());
    differs = differs || x != c.uniform();
  }
  EXPECT_TRUE(differs);
}

// Pinned: every seeded game and every simulator transcript hangs on these numbers.
TEST(Random, GoldenFirstValuesOfASeed) {
  struct Case {
    std::uint64_t seed;
    std::array<double, 5> first;
  };
  const Case cases[] = {
      {1,
       {0x1.122deafddb434p-3, 0x1.175c928118c7cp-3, 0x1.ce0b479deb99p-2, 0x1.5876015e4d7p-6,
        0x1.6751d5cbb3f18p-2}},
      {20240611,
       {0x1.b92bcf7b556b5p-1, 0x1.b39feef4b479fp-1, 0x1.baeb58e05d8c3p-1, 0x1.1cea0f5646fcp-4,
        0x1.413540d8bfeadp-1}},
  };
  for (const Case& c : cases) {
    SeededRandom random(c.seed);
    for (const double expected : c.first) EXPECT_EQ(random.uniform(), expected) << c.seed;
  }
}

// The numbers are std::mt19937_64's, block after block, for any seed.
TEST(Random, TheStandardGeneratorsNumbers) {
  for (const std::uint64_t seed :
       {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{20240611}, ~std::uint64_t{0}}) {
    SeededRandom random(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 5000; ++i) {
      const double expected = static_cast<double>(standard() >> 11) * 0x1.0p-53;
      ASSERT_EQ(random.uniform(), expected) << seed << " #" << i;
    }
  }
}

// The engine draws through draw() and skip() as well as uniform(); a copy (undo's) has
// numbers ahead of its own, across the end of a block.
TEST(Random, EveryWayOfDrawingAndCopiesKeepOneSequence) {
  SeededRandom random(11);
  std::mt19937_64 standard(11);
  const auto next = [&] { return static_cast<double>(standard() >> 11) * 0x1.0p-53; };
  for (int i = 0; i < 1000; ++i) {
    if (i % 3 == 0 && random.aheadCount() >= 2) {
      const double first = random.aheadBegin()[0];
      const double second = random.aheadBegin()[1];
      random.skip(2);
      ASSERT_EQ(first, next()) << i;
      ASSERT_EQ(second, next()) << i;
    } else {
      ASSERT_EQ(i % 3 == 1 ? random.draw() : random.uniform(), next()) << i;
    }
    if (i == 300) {
      // The original runs on past its block's end first: the copy's numbers stay its own.
      SeededRandom copy = random;
      std::mt19937_64 copied = standard;
      for (int k = 0; k < 400; ++k) ASSERT_EQ(random.draw(), next()) << k;
      for (int k = 0; k < 400; ++k) {
        ASSERT_EQ(copy.draw(), static_cast<double>(copied() >> 11) * 0x1.0p-53) << k;
      }
      random = copy;
      standard = copied;
    }
  }
}

// A saved game keeps the generator's position as words: standing there again, before the
// first block, inside one and at its very end, the same draws follow.
TEST(Random, APositionStandsWhereTheGeneratorStood) {
  for (const int drawn : {0, 1, 311, 312, 313, 1000}) {
    SeededRandom random(99);
    for (int i = 0; i < drawn; ++i) random.uniform();
    std::optional<SeededRandom> again = SeededRandom::at(random.position());
    ASSERT_TRUE(again.has_value()) << drawn;
    EXPECT_EQ(*again, random) << drawn;
    for (int i = 0; i < 700; ++i) ASSERT_EQ(again->uniform(), random.uniform()) << drawn;
  }
  SeededRandom::Position beyond;
  beyond.next = SeededRandom::kStateWords + 1;
  EXPECT_FALSE(SeededRandom::at(beyond).has_value());
}

TEST(ProgramPath, FolderEndsInSeparatorAndBaseDropsExtension) {
  const ProgramPath p = programPathOf("/opt/games/X.exe");
  EXPECT_EQ(p.folder, "/opt/games/");
  EXPECT_EQ(p.baseName, "X");
  EXPECT_EQ(programPathOf("/usr/bin/vantrel").baseName, "vantrel");
}

TEST(FileLock, OneHolderAtATimeAndNoTraceLeft) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "vantrel-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string file = pattern + "/vantrel.ini";
  EXPECT_EQ(FileLock::lockPathOf(file), pattern + "/.vantrel.ini.lock");
  {
    const FileLock first(file);
    ASSERT_TRUE(first.held());
    const FileLock second(file, std::chrono::milliseconds(30));
    EXPECT_FALSE(second.held());
  }
  EXPECT_TRUE(fs::is_empty(pattern));
  // Held for a run: a second copy finds it taken at once.
  {
    const FileLock run(file, kFileLockNoWait);
    ASSERT_TRUE(run.held());
    EXPECT_FALSE(FileLock(file, kFileLockNoWait).held());
  }
  // A lock file left by a process that died holding it is taken over.
  std::ofstream(FileLock::lockPathOf(file)) << "";
  {
    const FileLock again(file, std::chrono::milliseconds(30));
    EXPECT_TRUE(again.held());
  }
  EXPECT_TRUE(fs::is_empty(pattern));
  // Never through a link: its target is neither made nor locked.
  fs::create_symlink(pattern + "/elsewhere", FileLock::lockPathOf(file));
  EXPECT_FALSE(FileLock(file, std::chrono::milliseconds(30)).held());
  EXPECT_FALSE(fs::exists(pattern + "/elsewhere"));
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace vantrel
