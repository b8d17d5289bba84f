// vantrel-sim: plays whole games with the computer strategy in every seat, through the
// game's own engine, and reports how the seats fared.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/turns.h"
#include "headless/deal_record.h"
#include "engine/utf8_text.h"
#include "platform/random.h"
#include "players/computer_player.h"
#include "sim_args.h"
#include "transcript.h"

namespace vantrel::sim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr double kProgressAfterSeconds = 1.0;
constexpr double kProgressEverySeconds = 0.25;

struct SeatStats {
  std::int64_t finalScoreSum = 0;
  std::uint64_t exactBids = 0;
  std::uint64_t gamesWon = 0;
};

struct RunResult {
  std::array<SeatStats, kSeats + 1> seats{};
  std::uint64_t deals = 0;
  double seconds = 0;
};

// Shown on standard error while a long run goes on, when that is a terminal.
class Progress {
 public:
  Progress(bool enabled, std::uint64_t games) : enabled_(enabled), games_(games) {}

  void update(std::uint64_t gamesDone) {
    if (!enabled_) return;
    const auto now = Clock::now();
    if (seconds(start_, now) < kProgressAfterSeconds ||
        seconds(last_, now) < kProgressEverySeconds) {
      return;
    }
    last_ = now;
    shown_ = true;
    std::fprintf(
        stderr, "\rvantrel-sim: game %" PRIu64 " of %" PRIu64 " (%d%%)", gamesDone, games_,
        static_cast<int>(100.0 * static_cast<double>(gamesDone) / static_cast<double>(games_)));
    std::fflush(stderr);
  }

  void finish() {
    if (shown_) std::fputs("\r\033[K", stderr);
  }

 private:
  static double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  }

  bool enabled_;
  std::uint64_t games_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_ = start_;
  bool shown_ = false;
};

