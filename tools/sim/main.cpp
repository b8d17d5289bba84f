// vantrel-sim: plays whole games with the computer strategy in every seat, through the
// game's own engine, and reports how the seats fared.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/game.h"
#include "engine/turns.h"
#include "engine/utf8_text.h"
#include "headless/deal_record.h"
#include "headless/timed_player.h"
#include "platform/random.h"
#include "players/computer_player.h"
#include "players/difficult_player.h"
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

// What a run of games adds up to; sums of whole numbers, so the same in any order.
struct Tally {
  PerSeat<SeatStats> seats{};
  std::uint64_t deals = 0;
  // Processor milliseconds of each decision of a "Difícil" seat; only their order varies.
  std::vector<double> decisionMs;

  void add(const Tally& other) {
    deals += other.deals;
    decisionMs.insert(decisionMs.end(), other.decisionMs.begin(), other.decisionMs.end());
    for (const Seat s : kAllSeats) {
      seats[s].finalScoreSum += other.seats[s].finalScoreSum;
      seats[s].exactBids += other.seats[s].exactBids;
      seats[s].gamesWon += other.seats[s].gamesWon;
    }
  }
};

struct RunResult {
  Tally tally;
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

GameSetup setupOf(const SimConfig& config) {
  GameSetup setup;
  setup.names = config.names;
  setup.schedule = config.schedule;
  setup.options = ruleOptionsOf(config.options);
  setup.mintPartida = static_cast<int>(config.gameType);
  return setup;
}

// runUntilInput with the computer strategy in every seat, seat 1 too, so the deal runs to
// its end: the same answers handed in as the same inputs, asked of the strategy without a
// virtual call each, and the whole deal compiled as one body.
[[gnu::flatten]] void playDeal(Game& game) {
  ComputerPlayer computer;
  const GameState& state = game.state();
  for (;;) {
    InputResult result = InputResult::Applied;
    switch (state.phase) {
      case Phase::Bidding: {
        const Seat seat = state.deal.Bidder;
        const BidChoice choice = computer.bid(SeatView(state, seat));
        result = game.bid(seat, choice.bid, choice.preferredTrump);
        break;
      }
      case Phase::NamingTrump: {
        const Seat seat = *state.deal.auctionWinner;
        result = game.nameTrump(seat, computer.nameTrump(SeatView(state, seat)));
        break;
      }
      case Phase::Playing: {
        const Seat seat = state.trick.Turn;
        result = game.playCard(seat, computer.chooseCard(SeatView(state, seat, game.turnSlots())));
        break;
      }
      case Phase::TrickComplete:
      case Phase::DealScored:
        game.advance();
        break;
      default:
        return;
    }
    if (result != InputResult::Applied) throw std::logic_error("the strategy broke a rule");
  }
}

// Plays game `number` from its own seed on a game of its own, so that it is the same
// game whichever thread plays it and whatever was played before; adds it to `tally` and,
// when `transcript` is given, writes the game's lines there. Difícil seats ("D" in
// `levels`) are asked through runUntilInput; a game of the strategy alone takes the
// quicker loop, with the same answers.
void playGame(const GameSetup& setup, const std::string& levels, std::uint64_t number,
              std::uint64_t seed, Tally& tally, TranscriptWriter* transcript) {
  SeededRandom random(seed);
  Game game(random);
  headless::DealRecord record;
  headless::DealRecorder recorder(game, record);
  // Only a transcript reads what the recorder hears and the score sheet's text.
  if (transcript) game.setListener(&recorder);
  game.keepScoreSheetText(transcript != nullptr);
  // No seat and no transcript reads the table's marks.
  game.keepTableMarks(false);
  // Seat 1 plays by the computer strategy too, so a deal runs to its end without input.
  ComputerPlayer computer;
  // The searcher draws from the game's seed, never from the game's random source.
  DifficultPlayer difficult(seed);
  headless::TimedPlayer<double> timed(difficult, tally.decisionMs);
  PerSeat<SeatPlayer*> players{&computer, &computer, &computer, &computer};
  bool anyDifficult = false;
  for (const Seat s : kAllSeats) {
    if (levels[seatIndex(s)] != 'D') continue;
    players[s] = &timed;
    anyDifficult = true;
  }

  const GameState& state = game.state();
  game.beginGame(setup);
  if (transcript) transcript->game(number, seed, setup, state.game.Mano);
  while (state.game.CurrentDeal < state.game.schedule.mintManos) {
    const Seat dealer = state.game.Mano;
    const int dealBefore = state.game.CurrentDeal;
    const PerSeat<int> before = state.players.scores;
    if (transcript) record.clear();
    game.advance();
    if (anyDifficult) {
      runUntilInput(game, players);
    } else {
      playDeal(game);
    }
    if (state.game.CurrentDeal != dealBefore + 1 ||
        state.trick.TricksPlayed != state.deal.CardsThisDeal) {
      throw std::logic_error("the engine stopped in the middle of a deal");
    }
    ++tally.deals;
    for (const Seat s : kAllSeats) {
      if (state.deal.Bids[s] == state.deal.TricksWon[s]) ++tally.seats[s].exactBids;
    }
    if (transcript) transcript->deal(number, state, record, dealer, before);
  }
  const PerSeat<int>& totals = state.players.scores;
  const int best = *std::max_element(totals.begin(), totals.end());
  for (const Seat s : kAllSeats) {
    tally.seats[s].finalScoreSum += totals[s];
    if (totals[s] == best) ++tally.seats[s].gamesWon;
  }
  if (transcript) transcript->end(number, state, recorder.ranking());
}

// A stretch of consecutive games, played by one thread and written in its turn.
struct Chunk {
  Tally tally;
  TranscriptText text;
  std::string error;  // an internal error stops the run
};

// The games are handed out to `jobs` threads a chunk at a time; the chunks are taken
// back, and their transcript written, in the order of the games. A thread runs at most a
// few chunks ahead of the writer, so memory stays bounded however long the run.
RunResult run(const SimConfig& config, std::uint64_t seed, std::FILE* transcript) {
  const GameSetup setup = setupOf(config);
  const std::uint64_t perChunk = transcript ? 16 : 256;
  // Rounded up without adding first: a count near the top of the range must not wrap.
  const std::uint64_t chunks = config.games / perChunk + (config.games % perChunk != 0 ? 1 : 0);
  // The games up to and including chunk `index`.
  const auto gamesThrough = [&](std::uint64_t index) {
    const std::uint64_t before = index * perChunk;
    return config.games - before < perChunk ? config.games : before + perChunk;
  };
  const std::uint64_t ahead = 4 * static_cast<std::uint64_t>(config.jobs);

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::uint64_t, Chunk> finished;
  std::uint64_t nextChunk = 0;
  std::uint64_t written = 0;
  bool stop = false;

  const auto work = [&] {
    for (;;) {
      std::uint64_t index = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || nextChunk < written + ahead; });
        if (stop || nextChunk >= chunks) return;
        index = nextChunk++;
      }
      Chunk chunk;
      const std::uint64_t first = index * perChunk + 1;
      const std::uint64_t last = gamesThrough(index);
      try {
        TranscriptWriter writer(chunk.text);
        // Not g <= last: the last game may be the largest count there is.
        for (std::uint64_t g = first; g - 1 < last; ++g) {
          const std::uint64_t gameSeed =
              config.replay ? *config.replay : headless::seedOfGame(seed, g);
          playGame(setup, config.levels, g, gameSeed, chunk.tally, transcript ? &writer : nullptr);
        }
      } catch (const std::exception& e) {
        chunk.error = e.what();
      }
      const std::lock_guard lock(mutex);
      finished.emplace(index, std::move(chunk));
      changed.notify_all();
    }
  };

  RunResult result;
  Progress progress(isatty(STDERR_FILENO) == 1, config.games);
  std::string error;
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < config.jobs; ++j) threads.emplace_back(work);
  for (std::uint64_t index = 0; index < chunks && error.empty(); ++index) {
    Chunk chunk;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return finished.count(index) != 0; });
      chunk = std::move(finished.at(index));
      finished.erase(index);
    }
    if (!chunk.error.empty()) {
      error = chunk.error;
    } else {
      if (transcript) std::fwrite(chunk.text.data(), 1, chunk.text.size(), transcript);
      result.tally.add(chunk.tally);
      progress.update(gamesThrough(index));
    }
    const std::lock_guard lock(mutex);
    written = index + 1;
    stop = !error.empty();
    changed.notify_all();
  }
  for (std::thread& t : threads) t.join();
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  progress.finish();
  if (!error.empty()) throw std::runtime_error(error);
  return result;
}

