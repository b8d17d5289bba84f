// The saved game's text, its file and its lock: what is written reads back the same, and
// anything that is not a whole save of ours is renamed aside, never trusted or deleted.
#include "saved/saved_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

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

// A save of the every-type game after `inputs` inputs.
SavedGame savedAfter(int inputs, std::uint64_t seed = 5) {
  // The one draw before the game starts means the save must record the random position itself,
  // since replaying from the seed would be one draw behind.
  SeededRandom random(seed);
  random.uniform();  // a game that does not start at the seed
  Game game(random);
  ComputerPlayer computer;
  PositionHuman human(game, seed);
  // The save is made before `beginGame`, so it holds the setup and the random position the game
  // starts from; the logged inputs are copied in at the end, making the save that start plus the
  // inputs that replay it.
  SavedGame saved = savedGameAtStart(kEveryDealType, {'N', 'D', 'N', 'D'}, game, random);
  game.keepInputLog();
  game.beginGame(kEveryDealType);
  // The loop stops early at `GameOver`, so a long request may log fewer than `inputs` inputs.
  for (int i = 0; i < inputs && game.state().phase != Phase::GameOver; ++i) {
    playOneInput(game, human, computer);
  }
  saved.inputs = game.inputLog();
  return saved;
}

// The same game up to the first position where the seat to play holds a card it may not
// play, with that card played.
SavedGame savedWithAForbiddenCard() {
  SeededRandom random(5);
  Game game(random);
  ComputerPlayer computer;
  PositionHuman human(game, 5);
  SavedGame saved = savedGameAtStart(kEveryDealType, kAllNormal, game, random);
  game.keepInputLog();
  game.beginGame(kEveryDealType);
  while (game.state().phase != Phase::GameOver) {
    // Only in play is there a card to test; played slots are skipped, so the card found is still
    // in the hand but missing from the seat's legal bits.
    if (game.state().phase == Phase::Playing) {
      const Seat seat = game.state().trick.Turn;
      for (int slot = 1; slot <= game.state().deal.CardsThisDeal; ++slot) {
        if (!game.state().deal.Played[seat][slot] &&
            (game.turnSlots().legal & slotBit(slot)) == 0) {
          // The log up to this position replays normally; only the one `PlayCard` appended after
          // it breaks the rules.
          saved.inputs = game.inputLog();
          saved.inputs.push_back({Game::LoggedInput::Kind::PlayCard, seat, slot});
          return saved;
        }
      }
    }
    // No such card here yet, so one more input is played and the next position is scanned.
    playOneInput(game, human, computer);
  }
  // The test fails without stopping, and the save comes back with the inputs it was given at the
  // start.
  ADD_FAILURE() << "no forbidden card in the whole game";
  return saved;
}

