#include "settings/player_record.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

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

int readCount(const ProgramPath& program, std::string_view key) {
  // A blank default: reading never writes the section into a file that has none.
  return std::max(0, parseInt(ReadSetting(program, kSection, key, "")).value_or(0));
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
  PlayerRecord record;
  record.partidas = readCount(program, kPartidas);
  record.ganadas = std::min(readCount(program, kGanadas), record.partidas);
  record.rondas = readCount(program, kRondas);
  record.exactas = std::min(readCount(program, kExactas), record.rondas);
  if (record.partidas > 0) record.mejor = parseInt(ReadSetting(program, kSection, kMejor, ""));
  return record;
}

void SavePlayerRecord(const ProgramPath& program, const PlayerRecord& record) {
  WriteSetting(program, kSection, kPartidas, std::to_string(record.partidas));
  WriteSetting(program, kSection, kGanadas, std::to_string(record.ganadas));
  WriteSetting(program, kSection, kRondas, std::to_string(record.rondas));
  WriteSetting(program, kSection, kExactas, std::to_string(record.exactas));
  WriteSetting(program, kSection, kMejor, record.mejor ? std::to_string(*record.mejor) : "");
}

}  // namespace vantrel
