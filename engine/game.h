#pragma once
// The deal cycle: new game, dealing, bidding, trick play, scoring, end of game.
// Each entry point runs until it needs the human and then returns; the table's
// handlers call the next one. A generation number ties every running step to its
// game, so a deal abandoned by "Nuevo" stops at its next step.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game_state.h"
#include "pause.h"
#include "random_source.h"
#include "seat_player.h"
#include "table_view.h"

namespace vantrel {

class Game {
 public:
  // players[s] decides for seat s; a null players[1] is the human at the table.
  // players[0] is unused. All references must outlive the game.
  Game(TableView& view, RandomSource& random, Pause& pause, PerSeat<SeatPlayer*> players);

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }

  // Table events.
  void NewGame();                    // MnuNew
  void StartDeal();                  // cmdContinuar
  void HumanBid(int k);              // cmdBazas k
  void CardClicked(int imageIndex);  // imgCarta_Click
  void ShowScoreSheet();             // MnuPuntos
  void GameMenuOpened();             // MnuGame: the reveal gesture is no longer armed
  void RevealGesture();              // the hidden gesture was made on the table
  void Abandon();                    // the window closes: nothing running may continue

  // The set-up for a game without the dialog (the simulator, tests): what NewGame does
  // after the dialog closes.
  void BeginGame(const GameSetup& setup);

 private:
  void ResetGame();
  void AnnounceNextDeal();
  void WriteDealLabels();
  void SortAndShowHand(int seat);
  void RunBidding();
  void HumanTurnToBid();
  void EndBidding();
  void PlayLoop();
  void RecordCard(int seat, int slot);
  void HideOneBack(int seat);
  void ResolveTrick();
  void ClearTrick();
  void EndDeal();
  void ScoreDeal();
  void EndGame();
  bool isHuman(int seat) const { return seat == kHumanSeat && players_[kHumanSeat] == nullptr; }
  // True once "Nuevo" or closing the window replaced the game that `generation` ran.
  bool stale(std::uint64_t generation) const { return generation != generation_; }

  GameState state_;
  TableView& view_;
  RandomSource& random_;
  Pause& pause_;
  PerSeat<SeatPlayer*> players_;
  std::uint64_t generation_ = 0;
  // Inputs the table may deliver only while the engine waits for them.
  bool awaitingContinue_ = false;
  bool awaitingBid_ = false;
  int bidButtons_ = 0;
  std::optional<int> forbiddenBid_;
  // Visibility of imgTrasera 1..3N (index 0, the template, unused).
  std::vector<bool> backVisible_{false};
};

}  // namespace vantrel