RunResult run(const SimConfig& config, std::uint64_t seed, TranscriptWriter* transcript) {
  SeededRandom random(seed);
  headless::DealRecord record;
  Game game(random);
  headless::DealRecorder recorder(game, record);
  // Only a transcript reads what the recorder hears and the score sheet's text.
  if (transcript) game.setListener(&recorder);
  game.keepScoreSheetText(transcript != nullptr);
  // Seat 1 plays by the computer strategy too, so a deal runs to its end without input.
  ComputerPlayer computer;
  const PerSeat<SeatPlayer*> players{nullptr, &computer, &computer, &computer, &computer};

  GameSetup setup;
  setup.names = config.names;
  setup.schedule = config.schedule;
  setup.options = ruleOptionsOf(config.options);
  setup.mintPartida = static_cast<int>(config.gameType);

  RunResult result;
  Progress progress(isatty(STDERR_FILENO) == 1, config.games);
  const GameState& state = game.state();
  const auto start = Clock::now();
  for (std::uint64_t g = 1; g <= config.games; ++g) {
    game.beginGame(setup);
    if (transcript) transcript->game(g, setup, state.game.Mano);
    while (state.game.CurrentDeal < state.game.schedule.mintManos) {
      const int dealer = state.game.Mano;
      const int dealBefore = state.game.CurrentDeal;
      const PerSeat<int> before = state.players.scores;
      record.clear();
      game.advance();
      runUntilInput(game, players);
      if (state.game.CurrentDeal != dealBefore + 1 ||
          state.trick.TricksPlayed != state.deal.CardsThisDeal) {
        throw std::logic_error("the engine stopped in the middle of a deal");
      }
      ++result.deals;
      for (int seat = 1; seat <= kSeats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        if (state.deal.Bids[s] == state.deal.TricksWon[s]) ++result.seats[s].exactBids;
      }
      if (transcript) transcript->deal(g, state, record, dealer, before);
    }
    const PerSeat<int>& totals = state.players.scores;
    const int best = *std::max_element(totals.begin() + 1, totals.end());
    for (int seat = 1; seat <= kSeats; ++seat) {
      const auto s = static_cast<std::size_t>(seat);
      result.seats[s].finalScoreSum += totals[s];
      if (totals[s] == best) ++result.seats[s].gamesWon;
    }
    if (transcript) transcript->end(g, totals, recorder.ranking());
    progress.update(g);
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  progress.finish();
  return result;
}

void printSummary(std::FILE* out, const SimConfig& config, std::uint64_t seed, const RunResult& r) {
  const auto games = static_cast<double>(config.games);
  std::string kind;
  if (config.gameType == GameType::Personalizada) {
    for (const std::string& b : config.blocks) kind += (kind.empty() ? "" : ",") + b;
  } else {
    kind = std::string(gameTypeCaption(config.gameType));
  }
  std::string options;
  for (const std::string& o : config.options) options += o;
  std::fprintf(out, "games: %" PRIu64 " of game type %d (%s), %d deals each, options %s\n",
               config.games, static_cast<int>(config.gameType), kind.c_str(),
               config.schedule.mintManos, options.c_str());
  std::fprintf(out, "seed: %" PRIu64 "\n", seed);
  std::fprintf(out, "seat  name      mean score  exact bids  games won\n");
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatStats& s = r.seats[static_cast<std::size_t>(seat)];
    const double exact =
        r.deals == 0 ? 0.0
                     : 100.0 * static_cast<double>(s.exactBids) / static_cast<double>(r.deals);
    std::fprintf(out, "%-4d  %s %10.2f  %9.1f%%  %9" PRIu64 "\n", seat,
                 utf8PadRight(config.names[static_cast<std::size_t>(seat)], 8).c_str(),
                 static_cast<double>(s.finalScoreSum) / games, exact, s.gamesWon);
  }
  const double perSecond = r.seconds > 0 ? static_cast<double>(r.deals) / r.seconds : 0.0;
  std::fprintf(out, "deals per second: %.0f\n", perSecond);
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedArgs parsed = parseArgs(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vantrel-sim: %s (see --help)\n", parsed.error.c_str());
    return kExitUsage;
  }
  const SimConfig& config = parsed.config;
  if (config.help) {
    std::fputs(helpText().c_str(), stdout);
    return 0;
  }

  std::FILE* transcriptFile = nullptr;
  const bool toStdout = config.transcript && *config.transcript == "-";
  if (toStdout) {
    transcriptFile = stdout;
  } else if (config.transcript) {
    transcriptFile = std::fopen(config.transcript->c_str(), "wb");
    if (!transcriptFile) {
      std::fprintf(stderr, "vantrel-sim: cannot write %s\n", config.transcript->c_str());
      return kExitFailure;
    }
  }
  // A large buffer for a file; standard output keeps its own, which must outlive main.
  std::vector<char> buffer(std::size_t{1} << 20);
  if (transcriptFile && !toStdout) {
    std::setvbuf(transcriptFile, buffer.data(), _IOFBF, buffer.size());
  }

  const std::uint64_t seed = config.seed.value_or(seedFromClock());
  std::optional<TranscriptWriter> transcript;
  if (transcriptFile) transcript.emplace(transcriptFile);

  RunResult result;
  try {
    result = run(config, seed, transcript ? &*transcript : nullptr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel-sim: internal error: %s\n", e.what());
    // Closed here: exit would otherwise flush it through the buffer freed on return.
    if (transcriptFile && !toStdout) std::fclose(transcriptFile);
    return kExitFailure;
  }

  bool written = true;
  if (transcriptFile) {
    written = std::fflush(transcriptFile) == 0 && !std::ferror(transcriptFile);
    if (!toStdout) written = std::fclose(transcriptFile) == 0 && written;
  }
  if (!written) {
    std::fprintf(stderr, "vantrel-sim: writing the transcript failed\n");
    return kExitFailure;
  }
  if (!config.quiet) printSummary(toStdout ? stderr : stdout, config, seed, result);
  return 0;
}

}  // namespace
}  // namespace vantrel::sim

int main(int argc, char** argv) {
  return vantrel::sim::main(argc, argv);
}
