#include "settings/player_record.h"

#include <algorithm>
#include <array>
#include <charconv>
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

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

int count(const std::string& text) {
  return std::max(0, parseInt(text).value_or(0));
}

}  // namespace

PlayerRecord withGame(PlayerRecord record, const GameTally& tally,
                      const std::optional<FinalResult>& result) {
  record.rondas += tally.rondas;
  record.exactas += tally.exactas;
  if (result) {
    ++record.partidas;
    if (result->won) ++record.ganadas;
    record.mejor = record.mejor ? std::max(*record.mejor, result->score) : result->score;
  }
  return record;
}

int percentage(int part, int whole) {
  if (whole <= 0) return 0;
  return static_cast<int>((static_cast<long long>(part) * 200 + whole) / (2LL * whole));
}

PlayerRecord LoadPlayerRecord(const ProgramPath& program) {
  constexpr std::array<std::string_view, 5> keys{kPartidas, kGanadas, kRondas, kExactas, kMejor};
  // Blank defaults: reading never writes the section into a file that has none.
  const std::vector<std::string> values = ReadSettings(program, kSection, keys);
  PlayerRecord record;
  record.partidas = count(values[0]);
  record.ganadas = std::min(count(values[1]), record.partidas);
  record.rondas = count(values[2]);
  record.exactas = std::min(count(values[3]), record.rondas);
  if (record.partidas > 0) record.mejor = parseInt(values[4]);
  return record;
}

void SavePlayerRecord(const ProgramPath& program, const PlayerRecord& record) {
  const std::array<SettingEntry, 5> entries{{
      {kPartidas, std::to_string(record.partidas)},
      {kGanadas, std::to_string(record.ganadas)},
      {kRondas, std::to_string(record.rondas)},
      {kExactas, std::to_string(record.exactas)},
      {kMejor, record.mejor ? std::to_string(*record.mejor) : ""},
  }};
  WriteSettings(program, kSection, entries);
}

}  // namespace vantrel
