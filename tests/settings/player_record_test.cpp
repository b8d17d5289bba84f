/*
 * Checks the player's running record. withGame folds one deal count, exact-deal count and optional
 * final result into a PlayerRecord. percentage gives a rounded whole percent. LoadPlayerRecord and
 * SavePlayerRecord keep the record in an [ESTADISTICAS] section beside other sections of the
 * settings file. The file tests each get a fresh folder from SettingsFolder and compare the raw
 * bytes read back.
 */
#include "settings/player_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/settings_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class PlayerRecordFile : public testing::SettingsFolder {};

TEST(PlayerRecord, GamesAndDealsAddUp) {
  PlayerRecord r;
  // Each call adds to the running totals, and the last field keeps the highest score seen: -15,
  // then 120, then 90 leaves 120.
  r = withGame(r, {10, 4}, FinalResult{true, -15});
  EXPECT_EQ(r, (PlayerRecord{1, 1, 10, 4, -15}));
  r = withGame(r, {30, 20}, FinalResult{false, 120});
  EXPECT_EQ(r, (PlayerRecord{2, 1, 40, 24, 120}));
  // An abandoned game keeps its deals but is no game, and leaves the best score alone.
  r = withGame(r, {3, 3}, std::nullopt);
  EXPECT_EQ(r, (PlayerRecord{2, 1, 43, 27, 120}));
  r = withGame(r, {5, 0}, FinalResult{true, 90});
  EXPECT_EQ(r, (PlayerRecord{3, 2, 48, 27, 120}));
}

TEST(PlayerRecord, PercentageRoundsAndSurvivesAnEmptyWhole) {
  const struct {
    int part, whole, expected;
  } cases[] = {{0, 0, 0}, {1, 3, 33}, {2, 3, 67}, {1, 2, 50}, {1, 8, 13}, {5, 5, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(percentage(c.part, c.whole), c.expected) << c.part << "/" << c.whole;
  }
}

TEST_F(PlayerRecordFile, NoSectionReadsEmptyAndWritesNothing) {
  const std::string file = "[OPCIONES]\nJUGADOR1=Ana\n";
  write(file);
  // A file without the record's section loads as the empty record, and loading leaves the file
  // byte for byte as it was.
  EXPECT_EQ(LoadPlayerRecord(program_), PlayerRecord{});
  EXPECT_EQ(read(), file);
}

TEST_F(PlayerRecordFile, SavedRecordReadsBackBesideTheOptions) {
  write("[OPCIONES]\nJUGADOR1=Ana\n");
  const PlayerRecord r{4, 2, 80, 41, 156};
  SavePlayerRecord(program_, r);
  EXPECT_EQ(LoadPlayerRecord(program_), r);
  EXPECT_NE(read().find("JUGADOR1=Ana"), std::string::npos);
  // Saving the empty record over a saved one must load back empty, so zero totals replace what was
  // stored.
  SavePlayerRecord(program_, PlayerRecord{});
  EXPECT_EQ(LoadPlayerRecord(program_), PlayerRecord{});
}

TEST_F(PlayerRecordFile, HandEditedNonsenseReadsAsZero) {
  write("[ESTADISTICAS]\nPARTIDAS=dos\nGANADAS=5\nRONDAS=-4\nEXACTAS=3\nMEJOR=99999999999\n");
  // Each field comes out zero on its own terms. A word, a negative or a number past int range
  // reads 0, and wins and exact deals then cap to the zero games and deals.
  EXPECT_EQ(LoadPlayerRecord(program_), PlayerRecord{});
  // More wins than games, or exact deals than deals, cannot be: capped.
  write("[ESTADISTICAS]\nPARTIDAS=2\nGANADAS=5\nRONDAS=10\nEXACTAS=30\nMEJOR=77\n");
  // Wins of 5 cap to the 2 games and exact deals of 30 cap to the 10 deals, while the best score
  // of 77 passes unchanged.
  EXPECT_EQ(LoadPlayerRecord(program_), (PlayerRecord{2, 2, 10, 10, 77}));
}

}  // namespace
}  // namespace vantrel
