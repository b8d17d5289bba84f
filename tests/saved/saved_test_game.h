#pragma once
// Whole games without a window for the saved-game tests: the computers in seats 2 to 4 and
// a human whose choice is a function of the position alone, so that a game resumed from a
// save goes on with the same human inputs as the game that never stopped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/scripted.h"
#include "engine/trick_rules.h"
#include "engine/turns.h"
#include "players/computer_player.h"
#include "saved/game_keeper.h"

namespace vantrel::testing {

// A program of its own in a new folder, removed afterwards.
class SavedGameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantrel-saved-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    program_ = ProgramPath{folder_.string() + "/", "vantrel"};
    path_ = savedGamePath(program_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  ProgramPath program_;
  std::string path_;
};

inline constexpr PerSeat<char> kAllNormal{'N', 'N', 'N', 'N'};

class PositionHuman final : public SeatPlayer {
 public:
  PositionHuman(const Game& game, std::uint64_t seed) : game_(game), seed_(seed) {}

  BidChoice bid(const SeatView&) override {
    const LegalBids legal = legalBids(game_.state());
    std::vector<int> bids;
    for (int b = 0; b < legal.count; ++b) {
      if (legal.allows(b)) bids.push_back(b);
    }
    return {bids[pick(bids.size())], pick(5) == 0 ? Suit::Espadas : Suit::None};
  }
  int chooseCard(const SeatView& view) override {
    const PerSlot<bool> legal = legalCards(game_.state(), view.seat());
    std::vector<int> slots;
    for (int slot = 1; slot <= view.cards(); ++slot) {
      if (legal[slot]) slots.push_back(slot);
    }
    return slots[pick(slots.size())];
  }
  Suit nameTrump(const SeatView&) override { return pick(2) == 0 ? Suit::Copas : Suit::Bastos; }

 private:
  std::size_t pick(std::size_t options) const {
    const GameState& s = game_.state();
    std::uint64_t h = seed_ * 0x9E3779B97F4A7C15u;
    for (const int n :
         {s.game.CurrentDeal, s.trick.TricksPlayed, s.trick.TurnPosition, s.deal.bidOrder,
          s.players.scores[Seat::Human], static_cast<int>(s.phase)}) {
      h = (h ^ static_cast<std::uint64_t>(n + 1000)) * 0x100000001B3u;
    }
    return static_cast<std::size_t>((h >> 17) % options);
  }

  const Game& game_;
  std::uint64_t seed_;
};

// One input: the seat to act answers, or the game goes on.
inline void playOneInput(Game& game, SeatPlayer& human, ComputerPlayer& computer) {
  switch (game.state().phase) {
    case Phase::WaitingForDeal:
    case Phase::TrickComplete:
    case Phase::DealScored:
      game.advance();
      break;
    default:
      answerTurn(game, game.state().seatToAct() == Seat::Human ? human : computer);
  }
}

}  // namespace vantrel::testing
