#pragma once
// The deal as a state machine. `Game` holds the state and its phase; each input checks
// the phase and the legal set, changes the state, tells the listener what changed and
// returns. Nothing here waits, asks a window or calls a player: the caller owns the
// timing and asks the seats (see turns.h).
#include <string>

#include "engine/game_events.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/trick_rules.h"

namespace vantrel {

// Everything the set-up dialog decides when it is confirmed.
struct GameSetup {
  PerSeat<std::string> names;  // seats 1..4, trimmed
  Schedule schedule;
  RuleOptions options;
  int mintPartida = 0;
};

enum class InputResult {
  Applied,
  Refused,  // a card the rules forbid: the seat is asked again
  Ignored,  // not the phase, not the seat, or not a choice on offer
};

// "Siguiente ronda: 5 carta(s). NORMAL.": the caption of the deal after CurrentDeal.
std::string nextDealCaption(const GameState& state);

class Game {
 public:
  // `random` must outlive the game; `listener` may be null.
  explicit Game(RandomSource& random, GameListener* listener = nullptr)
      : random_(random), listener_(listener) {}

  const GameState& state() const { return state_; }
  void setListener(GameListener* listener) { listener_ = listener; }
  // Whether the score sheet's text lines are written (the default). Only a reader of the
  // text needs them (the table, a transcript); without them `ScoreLines` stays empty and
  // the typed `DealPoints` and scores are kept as ever. Takes effect from the next game.
  void keepScoreSheetText(bool keep) { keepScoreSheetText_ = keep; }

  // A new game from the set-up, in any phase: whatever was running is over. Throws
  // std::invalid_argument for a schedule the deck cannot deal.
  void beginGame(const GameSetup& setup);
  // Stops the game where it stands (the table closes): no input is taken any more.
  void abandon();

  // The inputs.
  InputResult advance();  // WaitingForDeal: deal; TrickComplete: clear; DealScored: go on
  InputResult bid(int seat, int bid, Suit preferredTrump = Suit::None);
  InputResult nameTrump(int seat, Suit suit);
  InputResult playCard(int seat, int slot);

  // The hand of the seat to play with the legal set of its turn, found once when the
  // card is asked for; meaningful in the Playing phase only.
  const HandSlots& turnSlots() const { return turnSlots_; }

  // The table's hidden gesture and the menu that ends its chance.
  void gameMenuOpened();
  void revealGesture();

 private:
  void ResetGame();
  void AnnounceNextDeal();
  void StartDeal();
  void writeDealLabels();
  void nextBidder();
  void endBidding();
  void startPlay();
  void nextTurn();
  void hideOneBack(int seat);
  void ResolveTrick();
  void ClearTrick();
  void ScoreDeal();
  void writeScoreLines(const PerSeat<int>& points);
  void finishDeal();
  void tell(GameEventKind kind, int seat = 0, int value = 0, Card card = {});
  // Marks an input being applied; an input from inside one of its events throws.
  class Applying;

  GameState state_;
  RandomSource& random_;
  GameListener* listener_;
  bool applying_ = false;
  HandSlots turnSlots_;
  TrickView turnTrick_;             // the trick as the seat to play finds it
  int winningPosition_ = 0;         // of the cards on the table so far
  int cardsOnTable_ = 0;            // of the trick in play: the seats of HasPlayed
  PerSeat<SuitSlots> suitSlots_{};  // each seat's unplayed slots by suit
  PerSeat<int> backsShown_{};       // the backs of BackShown still shown, by seat
  bool keepScoreSheetText_ = true;
  bool scoreSheetText_ = true;  // of the game in progress
};

}  // namespace vantrel