// Replaces only the first occurrence: `replaced("a b a", "a", "c")` gives "c b a". A missing
// marker is reported as a failure and the text comes back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class SavedGameFiles : public testing::SavedGameFolder {
 protected:
  // The temporary stream is closed at the end of the statement, so the whole file is on disk
  // before the next read.
  void write(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST(SavedGameText, ReadsBackWhatWasWritten) {
  SavedGame saved = savedAfter(200);
  // The backslash, tab, accented letters and leading or trailing spaces each need escaping to
  // survive a round trip.
  saved.setup.names = {"Ana \\ x", "Pé\tñ", " lead", "trail "};
  saved.setup.mintPartida = 3;
  saved.setup.options = {false, true, true, true};
  saved.handsRevealed = true;
  saved.preferredTrumps = {Suit::Oros, Suit::None, Suit::Bastos, Suit::Espadas};
  const std::string text = savedGameText(saved);
  // `rfind` from position 0 only matches at the very start, so this checks that the text begins
  // with the header line.
  EXPECT_EQ(text.rfind("vantrel partida 1\n", 0), 0u);
  const std::optional<SavedGame> back = parseSavedGame(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, saved);
  // Writing the parsed save again gives the same bytes, so the text form is stable.
  EXPECT_EQ(savedGameText(*back), text);
}

// Each is set aside within a second, whole, and the next read finds nothing.
TEST_F(SavedGameFiles, HostileSavesAreSetAsideAndKept) {
  const SavedGame whole = savedAfter(300);
  const std::string good = savedGameText(whole);
  // The line is built from the save's own random position so the replacement finds exactly that
  // line.
  const std::string position = "azar-siguiente " + std::to_string(whole.random.next) + "\n";
  struct Case {
    std::string name;
    std::function<void()> make;
  };
  std::vector<Case> rows = {
      {"empty", [&] { write(""); }},
      {"another version", [&] { write(replaced(good, "partida 1\n", "partida 2\n")); }},
      {"garbage",
       [&] {
         std::mt19937 bytes(3);
         std::string junk(4096, '\0');
         for (char& c : junk) c = static_cast<char>(bytes());
         write(junk);
       }},
      {"a card the rules forbid",
       [&] {
         SavedGame forbidden = savedWithAForbiddenCard();
         write(savedGameText(forbidden));
         forbidden.inputs.pop_back();
         EXPECT_TRUE(replaysWhole(forbidden));  // but for that card
       }},
      {"an input out of turn", [&] { write(replaced(good, "\nfin ", "\ncarta 1 1\nfin ")); }},
      {"a seat out of range", [&] { write(replaced(good, "\ncarta 2 ", "\ncarta 5 ")); }},
      {"a raw control character in a name", [&] { write(replaced(good, "Gusto", "Gu\x01sto")); }},
      {"a random position beyond its block",
       [&] { write(replaced(good, position, "azar-siguiente 313\n")); }},
      {"a line after the end", [&] { write(good + "sigue\n"); }},
      {"the wrong count at the end", [&] { write(replaced(good, "\nfin ", "\nfin 1")); }},
      {"10 MB", [&] { write(std::string(10u << 20, 'a')); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/zero", path_); }},
      {"a dangling link", [&] { fs::create_symlink(folder_ / "nowhere", path_); }},
      {"a link loop", [&] { fs::create_symlink(path_, path_); }},
      {"a directory", [&] { fs::create_directory(path_); }},
  };
  // Cuts run 0, 10, 20, and so on below the full size, so every truncated row is shorter than a
  // whole save.
  for (std::size_t cut = 0; cut < good.size(); cut += 10) {
    rows.push_back(
        {"truncated at " + std::to_string(cut), [&, cut] { write(good.substr(0, cut)); }});
  }
  for (const Case& row : rows) {
    SCOPED_TRACE(row.name);
    row.make();
    // `symlink_status` describes a link as a link rather than its target; the bytes are recorded
    // only for regular files, for comparison after the move.
    const fs::file_status before = fs::symlink_status(path_);
    const std::string bytes = fs::is_regular_file(before) ? read(path_) : std::string();
    const auto start = std::chrono::steady_clock::now();
    const SavedGameRead found = ReadSavedGame(path_);
    // The 10 MB row and the link to a device must both be handled within this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(found.found, SavedGameFound::SetAside);
    EXPECT_EQ(found.asidePath, path_ + ".descartada");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path_)));
    const fs::file_status aside = fs::symlink_status(found.asidePath);
    // What is set aside keeps its kind: a link stays a link and a directory stays a directory.
    EXPECT_EQ(aside.type(), before.type());
    if (fs::is_regular_file(aside)) {
      EXPECT_EQ(read(found.asidePath), bytes);
    }
    EXPECT_EQ(ReadSavedGame(path_).found, SavedGameFound::None);
    // Removing the aside before the next row lets each row expect the first aside name again.
    fs::remove_all(found.asidePath);
  }
}

