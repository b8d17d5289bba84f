// Whole games of every deal type killed at random moments: everything the program held is
// dropped, a new one resumes from the save, and the same human inputs bring the game to
// exactly the end of the game that never stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/random.h"
#include "saved/game_keeper.h"
#include "saved_test_game.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::kAllNormal;
using testing::kEveryDealType;
using testing::playOneInput;
using testing::PositionHuman;

// What a running copy of the program holds.
struct Program {
  Program(const ProgramPath& path, std::uint64_t seed)
      : random(0xDEAD), game(random), keeper(path), human(game, seed) {
    game.enableUndo();
  }
  SeededRandom random;
  Game game;
  GameKeeper keeper;
  PositionHuman human;
  ComputerPlayer computer;
};

// The game that never stops, position by position: after n inputs, [n].
struct Reference {
  std::vector<GameState> states;
  std::vector<SeededRandom::Position> randoms;
  std::vector<bool> canUndo;
  LastTrick lastTrick;
};

Reference referenceGame(std::uint64_t seed, const SeededRandom& start, bool revealed) {
  Reference ref;
  SeededRandom random = start;
  Game game(random);
  game.enableUndo();
  game.keepInputLog();
  if (revealed) game.revealGesture();
  PositionHuman human(game, seed);
  ComputerPlayer computer;
  game.beginGame(kEveryDealType);
  for (;;) {
    EXPECT_EQ(game.inputLog().size(), ref.states.size());
    ref.states.push_back(game.state());
    ref.randoms.push_back(random.position());
    ref.canUndo.push_back(game.canUndo());
    if (game.state().phase == Phase::GameOver) break;
    playOneInput(game, human, computer);
  }
  ref.lastTrick = game.lastTrick();
  return ref;
}

class ResumedGames : public testing::SavedGameFolder {};

TEST_F(ResumedGames, KilledAtRandomMomentsEachGameEndsAsIfNeverStopped) {
  int kills = 0;
  int inTrickPause = 0;
  int inAuction = 0;
  int inCiega = 0;
  int undos = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Half the games are saved after every input (only the last save before a kill
    // matters, so only that one is written); the others, as the table at least does, at
    // each deal's start and after each of the human's inputs: the computers' inputs since
    // are lost and made again the same.
    const bool everyInput = seed % 2 == 1;
    SeededRandom start(seed);
    for (std::uint64_t i = 0; i < seed * 37; ++i) start.uniform();  // earlier games' draws
    // The hidden gesture shows the hands and spares the draws of the computers' backs.
    const bool revealed = seed % 3 == 0;
    const Reference ref = referenceGame(seed, start, revealed);

    auto program = std::make_unique<Program>(program_, seed);
    ASSERT_TRUE(program->keeper.owner());
    program->random = start;
    if (revealed) program->game.revealGesture();
    program->keeper.begin(kEveryDealType, kAllNormal, program->game, program->random);
    program->game.beginGame(kEveryDealType);
    ASSERT_TRUE(program->keeper.keep(program->game));
    std::mt19937_64 when(seed * 101);
    while (program->game.state().phase != Phase::GameOver) {
      const GameState& before = program->game.state();
      const bool worthASave =
          before.phase == Phase::WaitingForDeal || before.seatToAct() == Seat::Human;
      playOneInput(program->game, program->human, program->computer);
      const bool kill = when() % 12 == 0;
      if (worthASave || (everyInput && kill)) {
        ASSERT_TRUE(program->keeper.keep(program->game));
      }
      if (!kill) continue;

      const GameState& now = program->game.state();
      const DealType type = now.deal.DealTypeThisDeal;
      const bool inDeal = now.phase != Phase::WaitingForDeal && now.phase != Phase::DealScored;
      inTrickPause += now.phase == Phase::TrickComplete ? 1 : 0;
      inAuction += type == DealType::Subastada &&
                           (now.phase == Phase::Bidding || now.phase == Phase::NamingTrump)
                       ? 1
                       : 0;
      inCiega += type == DealType::Ciega && inDeal ? 1 : 0;
      ++kills;
      program.reset();
      program = std::make_unique<Program>(program_, seed);
      ASSERT_TRUE(program->keeper.resume(program->game, program->random));
      const std::size_t n = program->game.inputLog().size();
      ASSERT_LT(n, ref.states.size());
      ASSERT_EQ(program->game.state(), ref.states[n]);
      ASSERT_EQ(program->random.position(), ref.randoms[n]);
      ASSERT_EQ(program->game.canUndo(), ref.canUndo[n]);
      // The deal's undo history came back: an undo lands where the game stood before the
      // human's last bid or card, and the same inputs follow.
      if (program->game.canUndo() && when() % 3 == 0) {
        ASSERT_TRUE(program->game.undo());
        ++undos;
        const std::size_t m = program->game.inputLog().size();
        ASSERT_LT(m, n);
        ASSERT_EQ(program->game.state(), ref.states[m]);
        ASSERT_EQ(program->random.position(), ref.randoms[m]);
      }
    }
    EXPECT_EQ(program->game.state(), ref.states.back());
    EXPECT_EQ(program->random.position(), ref.randoms.back());
    EXPECT_EQ(program->game.lastTrick(), ref.lastTrick);
    program->keeper.end();
    EXPECT_FALSE(fs::exists(savedGamePath(program_)));
  }
  EXPECT_GT(kills, 100);
  EXPECT_GT(inTrickPause, 0);
  EXPECT_GT(inAuction, 0);
  EXPECT_GT(inCiega, 0);
  EXPECT_GT(undos, 0);
  std::cout << kills << " kills: " << inTrickPause << " in a trick pause, " << inAuction
            << " in an auction, " << inCiega << " in a CIEGA deal; " << undos << " undos after\n";
}

}  // namespace
}  // namespace vantrel
