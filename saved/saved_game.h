#pragma once
// The game in progress as a small text: the set-up, where the random source stood and the
// suits the seats preferred when the game began, then every input the game took. Nothing of
// the screen is kept: the game is played again through the engine, which checks each input,
// and the table is drawn from the state it reaches.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "platform/random.h"

namespace vantrel {

inline constexpr int kSavedGameVersion = 1;
// Far more than the longest game writes (a few hundred deals of at most 57 inputs each).
inline constexpr std::size_t kMaxSavedGameBytes = std::size_t{1} << 20;

struct SavedGame {
  GameSetup setup;
  // Each seat's level: 'N' (normal) or 'D' (difícil); the human's is 'N'.
  PerSeat<char> levels{'N', 'N', 'N', 'N'};
  bool handsRevealed = false;  // the hidden gesture, which also changes the random draws
  PerSeat<Suit> preferredTrumps{};
  SeededRandom::Position random;
  std::vector<Game::LoggedInput> inputs;
  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// What a save keeps of the moment just before `game.beginGame(setup)`.
SavedGame savedGameAtStart(const GameSetup& setup, const PerSeat<char>& levels, const Game& game,
                           const SeededRandom& random);

std::string savedGameText(const SavedGame& saved);
// None for anything that is not a whole save of this version; never throws.
std::optional<SavedGame> parseSavedGame(std::string_view text);

// Plays the saved game again on `game`, a game not yet begun on `random`, up to where it
// stood: random stands where the uninterrupted game would have it, and an undo history (if
// enabled) holds the deal's inputs. False when the engine did not take the set-up or every
// input, and the game is then left in no particular state. The listener hears the replay.
bool replaySavedGame(const SavedGame& saved, Game& game, SeededRandom& random);

// The same check without a game of the caller's.
bool replaysWhole(const SavedGame& saved);

}  // namespace vantrel