void printSummary(std::FILE* out, const SimConfig& config, std::uint64_t seed,
                  const RunResult& run) {
  const Tally& r = run.tally;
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
  if (config.replay) {
    std::fprintf(out, "replay of the game of seed: %" PRIu64 "\n", *config.replay);
  } else {
    std::fprintf(out, "seed: %" PRIu64 "\n", seed);
  }
  std::fprintf(out, "seat  name      mean score  exact bids  games won\n");
  for (const Seat seat : kAllSeats) {
    const SeatStats& s = r.seats[seat];
    const double exact =
        r.deals == 0 ? 0.0
                     : 100.0 * static_cast<double>(s.exactBids) / static_cast<double>(r.deals);
    std::fprintf(out, "%-4d  %s %10.2f  %9.1f%%  %9" PRIu64 "\n", seatNumber(seat),
                 utf8PadRight(config.names[seat], 8).c_str(),
                 static_cast<double>(s.finalScoreSum) / games, exact, s.gamesWon);
  }
  if (!r.decisionMs.empty()) {
    std::vector<double> ms = r.decisionMs;
    std::sort(ms.begin(), ms.end());
    // Nearest rank.
    const auto at = [&ms](double share) {
      const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(ms.size())));
      return ms[std::clamp<std::size_t>(rank, 1, ms.size()) - 1];
    };
    std::fprintf(out, "decision time: %zu decisions, processor ms p50 %.2f p99 %.2f max %.2f\n",
                 ms.size(), at(0.50), at(0.99), ms.back());
  }
  const double perSecond = run.seconds > 0 ? static_cast<double>(r.deals) / run.seconds : 0.0;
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
  // A file is written a chunk of games at a time, straight from the chunk's text: no
  // buffer to copy it through. Standard output keeps its own.
  if (transcriptFile && !toStdout) std::setvbuf(transcriptFile, nullptr, _IONBF, 0);

  const std::uint64_t seed = config.seed.value_or(seedFromClock());
  RunResult result;
  try {
    result = run(config, seed, transcriptFile);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel-sim: internal error: %s\n", e.what());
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