TEST_F(SavedGameFiles, AWholeSaveIsKeptAndAnAsideNameIsNeverReused) {
  const SavedGame saved = savedAfter(120);
  ASSERT_TRUE(WriteSavedGame(path_, saved));
  SavedGameRead found = ReadSavedGame(path_);
  ASSERT_EQ(found.found, SavedGameFound::Resumable);
  EXPECT_EQ(*found.game, saved);
  EXPECT_TRUE(fs::is_regular_file(path_));

  // The valid save is overwritten and moved to each of the first two aside names, so the next
  // set-aside must move on to "-3" and leave those two files alone.
  for (const std::string taken : {".descartada", ".descartada-2"}) {
    write(taken);
    fs::rename(path_, path_ + taken);
  }
  write("not a save");
  found = ReadSavedGame(path_);
  EXPECT_EQ(found.asidePath, path_ + ".descartada-3");
  EXPECT_EQ(read(path_ + ".descartada"), ".descartada");
  EXPECT_EQ(read(path_ + ".descartada-3"), "not a save");

  // Removing a save that is not there, or a directory in its place, has no effect and raises no
  // error.
  RemoveSavedGame(path_);  // nothing there: nothing happens
  fs::create_directory(path_);
  RemoveSavedGame(path_);  // never a folder
  EXPECT_TRUE(fs::is_directory(path_));
}

// With every aside name taken the save stays where it is, and is never written over.
TEST_F(SavedGameFiles, ASaveThatCannotBeSetAsideIsNeverOverwritten) {
  // Every aside name is taken, from ".descartada" through ".descartada-100", so the bad save has
  // nowhere to go.
  fs::create_directory(path_ + ".descartada");
  for (int n = 2; n <= 100; ++n) fs::create_directory(path_ + ".descartada-" + std::to_string(n));
  write("not a save");
  GameKeeper keeper(program_);
  SeededRandom random(3);
  Game game(random);
  EXPECT_FALSE(keeper.resume(game, random));
  keeper.begin(kEveryDealType, kAllNormal, game, random);
  game.beginGame(kEveryDealType);
  // `keep` fails rather than write over the file it could not set aside.
  EXPECT_FALSE(keeper.keep(game));
  keeper.end();
  EXPECT_EQ(read(path_), "not a save");
}

// The copy holding the lock resumes and keeps the game; a second copy started meanwhile
// neither reads nor writes nor removes the save, until the first is gone.
TEST_F(SavedGameFiles, OnlyTheCopyHoldingTheLockKeepsTheGame) {
  auto first = std::make_unique<GameKeeper>(program_);
  ASSERT_TRUE(first->owner());
  SeededRandom random(8);
  Game game(random);
  first->begin(kEveryDealType, kAllNormal, game, random);
  game.beginGame(kEveryDealType);
  // The game is advanced one step so that the kept state differs from a fresh start.
  game.advance();
  ASSERT_TRUE(first->keep(game));
  const std::string kept = read(path_);

  GameKeeper second(program_);
  EXPECT_FALSE(second.owner());
  SeededRandom otherRandom(9);
  Game other(otherRandom);
  EXPECT_FALSE(second.resume(other, otherRandom));
  // A refused resume leaves the game untouched, still in `NoGame`.
  EXPECT_EQ(other.state().phase, Phase::NoGame);
  second.begin(kEveryDealType, kAllNormal, other, otherRandom);
  other.beginGame(kEveryDealType);
  EXPECT_FALSE(second.keep(other));
  second.end();
  EXPECT_EQ(read(path_), kept);

  // Destroying the first keeper releases the lock, so the third copy becomes the owner.
  first.reset();
  GameKeeper third(program_);
  EXPECT_TRUE(third.owner());
  SeededRandom resumedRandom(1);
  Game resumed(resumedRandom);
  ASSERT_TRUE(third.resume(resumed, resumedRandom));
  EXPECT_EQ(resumed.state(), game.state());
  // The random generator is compared too, so the resumed game draws the same numbers from here on.
  EXPECT_EQ(resumedRandom, random);
  third.end();
  // Ending the game as owner removes the save.
  EXPECT_FALSE(fs::exists(path_));
}

}  // namespace
}  // namespace vantrel
