#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "platform/clock.h"
#include "platform/program_path.h"
#include "platform/random.h"

namespace vantrel {
namespace {

TEST(Clock, PauseSpansMidnight) {
  EXPECT_DOUBLE_EQ(secondsBetween(100.0, 101.5), 1.5);
  EXPECT_DOUBLE_EQ(secondsBetween(86399.5, 1.0), 1.5);
  EXPECT_DOUBLE_EQ(secondsBetween(0.0, 0.0), 0.0);
}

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

}  // namespace
}  // namespace vantrel
