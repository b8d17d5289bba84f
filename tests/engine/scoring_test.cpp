/*
 * Checks dealPoints, which scores a deal from the bid, the tricks taken, the trump and the rule
 * options, and checks the score sheet text. Each sheet line is a three-character deal label
 * followed by one nine-character column per seat, counted in UTF-8 characters rather than bytes.
 * Each deal adds an entry line of previous total and signed change, and a totals line. The ranking
 * text orders the seats by final score, and tied seats share a place.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/utf8_text.h"

namespace vantrel {
namespace {

// As the settings file holds them, read as the game reads them.
RuleOptions options(bool orosDoble, bool deMenosDoble) {
  // In this helper only the first and third of the four flags vary; the second is always S and the
  // fourth N.
  return ruleOptionsOf({orosDoble ? "S" : "N", "S", deMenosDoble ? "S" : "N", "N"});
}

TEST(Scoring, PointsOfADeal) {
  struct Case {
    int bid, tricks;
    Suit trump;
    bool orosDoble, deMenosDoble;
    int points;
  };
  // An exact bid scores 10 plus 5 per trick (0 gives 10, 3 gives 25), and a miss loses 5 per trick
  // off (bid 4, took 1: -15). deMenosDoble doubles only a shortfall (-30), and orosDoble doubles
  // any result with Oros trump, so bid 3, took 1 with both gives -10×2×2 = -40.
  const Case cases[] = {
      {0, 0, Suit::Bastos, false, false, 10},  {3, 3, Suit::Bastos, false, false, 25},
      {2, 4, Suit::Bastos, false, true, -10},  // taking more is never doubled
      {4, 1, Suit::Bastos, false, false, -15}, {4, 1, Suit::Bastos, false, true, -30},
      {1, 1, Suit::Oros, true, false, 30},     {1, 0, Suit::Oros, true, false, -10},
      {1, 0, Suit::Oros, true, true, -20},     {3, 1, Suit::Oros, true, true, -40},
      {1, 1, Suit::Copas, true, false, 15},    {1, 1, Suit::None, true, true, 15},
      {1, 1, Suit::Oros, false, false, 15},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dealPoints(c.bid, c.tricks, c.trump, options(c.orosDoble, c.deMenosDoble)), c.points)
        << "bid " << c.bid << " took " << c.tricks << " trump " << toInt(c.trump);
  }
}

TEST(Scoring, RankingTexts) {
  const PerSeat<std::string> names{"Ana", "Beto", "Carla", "Dani"};
  const std::string pad(11, ' ');
  // Tied seats share a place: the second of a pair gets blank space instead of a number, and the
  // next seat is placed third. Every line ends in a carriage return.
  EXPECT_EQ(rankingText(names, {30, 30, 20, 10}), "Fin de partida. Clasificación final:\r\r" + pad +
                                                      "1º.- Ana\r" + pad + "       Beto\r" + pad +
                                                      "3º.- Carla\r" + pad + "4º.- Dani\r");
  // The exchange sort moves the tied pair: Beto before Ana.
  EXPECT_EQ(rankingText(names, {10, 10, 20, 5}), "Fin de partida. Clasificación final:\r\r" + pad +
                                                     "1º.- Carla\r" + pad + "2º.- Beto\r" + pad +
                                                     "       Ana\r" + pad + "4º.- Dani\r");
}

TEST(Scoring, HeaderAndLabels) {
  const std::string header = headerLine({"Jugador", "Disgusto ", "Gusto", "Susto"});
  // Three spaces come first, then each name left-aligned in nine characters; Disgusto with its
  // trailing space already fills nine.
  EXPECT_EQ(header, "   Jugador  Disgusto Gusto    Susto    ");
  EXPECT_EQ(header.size(), 39u);
  // A normal deal shows its number and any other type its letter, padded to three characters.
  EXPECT_EQ(dealLabel(1, DealType::Normal), "1  ");
  EXPECT_EQ(dealLabel(10, DealType::Normal), "10 ");
  EXPECT_EQ(dealLabel(10, DealType::Subastada), "S  ");
  EXPECT_EQ(dealLabel(5, dealTypeOf('X')), "X  ");  // a letter outside the table stays itself
  EXPECT_EQ(dealTypeWord(dealTypeOf('X')), "");
  EXPECT_EQ(dealTypeWord(DealType::Nula), "NULA");
  EXPECT_EQ(firstDealLine("1  "), "1  0        0        0        0        ");
}

TEST(Scoring, AccentedNamesStandOverTheirScores) {
  // Begoña, Íñigo, José, Lucía: more bytes than characters.
  const PerSeat<std::string> names{
      "Bego\xC3\xB1"
      "a",
      "\xC3\x8D\xC3\xB1igo", "Jos\xC3\xA9",
      "Luc\xC3\xAD"
      "a"};
  const std::string header = headerLine(names);
  EXPECT_EQ(header,
            "   Bego\xC3\xB1"
            "a   \xC3\x8D\xC3\xB1igo    Jos\xC3\xA9     Luc\xC3\xAD"
            "a    ");
  EXPECT_EQ(utf8Length(header), 39u);
  // The entry line is all ASCII, so a byte index into it equals the character column of the
  // header.
  const std::string line = scoreDealLines("1  ", "1  ", {}, {15, -5, 10, -5}).entryLine;
  for (std::size_t p = 0; p < 4; ++p) {
    const std::size_t column = 3 + 9 * p;
    EXPECT_EQ(utf8Slice(header, column, 9), utf8PadRight(names[kAllSeats[p]], 9)) << p;
    EXPECT_NE(line[column], ' ') << p;
    EXPECT_EQ(line[column - 1], ' ') << p;
  }
  // Nine characters or more are followed by one space, whatever their bytes.
  EXPECT_EQ(scoreColumn("\xC3\x91"
                        "12345678"),
            "\xC3\x91"
            "12345678 ");
  EXPECT_EQ(scoreColumn("\xC3\x91"
                        "1234567"),
            "\xC3\x91"
            "1234567 ");
}

TEST(Scoring, LinesOfTheTwoDealExample) {
  EXPECT_EQ(firstDealLine("1  "), "1  0        0        0        0        ");
  const auto first = scoreDealLines("1  ", "1  ", {}, {15, -5, 10, -5});
  // Entry columns show the previous total and the signed change; the totals line carries the sum
  // under its own label, which is blank on the second deal.
  EXPECT_EQ(first.entryLine, "1  0+15     0-5      0+10     0-5      ");
  EXPECT_EQ(first.totalsLine, "1  15       -5       10       -5       ");
  const auto second = scoreDealLines("1  ", "   ", {15, -5, 10, -5}, {-5, 15, 10, -5});
  EXPECT_EQ(second.entryLine, "1  15-5     -5+15    10+10    -5-5     ");
  EXPECT_EQ(second.totalsLine, "   10       10       20       -10      ");
}

TEST(Scoring, WideColumnsStaySeparate) {
  const auto lines = scoreDealLines("4  ", "5  ", {99999999, -5, 0, 12345678}, {25, -5, 10, -10});
  // A column that reaches nine characters, such as 99999999+25, is followed by one space instead
  // of padding, so neighbouring columns never touch.
  EXPECT_EQ(lines.entryLine, "4  99999999+25 -5-5     0+10     12345678-10 ");
  EXPECT_EQ(lines.totalsLine, "5  100000024 -10      10       12345668 ");
}

TEST(Scoring, SheetListsUpToTheFirstEmptyLine) {
  // Lines after the first empty one, here 3, are dropped.
  EXPECT_EQ(scoreSheetLines({"h", "1", "", "3"}), (std::vector<std::string>{"h", "1"}));
}

}  // namespace
}  // namespace vantrel
