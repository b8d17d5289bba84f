/*
 * Checks composeSchedule, which turns a game type, a list of block names and a with-twos flag into
 * a schedule. The schedule holds two digits per deal for its card count in mstrNumCart, one letter
 * per deal for its type in mstrTipJug, and the deal count in mintManos. Ready-made types lay out
 * fixed blocks and ignore the names, while Personalizada joins the named blocks in order. A
 * schedule with no deals comes back empty and tests false.
 */
#include "engine/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

std::string repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(Schedule, EstandarWithoutTwosIsTheWorkedExample) {
  const auto s = composeSchedule(GameType::Estandar, {}, false);
  ASSERT_TRUE(s);
  // Without twos an ascending block is 11 deals (four of 1, then 2 to 8), followed by four deals
  // of 9, the mirrored descending block and four more of 9: 11+4+11+4 = 30 deals, 60 digits.
  EXPECT_EQ(s->mstrNumCart,
            "0101010102030405060708"
            "09090909"
            "0807060504030201010101"
            "09090909");
  EXPECT_EQ(s->mstrNumCart.size(), 60u);
  // The last four deals are the Subasta block, as the S letters show.
  EXPECT_EQ(s->mstrTipJug, repeat("N", 26) + "SSSS");
  EXPECT_EQ(s->mintManos, 30);
}

TEST(Schedule, ReadyMadeTypesWithAndWithoutTwos) {
  struct Case {
    GameType type;
    bool withTwos;
    std::string numCart;
    std::string tipJug;
  };
  // With twos each climb gains a deal of 9 and the peak blocks rise to 10, so every up or down
  // block grows from 11 deals to 12.
  const std::string subir = "0101010102030405060708", subir2 = subir + "09";
  const std::string bajar = "0807060504030201010101", bajar2 = "09" + bajar;
  const std::vector<Case> cases{
      {GameType::Estandar, true, subir2 + "10101010" + bajar2 + "10101010",
       repeat("N", 28) + "SSSS"},
      {GameType::Pensemos, false, subir + "09090909" + "09090909" + bajar + "09090909",
       repeat("N", 11) + "NNNNOOOO" + repeat("N", 11) + "LLLL"},
      {GameType::Pensemos, true, subir2 + "10101010" + "10101010" + bajar2 + "10101010",
       repeat("N", 12) + "NNNNOOOO" + repeat("N", 12) + "LLLL"},
      {GameType::ASudar, false, subir + "09090909" + "09090909" + bajar,
       repeat("N", 11) + "CCCCUUUU" + repeat("N", 11)},
      {GameType::ASudar, true, subir2 + "10101010" + "10101010" + bajar2,
       repeat("N", 12) + "CCCCUUUU" + repeat("N", 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(gameTypeCaption(c.type)) + (c.withTwos ? " with twos" : ""));
    // Custom blocks are ignored for a ready-made type.
    const auto s = composeSchedule(c.type, {"Nula"}, c.withTwos);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mstrNumCart, c.numCart);
    EXPECT_EQ(s->mstrTipJug, c.tipJug);
    // mintManos always matches the letter count; for example, Pensemos without twos gives
    // 11+8+11+4 = 34.
    EXPECT_EQ(s->mintManos, static_cast<int>(c.tipJug.size()));
  }
}

TEST(Schedule, DealCountsOfReadyMadeTypes) {
  struct Case {
    GameType type;
    int without;
    int with;
  };
  for (const Case c : {Case{GameType::Estandar, 30, 32}, Case{GameType::Pensemos, 34, 36},
                       Case{GameType::ASudar, 30, 32}}) {
    EXPECT_EQ(composeSchedule(c.type, {}, false)->mintManos, c.without) << static_cast<int>(c.type);
    EXPECT_EQ(composeSchedule(c.type, {}, true)->mintManos, c.with) << static_cast<int>(c.type);
  }
}

TEST(Schedule, CustomBlocks) {
  // Oros and Nula give four deals each at the top count, 9 cards without twos, which makes 8
  // deals.
  const auto orosNula = composeSchedule(GameType::Personalizada, {"Oros", "Nula"}, false);
  ASSERT_TRUE(orosNula);
  EXPECT_EQ(orosNula->mstrNumCart, "0909090909090909");
  EXPECT_EQ(orosNula->mstrTipJug, "OOOOUUUU");
  EXPECT_EQ(orosNula->mintManos, 8);

  // Each Subir block with twos is 12 deals, so nine of them give 108 deals and 216 digits.
  const auto nineSubir =
      composeSchedule(GameType::Personalizada, std::vector<std::string>(9, "Subir"), true);
  ASSERT_TRUE(nineSubir);
  EXPECT_EQ(nineSubir->mintManos, 108);
  EXPECT_EQ(nineSubir->mstrNumCart.size(), 216u);
  EXPECT_EQ(nineSubir->mstrTipJug, repeat("N", 108));

  // Names are matched exactly; anything else adds no deals.
  const auto withUnknown = composeSchedule(
      GameType::Personalizada, {"Ciega", "Bogus", "subasta", "", "Libre", "Bajar"}, true);
  ASSERT_TRUE(withUnknown);
  // Only Ciega, Libre and Bajar count: two four-deal blocks at 10 cards plus the 12-deal descent,
  // 20 deals in all; lowercase subasta and the empty name add none.
  EXPECT_EQ(withUnknown->mstrNumCart,
            "10101010"
            "10101010"
            "090807060504030201010101");
  EXPECT_EQ(withUnknown->mstrTipJug, "CCCCLLLL" + repeat("N", 12));
}

TEST(Schedule, EveryBlockButtonAddsItsDeals) {
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Subir", repeat("N", 11)}, {"Bajar", repeat("N", 11)}, {"Todas", "NNNN"}, {"Ciega", "CCCC"},
      {"Subasta", "SSSS"},        {"Oros", "OOOO"},           {"Nula", "UUUU"},  {"Libre", "LLLL"}};
  // The button captions must be exactly the names composeSchedule accepts, in this order.
  ASSERT_EQ(kBlockButtons.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(kBlockButtons[i].caption, expected[i].first);
    const auto s = composeSchedule(GameType::Personalizada, {expected[i].first}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mstrTipJug, expected[i].second) << expected[i].first;
  }
}

TEST(Schedule, EmptyScheduleIsRefused) {
  // Neither an empty list nor a list of unmatched names yields a deal.
  EXPECT_FALSE(composeSchedule(GameType::Personalizada, {}, false));
  EXPECT_FALSE(composeSchedule(GameType::Personalizada, {"Bogus", ""}, true));
}

}  // namespace
}  // namespace vantrel
