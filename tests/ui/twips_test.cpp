// Twips to pixels at each size of the table, and the size that fits a screen.
#include "ui/twips.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(Twips, DesignedSizeRoundsAsBefore) {
  for (int t = -3000; t <= 12000; ++t) {
    const int before = t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15);
    ASSERT_EQ(px(t), before) << t;
    ASSERT_EQ(Scale{}.px(t), before) << t;
  }
}

TEST(Twips, EachSize) {
  struct Case {
    int twips;
    int percent;
    int pixels;
  };
  const Case cases[] = {
      {1065, 100, 71},  {1440, 100, 96},  {1065, 125, 89},  {1440, 125, 120},
      {1065, 150, 107}, {1440, 150, 144}, {1065, 200, 142}, {1440, 200, 192},
      {9600, 125, 800}, {6090, 150, 609}, {375, 125, 31},   {-105, 200, -14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(px(c.twips, c.percent), c.pixels) << c.twips << " at " << c.percent;
  }
  EXPECT_EQ(Scale{150}.rect(120, 240, 1065, 1440), QRect(12, 24, 107, 144));
  EXPECT_DOUBLE_EQ(Scale{125}.points(8), 10);
}

TEST(Twips, FittingPercent) {
  // The table at 100 with its menu bar, and a window frame that does not scale.
  const QSize table{640, 424};
  const QSize frame{2, 31};
  struct Case {
    const char* screen;
    QSize available;
    int percent;
  };
  const Case cases[] = {
      {"1920x1080 less a panel", {1920, 1040}, 200},
      {"exactly 200 with its frame", {1282, 879}, 200},
      {"a pixel short of 200", {1282, 878}, 150},
      {"1366x768 less a panel", {1366, 728}, 150},
      {"1024x600", {1024, 600}, 125},
      {"too narrow for 125", {801, 700}, 100},
      {"smaller than the table", {600, 400}, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fittingPercent(c.available, table, frame), c.percent) << c.screen;
  }
}

}  // namespace
}  // namespace vantrel
