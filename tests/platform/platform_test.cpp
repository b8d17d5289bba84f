#include <gtest/gtest.h>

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

TEST(ProgramPath, FolderEndsInSeparatorAndBaseDropsExtension) {
  const ProgramPath p = programPathOf("/opt/games/X.exe");
  EXPECT_EQ(p.folder, "/opt/games/");
  EXPECT_EQ(p.baseName, "X");
  EXPECT_EQ(programPathOf("/usr/bin/vantrel").baseName, "vantrel");
}

}  // namespace
}  // namespace vantrel
