// Where the table lays out hands, backs and the trick, in twips.
#include "ui/table_layout.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(TableLayout, RoundHalfToEven) {
  for (const auto& [value, expected] : std::initializer_list<std::pair<double, int>>{{3517.5, 3518},
                                                                                     {1897.5, 1898},
                                                                                     {2077.5, 2078},
                                                                                     {3862.5, 3862},
                                                                                     {2.5, 2},
                                                                                     {2.4, 2},
                                                                                     {2.6, 3}}) {
    EXPECT_EQ(roundHalfToEven(value), expected) << value;
  }
}

TEST(TableLayout, Positions) {
  struct Case {
    const char* what;
    Twips got;
    Twips expected;
  };
  const Case cases[] = {
      {"human, 1 card", handFacePosition(1, 1, 1, false), {3518, 4440}},
      {"human, 10 cards, first", handFacePosition(1, 1, 10, false), {1898, 4440}},
      {"human, 10 cards, last", handFacePosition(1, 10, 10, false), {1898 + 9 * 360, 4440}},
      {"human, 9 cards", handFacePosition(1, 1, 9, false), {2078, 4440}},
      {"human, revealed", handFacePosition(1, 2, 9, true), {2078 + 360, 4440}},
      {"left back", cardBackPosition(2, 3, 5, false), {120, 2400 + 240}},
      {"top back, 10 cards", cardBackPosition(3, 1, 10, false), {2978, 360}},
      {"top back, 9 cards, 2nd", cardBackPosition(3, 2, 9, false), {3038 + 120, 360}},
      {"right back", cardBackPosition(4, 2, 5, false), {6720, 2520}},
      {"left revealed", handFacePosition(2, 3, 5, true), {120 + 2 * 165, 2400}},
      {"top revealed", handFacePosition(3, 2, 9, true), {3038 + 165, 360}},
      {"right revealed", handFacePosition(4, 2, 5, true), {6200 + 165, 2400}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.left, c.expected.left) << c.what;
    EXPECT_EQ(c.got.top, c.expected.top) << c.what;
  }
  EXPECT_EQ(handFacePosition(1, 10, 10, false).left + kCardWidth - 1898, 4305);
}

TEST(TableLayout, TrickPlacesAndSeatsByPosition) {
  EXPECT_EQ(trickPlace(1), (Twips{3480, 2760}));
  EXPECT_EQ(trickPlace(2), (Twips{3000, 2400}));
  EXPECT_EQ(trickPlace(3), (Twips{3480, 1920}));
  EXPECT_EQ(trickPlace(4), (Twips{4080, 2400}));
  // A trick led by seat 2 is played 2, 1, 4, 3.
  EXPECT_EQ(seatAtPosition(2, 1), 2);
  EXPECT_EQ(seatAtPosition(2, 2), 1);
  EXPECT_EQ(seatAtPosition(2, 3), 4);
  EXPECT_EQ(seatAtPosition(2, 4), 3);
  EXPECT_EQ(bidButtonsLeft(6), 2925);
  EXPECT_EQ(bidButtonsLeft(1), 3862);
}

TEST(TableLayout, Glide) {
  // From the middle back, or the card's own face when the hands are shown.
  EXPECT_EQ(glideStart(2, 4, 5, false), cardBackPosition(2, 3, 5, false));
  EXPECT_EQ(glideStart(3, 1, 4, false), cardBackPosition(3, 2, 4, false));
  EXPECT_EQ(glideStart(4, 2, 5, true), handFacePosition(4, 2, 5, true));
  const Twips from{120, 2640};
  const Twips to = trickPlace(2);
  EXPECT_EQ(glidePosition(from, to, 0), from);
  EXPECT_EQ(glidePosition(from, to, 1), to);
  EXPECT_EQ(glidePosition(from, to, 1.5), to);
  // Past the middle of the way at half the time, and never back.
  const Twips half = glidePosition(from, to, 0.5);
  EXPECT_GT(half.left - from.left, (to.left - from.left) / 2);
  int last = from.left;
  for (int k = 1; k <= 20; ++k) {
    const int left = glidePosition(from, to, k / 20.0).left;
    EXPECT_GE(left, last);
    last = left;
  }
}

}  // namespace
}  // namespace vantrel
