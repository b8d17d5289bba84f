// The engine's speed with the computer strategy in every seat and nothing shown: one
// deal, and one whole game, of the standard schedule (ESTANDAR., options SNNN).
#include <benchmark/benchmark.h>

#include "engine/game.h"
#include "engine/schedule.h"
#include "engine/turns.h"
#include "platform/random.h"
#include "players/computer_player.h"

namespace vantrel {
namespace {

GameSetup standardSetup() {
  GameSetup setup;
  setup.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
  setup.options = RuleOptions{true, false, false, false};
  setup.schedule = composeSchedule(GameType::Estandar, {}, false).value();
  return setup;
}

// Nothing listens and nothing waits: the engine alone, every seat asked in a loop.
struct Table {
  SeededRandom random{20240917};
  ComputerPlayer computer;
  PerSeat<SeatPlayer*> players{&computer, &computer, &computer, &computer};
  Game game{random};
  GameSetup setup = standardSetup();

  void playDeal() {
    game.advance();
    runUntilInput(game, players);
  }
  void playGame() {
    game.beginGame(setup);
    while (game.state().phase == Phase::WaitingForDeal) playDeal();
  }
};

// A new game starts every 30 deals, so its set-up is spread over its deals.
void BM_Deal(benchmark::State& st) {
  Table t;
  const GameState& s = t.game.state();
  t.game.beginGame(t.setup);
  for (auto _ : st) {
    if (s.game.CurrentDeal == t.setup.schedule.mintManos) t.game.beginGame(t.setup);
    t.playDeal();
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Deal);

// Items are deals, so both benchmarks report deals per second.
void BM_Game(benchmark::State& st) {
  Table t;
  for (auto _ : st) t.playGame();
  st.SetItemsProcessed(st.iterations() * t.setup.schedule.mintManos);
}
BENCHMARK(BM_Game)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel

BENCHMARK_MAIN();
