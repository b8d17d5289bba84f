#pragma once
// Scripts for tests of the deal flow: a random source that follows a script, seats that
// bid and play from one, and a listener that keeps every event the game tells.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/seat_player.h"
#include "engine/trick_rules.h"
#include "platform/random.h"

namespace vantrel::testing {

inline GameSetup setupOf(std::string numCart, std::string tipJug, bool withTwos = true,
                         bool orosDoble = false) {
  GameSetup s;
  s.names = {"Jugador", "Disgusto", "Gusto", "Susto"};
  s.schedule.mintManos = static_cast<int>(tipJug.size());
  s.schedule.mstrNumCart = std::move(numCart);
  s.schedule.mstrTipJug = std::move(tipJug);
  s.options = RuleOptions{orosDoble, withTwos, false, false};
  return s;
}

// Every deal type, one to ten cards.
inline const GameSetup kEveryDealType = setupOf("01050307100904020608", "NSCLOUNSCO", true, true);

// Uniform numbers from a script first, then from a seeded generator.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  std::deque<double> script;
  double uniform() override {
    if (script.empty()) return fallback_.uniform();
    const double r = script.front();
    script.pop_front();
    return r;
  }
  // The draw value that DrawCard maps to card number n.
  static double forCard(int n) { return (n - 0.5) / 40.0; }
  void deal(std::initializer_list<int> cardNumbers) {
    for (const int n : cardNumbers) script.push_back(forCard(n));
  }

 private:
  SeededRandom fallback_;
};

// Every event, in order, with the phase the game was in when it told it.
class EventLog final : public GameListener {
 public:
  struct Entry {
    GameEvent event;
    Phase phase;
  };
  explicit EventLog(const Game* game = nullptr) : game_(game) {}
  void watch(const Game& game) { game_ = &game; }

  std::vector<Entry> entries;
  std::function<void(const GameEvent&)> onEvent;

  void onGameEvent(const GameEvent& event) override {
    entries.push_back({event, game_ ? game_->state().phase : Phase::NoGame});
    if (auto hook = onEvent) hook(event);
  }
  std::size_t count(GameEventKind kind) const {
    std::size_t n = 0;
    for (const auto& e : entries) n += e.event.kind == kind ? 1 : 0;
    return n;
  }
  std::vector<GameEvent> of(GameEventKind kind) const {
    std::vector<GameEvent> out;
    for (const auto& e : entries) {
      if (e.event.kind == kind) out.push_back(e.event);
    }
    return out;
  }

 private:
  const Game* game_;
};

// A seat that bids and plays from a script. Unscripted, it bids 0 (1 when 0 would break
// the last bidder's rule) and plays its first legal card. It sees only its seat's view.
class ScriptedPlayer final : public SeatPlayer {
 public:
  std::function<int(const SeatView&)> bidFor;
  Suit trump = Suit::Copas;
  std::vector<std::pair<Seat, Card>>* plays = nullptr;  // (seat, card) in order of play
  int bidsMade = 0;
  int cardsChosen = 0;

  BidChoice bid(const SeatView& view) override {
    ++bidsMade;
    if (bidFor) return {bidFor(view)};
    if (view.dealType() == DealType::Nula) return {0};
    return {view.bidOrder() == 1 && view.bidTotal() == view.cards() ? 1 : 0};
  }
  int chooseCard(const SeatView& view) override {
    ++cardsChosen;
    const SlotMask legal = view.handMasks().legal;
    for (int slot = 1; slot <= view.cards(); ++slot) {
      if ((legal & slotBit(slot)) == 0) continue;
      if (plays) plays->emplace_back(view.seat(), view.card(slot));
      return slot;
    }
    return 0;
  }
  Suit nameTrump(const SeatView&) override { return trump; }
};

}  // namespace vantrel::testing
