// The "Difícil" player's strength, paired on the same deals: each game is played twice
// from the same seed, once with one Difícil seat against three rule-table computers and
// once with the rule table in all four seats, the Difícil seat going round the table
// from game to game. The deals are the same in both: the hands are dealt face up, so the
// game's random source hides no random card backs, whose draws would follow the order of
// play, and draws only the dealer and the cards; the bench checks it. Prints the points a game over
// the rule table in the same seat, the games won, the exact bids, each with a 95% interval, and the
// processor time of the Difícil decisions.
//   vantrel-strength [--games N] [--game-type T] [--options XXXX] [--seed S] [--jobs J]
//                    [--bid-worlds N] [--card-worlds N] [--tries N] [--no-inference]
//                    [--no-play-inference]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/game.h"
#include "engine/schedule.h"
#include "engine/turns.h"
#include "headless/timed_player.h"
#include "platform/random.h"
#include "players/computer_player.h"
#include "players/difficult_player.h"

namespace vantrel {
namespace {

struct Outcome {
  int score = 0;
  bool won = false;  // alone or tied at the top
  int exact = 0;
  int deals = 0;
  std::vector<PerSeat<PerSlot<Card>>> hands;
};

Outcome play(const GameSetup& setup, std::uint64_t seed, Seat seat, SeatPlayer* special) {
  SeededRandom random(seed);
  Game game(random);
  game.keepScoreSheetText(false);
  game.revealGesture();
  ComputerPlayer computer;
  PerSeat<SeatPlayer*> players{&computer, &computer, &computer, &computer};
  if (special) players[seat] = special;
  game.beginGame(setup);
  const GameState& s = game.state();
  Outcome out;
  while (s.phase != Phase::GameOver) {
    game.advance();
    out.hands.push_back(s.deal.Hands);
    runUntilInput(game, players);  // to the next deal's announcement, or the end
    ++out.deals;
    if (s.deal.Bids[seat] == s.deal.TricksWon[seat]) ++out.exact;
  }
  out.score = s.players.scores[seat];
  const int best = *std::max_element(s.players.scores.begin(), s.players.scores.end());
  out.won = out.score == best;
  return out;
}

struct Paired {
  Outcome difficult;
  Outcome normal;
};

// A share with its 95% Wilson interval.
void share(const char* what, double hits, double n) {
  const double z = 1.96;
  const double p = hits / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf("  %-34s %6.1f%%   (95%%: %.1f%% to %.1f%%)\n", what, 100 * p, 100 * (centre - half),
              100 * (centre + half));
}

int run(int argc, char** argv) {
  std::uint64_t games = 2000;
  int gameType = 0;
  std::string options = "SNNN";
  std::uint64_t seed = 2026;
  int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  SearchBudget budget;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "vantrel-strength: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--games") {
      games = std::stoull(value());
    } else if (a == "--game-type") {
      gameType = std::stoi(value());
    } else if (a == "--options") {
      options = value();
    } else if (a == "--seed") {
      seed = std::stoull(value());
    } else if (a == "--jobs") {
      jobs = std::max(1, std::stoi(value()));
    } else if (a == "--bid-worlds") {
      budget.bidWorlds = std::stoi(value());
    } else if (a == "--card-worlds") {
      budget.cardWorlds = std::stoi(value());
    } else if (a == "--tries") {
      budget.triesPerWorld = std::stoi(value());
    } else if (a == "--no-inference") {
      budget.bidInference = false;
    } else if (a == "--no-play-inference") {
      budget.playInference = false;
    } else {
      std::fprintf(stderr, "vantrel-strength: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  if (options.size() != 4 || gameType < 0 || gameType > 2) {
    std::fprintf(stderr, "vantrel-strength: --options XXXX and --game-type 0, 1 or 2\n");
    return 2;
  }
  GameSetup setup;
  setup.names = {"A", "B", "C", "D"};
  OptionValues values;
  for (std::size_t k = 0; k < 4; ++k) values[k] = std::string(1, options[k]);
  setup.options = ruleOptionsOf(values);
  const auto type = static_cast<GameType>(gameType);
  setup.schedule = *composeSchedule(type, {}, setup.options.usarDoses);
  setup.mintPartida = gameType;

  std::vector<Paired> results(games);
  std::vector<std::vector<float>> times(static_cast<std::size_t>(jobs));
  std::atomic<std::uint64_t> next{0};
  std::atomic<std::uint64_t> unpaired{0};
  const auto work = [&](std::size_t job) {
    for (std::uint64_t g; (g = next.fetch_add(1)) < games;) {
      const std::uint64_t gameSeed = headless::seedOfGame(seed, g + 1);
      const Seat seat = kAllSeats[g % kSeats];
      DifficultPlayer difficult(gameSeed, budget);
      headless::TimedPlayer<float> timed(difficult, times[job]);
      results[g].difficult = play(setup, gameSeed, seat, &timed);
      results[g].normal = play(setup, gameSeed, seat, nullptr);
      if (results[g].difficult.hands != results[g].normal.hands) unpaired.fetch_add(1);
      results[g].difficult.hands.clear();
      results[g].normal.hands.clear();
    }
  };
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(work, static_cast<std::size_t>(j));
  for (std::thread& t : threads) t.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (unpaired != 0) {
    std::fprintf(stderr, "vantrel-strength: %llu games were not dealt the same both times\n",
                 static_cast<unsigned long long>(unpaired.load()));
    return 1;
  }
  const auto n = static_cast<double>(games);
  double sum = 0;
  double sumSquares = 0;
  double won = 0;
  double wonNormal = 0;
  double exact = 0;
  double exactNormal = 0;
  double deals = 0;
  for (const Paired& p : results) {
    const double d = p.difficult.score - p.normal.score;
    sum += d;
    sumSquares += d * d;
    won += p.difficult.won ? 1 : 0;
    wonNormal += p.normal.won ? 1 : 0;
    exact += p.difficult.exact;
    exactNormal += p.normal.exact;
    deals += p.difficult.deals;
  }
  const double mean = sum / n;
  const double sd = std::sqrt(std::max(0.0, (sumSquares - n * mean * mean) / (n - 1)));
  std::printf("%s, options %s, %llu games, the Difícil seat going round (seed %llu)\n",
              std::string(gameTypeCaption(type)).c_str(), options.c_str(),
              static_cast<unsigned long long>(games), static_cast<unsigned long long>(seed));
  std::printf("  %-34s %+7.1f   (95%%: %+.1f to %+.1f)\n", "points a game over the rule table",
              mean, mean - 1.96 * sd / std::sqrt(n), mean + 1.96 * sd / std::sqrt(n));
  share("games won, Difícil", won, n);
  share("games won, rule table, same seat", wonNormal, n);
  share("exact bids, Difícil", exact, deals);
  share("exact bids, rule table, same seat", exactNormal, deals);
  std::vector<float> ms;
  for (const auto& t : times) ms.insert(ms.end(), t.begin(), t.end());
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) {
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(ms.size())));
    return ms[std::clamp<std::size_t>(rank, 1, ms.size()) - 1];
  };
  if (!ms.empty()) {
    std::printf("  decision time: %zu decisions, processor ms p50 %.2f p99 %.2f max %.2f\n",
                ms.size(), at(0.5), at(0.99), ms.back());
  }
  std::printf("  %.0f s on %d threads\n", seconds, jobs);
  return 0;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  return vantrel::run(argc, argv);
}
