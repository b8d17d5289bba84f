// Where the table lays out hands, backs and the trick, in twips.
#include "ui/table_layout.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Exact halves go to the even neighbour (3517.5 to 3518, 3862.5 to 3862, 2.5 to 2), and anything
// else goes to the nearest whole number (2.4 to 2, 2.6 to 3); 3518, 1898, 2078 and 3862 come back
// below as expected positions.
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

// The human's row steps 360 twips a card: ten cards start at 1898, nine at 2078 (half a step
// further right), one at 3518; revealing does not move the human's row. Backs step 120 (the top's
// nine start 60 right of its ten), the left's backs step 120 downward from 2400, and revealed
// computer faces step 165.
TEST(TableLayout, Positions) {
  struct Case {
    const char* what;
    Twips got;
    Twips expected;
  };
  const Case cases[] = {
      {"human, 1 card", handFacePosition(Seat::Human, 1, 1, false), {3518, 4440}},
      {"human, 10 cards, first", handFacePosition(Seat::Human, 1, 10, false), {1898, 4440}},
      {"human, 10 cards, last",
       handFacePosition(Seat::Human, 10, 10, false),
       {1898 + 9 * 360, 4440}},
      {"human, 9 cards", handFacePosition(Seat::Human, 1, 9, false), {2078, 4440}},
      {"human, revealed", handFacePosition(Seat::Human, 2, 9, true), {2078 + 360, 4440}},
      {"left back", cardBackPosition(Seat::Left, 3, 5, false), {120, 2400 + 240}},
      {"top back, 10 cards", cardBackPosition(Seat::Top, 1, 10, false), {2978, 360}},
      {"top back, 9 cards, 2nd", cardBackPosition(Seat::Top, 2, 9, false), {3038 + 120, 360}},
      {"right back", cardBackPosition(Seat::Right, 2, 5, false), {6720, 2520}},
      {"left revealed", handFacePosition(Seat::Left, 3, 5, true), {120 + 2 * 165, 2400}},
      {"top revealed", handFacePosition(Seat::Top, 2, 9, true), {3038 + 165, 360}},
      {"right revealed", handFacePosition(Seat::Right, 2, 5, true), {6200 + 165, 2400}},
  };
  // Left and top are checked apart, with the case's name, so a failure shows both the case and the
  // axis.
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.left, c.expected.left) << c.what;
    EXPECT_EQ(c.got.top, c.expected.top) << c.what;
  }
  // The ten-card row spans 9 steps of 360 plus one card width: 3240 + 1065 = 4305, so this holds
  // only while kCardWidth is 1065.
  EXPECT_EQ(handFacePosition(Seat::Human, 10, 10, false).left + kCardWidth - 1898, 4305);
}

// The human's and the top's trick places share left 3480; the left and right places share top
// 2400.
TEST(TableLayout, TrickPlacesAndSeatsByPosition) {
  EXPECT_EQ(trickPlace(Seat::Human), (Twips{3480, 2760}));
  EXPECT_EQ(trickPlace(Seat::Left), (Twips{3000, 2400}));
  EXPECT_EQ(trickPlace(Seat::Top), (Twips{3480, 1920}));
  EXPECT_EQ(trickPlace(Seat::Right), (Twips{4080, 2400}));
  // A trick led by seat 2 is played 2, 1, 4, 3.
  EXPECT_EQ(seatAtPosition(Seat::Left, 1), Seat::Left);
  EXPECT_EQ(seatAtPosition(Seat::Left, 2), Seat::Human);
  EXPECT_EQ(seatAtPosition(Seat::Left, 3), Seat::Right);
  EXPECT_EQ(seatAtPosition(Seat::Left, 4), Seat::Top);
  // Buttons are 375 wide and centred: each button fewer moves the first 187.5 right, so one button
  // lands at 2925 + 5 × 187.5 = 3862.5, rounded half to even to 3862.
  EXPECT_EQ(bidButtonsLeft(6), 2925);
  EXPECT_EQ(bidButtonsLeft(1), 3862);
}

TEST(TableLayout, Glide) {
  // From the middle back, or the card's own face when the hands are shown.
  EXPECT_EQ(glideStart(Seat::Left, 4, 5, false), cardBackPosition(Seat::Left, 3, 5, false));
  // The middle of five backs is the third and of four the second, whatever slot the card came
  // from.
  EXPECT_EQ(glideStart(Seat::Top, 1, 4, false), cardBackPosition(Seat::Top, 2, 4, false));
  EXPECT_EQ(glideStart(Seat::Right, 2, 5, true), handFacePosition(Seat::Right, 2, 5, true));
  const Twips from{120, 2640};
  const Twips to = trickPlace(Seat::Left);
  // Progress is clamped: 0 gives the start, while 1 and anything past it (1.5) give the end.
  EXPECT_EQ(glidePosition(from, to, 0), from);
  EXPECT_EQ(glidePosition(from, to, 1), to);
  EXPECT_EQ(glidePosition(from, to, 1.5), to);
  // Past the middle of the way at half the time, and never back.
  const Twips half = glidePosition(from, to, 0.5);
  // Here from.left is 120 and to.left 3000, so at 0.5 the left must be past 120 + 1440 = 1560,
  // which means the glide slows as it arrives.
  EXPECT_GT(half.left - from.left, (to.left - from.left) / 2);
  int last = from.left;
  // Twenty steps of 0.05: each left must be at least the one before it.
  for (int k = 1; k <= 20; ++k) {
    const int left = glidePosition(from, to, k / 20.0).left;
    EXPECT_GE(left, last);
    last = left;
  }
}

}  // namespace
}  // namespace vantrel
