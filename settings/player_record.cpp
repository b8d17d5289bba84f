/*
 * Keeps the human's running statistics as five text values in one settings section. recordOf and
 * valuesOf convert between those values, in kKeys order, and a PlayerRecord. withGame adds a game
 * using capped arithmetic. Loading goes through ReadSettings, and saving replaces all five keys.
 * AddGameToRecord does its sum inside UpdateSettings, so it works on the values the file holds at
 * that moment.
 */
#include "settings/player_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace vantrel {

namespace {

constexpr std::string_view kSection = "ESTADISTICAS";
constexpr std::string_view kPartidas = "PARTIDAS";
constexpr std::string_view kGanadas = "GANADAS";
constexpr std::string_view kRondas = "RONDAS";
constexpr std::string_view kExactas = "EXACTAS";
constexpr std::string_view kMejor = "MEJOR";

// A whole number, held at the end of the int range when it lies beyond.
std::optional<int> parseInt(std::string_view text) {
  // Accepts only an optional '-' followed by digits, so "+5" and " 5" are unreadable.
  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value beyond int, or even beyond long long, is clamped: "99999999999" reads as INT_MAX.
  if (ec == std::errc::result_out_of_range || value > std::numeric_limits<int>::max() ||
      value < std::numeric_limits<int>::min()) {
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return static_cast<int>(value);
}

int count(const std::string& text) {
  // Unreadable and negative counts read as zero.
  return std::max(0, parseInt(text).value_or(0));
}

// Both arguments are non-negative here, so only the top can be passed: INT_MAX - 1 plus 5 gives
// INT_MAX.
int addCapped(int count, int more) {
  return more > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max()
                                                        : count + more;
}

constexpr std::array<std::string_view, 5> kKeys{kPartidas, kGanadas, kRondas, kExactas, kMejor};

// Expects one value per key, in kKeys order. Wins cannot exceed games and exact bids cannot exceed
// deals, and a best score is read only once a game has been recorded.
PlayerRecord recordOf(const std::vector<std::string>& values) {
  PlayerRecord record;
  record.gamesPlayed = count(values[0]);
  record.gamesWon = std::min(count(values[1]), record.gamesPlayed);
  record.dealsPlayed = count(values[2]);
  record.exactBids = std::min(count(values[3]), record.dealsPlayed);
  if (record.gamesPlayed > 0) record.bestScore = parseInt(values[4]);
  return record;
}

std::vector<std::string> valuesOf(const PlayerRecord& record) {
  // A missing best score is written as an empty value.
  return {std::to_string(record.gamesPlayed), std::to_string(record.gamesWon),
          std::to_string(record.dealsPlayed), std::to_string(record.exactBids),
          record.bestScore ? std::to_string(*record.bestScore) : ""};
}

}  // namespace

PlayerRecord withGame(PlayerRecord record, const GameTally& tally,
                      const std::optional<FinalResult>& result) {
  // Negative tallies add nothing.
  record.dealsPlayed = addCapped(record.dealsPlayed, std::max(0, tally.dealsPlayed));
  record.exactBids = addCapped(record.exactBids, std::max(0, tally.exactBids));
  if (result) {
    record.gamesPlayed = addCapped(record.gamesPlayed, 1);
    if (result->won) record.gamesWon = addCapped(record.gamesWon, 1);
    record.bestScore =
        record.bestScore ? std::max(*record.bestScore, result->score) : result->score;
  }
  return record;
}

int percentage(int part, int whole) {
  if (whole <= 0) return 0;
  // Rounds half up as (part * 200 + whole) / (2 * whole): 2 of 3 gives 403 / 6 = 67, and 1 of 3
  // gives 203 / 6 = 33. The long long keeps part * 200 from overflowing.
  return static_cast<int>((static_cast<long long>(part) * 200 + whole) / (2LL * whole));
}

PlayerRecord LoadPlayerRecord(const ProgramPath& program) {
  // Blank defaults: reading never writes the section into a file that has none.
  return recordOf(ReadSettings(program, kSection, kKeys));
}

void SavePlayerRecord(const ProgramPath& program, const PlayerRecord& record) {
  const std::vector<std::string> values = valuesOf(record);
  std::vector<SettingEntry> entries;
  // All five keys are written, in kKeys order.
  for (std::size_t i = 0; i < kKeys.size(); ++i) entries.push_back({kKeys[i], values[i]});
  WriteSettings(program, kSection, entries);
}

void AddGameToRecord(const ProgramPath& program, const GameTally& tally,
                     const std::optional<FinalResult>& result) {
  UpdateSettings(program, kSection, kKeys, [&](std::vector<std::string>& values) {
    const PlayerRecord before = recordOf(values);
    // was holds the values as they would be written back unchanged, so comparing it with now
    // singles out what this game altered. A stored "007" for deals, after a game adding no deals,
    // compares as "7" against "7" and keeps its text.
    const std::vector<std::string> was = valuesOf(before);
    const std::vector<std::string> now = valuesOf(withGame(before, tally, result));
    // A count the game did not change stays as the player wrote it.
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (now[i] != was[i]) values[i] = now[i];
    }
  });
}

}  // namespace vantrel
