#pragma once
// The deal as a state machine. `Game` holds the state and its phase; each input checks
// the phase and the legal set, changes the state, tells the listener what changed and
// returns. Nothing here waits, asks a window or calls a player: the caller owns the
// timing and asks the seats (see turns.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_events.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/trick_rules.h"

namespace vantrel {

// Everything the set-up dialog decides when it is confirmed.
struct GameSetup {
  PerSeat<std::string> names;  // trimmed
  Schedule schedule;
  RuleOptions options;
  int mintPartida = 0;
  friend bool operator==(const GameSetup&, const GameSetup&) = default;
};

enum class InputResult {
  Applied,
  Refused,  // a card the rules forbid: the seat is asked again
  Ignored,  // not the phase, not the seat, or not a choice on offer
};

// The last trick won in the deal, as it lay on the table.
struct LastTrick {
  Seat leader = Seat::Human;     // played the card at position 1
  PerPosition<Card> cards{};     // in order of play
  std::optional<Seat> winner{};  // none until a trick of the deal is won
  friend bool operator==(const LastTrick&, const LastTrick&) = default;
};

class Game {
 public:
  // `random` must outlive the game; `listener` may be null.
  explicit Game(RandomSource& random, GameListener* listener = nullptr)
      : random_(random), listener_(listener) {}

  const GameState& state() const { return state_; }
  void setListener(GameListener* listener) { listener_ = listener; }
  // Whether the score sheet's text lines are written (the default). Only a reader of the
  // text needs them (the table, a transcript); without them `ScoreLines` stays empty and
  // the typed `pointsByDeal` and scores are kept as ever. Takes effect from the next game.
  void keepScoreSheetText(bool keep) { keepScoreSheetText_ = keep; }
  // Whether the marks only a table shows are kept (the default): the backs of backShown,
  // the last trick and the seats of HasPlayed. Without them
  // they stay as a deal begins and the game plays the same. Takes effect from the next game.
  void keepTableMarks(bool keep) { keepTableMarks_ = keep; }

  // A new game from the set-up, in any phase: whatever was running is over. Throws
  // std::invalid_argument for a schedule the deck cannot deal.
  void beginGame(const GameSetup& setup);
  // Stops the game where it stands (the table closes): no input is taken any more.
  void abandon();

  // The inputs.
  InputResult advance();  // WaitingForDeal: deal; TrickComplete: clear; DealScored: go on
  InputResult bid(Seat seat, int bid, Suit preferredTrump = Suit::None);
  InputResult nameTrump(Seat seat, Suit suit);
  InputResult playCard(Seat seat, int slot);

  // The hand of the seat to play with the legal set of its turn, found once when the
  // card is asked for; meaningful in the Playing phase only.
  const HandSlots& turnSlots() const { return turnSlots_; }

  // The table's hidden gesture and the menu that ends its chance.
  void gameMenuOpened();
  void revealGesture();

  // The last trick won in this deal; none (no winner) before the first.
  const LastTrick& lastTrick() const { return lastTrick_; }

  // Undo. Once enabled, the game keeps the state and a copy of the random source as they
  // stood before each deal was dealt, and every input applied since. Undo goes back
  // there and applies the inputs again, up to but not including `seat`'s last bid or card:
  // the other seats' answers and the random draws come out the same. Only within a deal
  // that is not yet scored; the listener hears nothing of the replay, so whoever undoes
  // redraws from the state. Off by default: the simulator has no use for it.
  void enableUndo() { undoKept_ = logging_ = true; }
  bool canUndo(Seat seat = Seat::Human) const { return undoPoint(seat).has_value(); }
  bool undo(Seat seat = Seat::Human);  // false, and nothing changes, when it cannot

  // An input as the game took it.
  struct LoggedInput {
    enum class Kind : std::uint8_t { Advance, Bid, NameTrump, PlayCard };
    Kind kind = Kind::Advance;
    Seat seat = Seat::Human;  // of no meaning for Advance
    int value = 0;            // the bid or the slot
    Suit suit = Suit::None;
    friend bool operator==(const LoggedInput&, const LoggedInput&) = default;
  };
  // The whole game's inputs since beginGame, as an undo leaves them, for a saved game to
  // replay. Kept only once asked for: the simulator has no use for it.
  void keepInputLog() { inputLogKept_ = logging_ = true; }
  const std::vector<LoggedInput>& inputLog() const { return inputLog_; }
  // Applies an input again, checked as when it was first made.
  InputResult apply(const LoggedInput& input);
  // The suits the seats preferred when a saved game began: they carry over from game to
  // game, and the computers' bids depend on them.
  void setPreferredTrumps(const PerSeat<Suit>& suits) { state_.deal.PreferredTrump = suits; }

 private:
  void ResetGame();
  void AnnounceNextDeal();
  void StartDeal();
  void writeDealLabels();
  void nextBidder();
  void endBidding();
  void startPlay();
  void nextTurn();
  void hideOneBack(Seat seat);
  void ResolveTrick();
  void ClearTrick();
  void ScoreDeal();
  void writeScoreLines(const PerSeat<int>& points);
  void finishDeal();
  void tell(GameEventKind kind, std::optional<Seat> seat = {}, int value = 0, Card card = {});
  // Marks an input being applied; an input from inside one of its events throws.
  class Applying;

  struct DealStart {
    GameState state;
    std::unique_ptr<RandomSource> random;
    std::size_t inputLogSize = 0;
  };
  void keepDealStart();
  void record(const LoggedInput& input) {
    if (!logging_) return;
    if (undoKept_) inputs_.push_back(input);
    if (inputLogKept_) inputLog_.push_back(input);
  }
  void forgetDeal();
  std::optional<std::size_t> undoPoint(Seat seat) const;
  void replay(const LoggedInput& input);

  GameState state_;
  RandomSource& random_;
  GameListener* listener_;
  bool applying_ = false;
  LastTrick lastTrick_;
  bool undoKept_ = false;
  std::optional<DealStart> dealStart_;
  std::vector<LoggedInput> inputs_;
  bool inputLogKept_ = false;
  std::vector<LoggedInput> inputLog_;
  bool logging_ = false;  // either kept: one test for an input that keeps neither
  // Kept in step with state_ for speed. Dealing rebuilds them all, and an undo replays from
  // before the deal was dealt, so they never outlive the state they were taken from.
  HandSlots turnSlots_;
  TrickView turnTrick_;             // the trick as the seat to play finds it
  int winningPosition_ = 0;         // of the cards on the table so far
  int cardsOnTable_ = 0;            // of the trick in play: the seats of HasPlayed
  PerSeat<SuitSlots> suitSlots_{};  // each seat's unplayed slots by suit
  PerSeat<SlotMask> backsShown_{};  // the backs of backShown still shown, by seat
  bool keepScoreSheetText_ = true;
  bool scoreSheetText_ = true;  // of the game in progress
  bool keepTableMarks_ = true;
  bool tableMarks_ = true;  // of the game in progress
};

}  // namespace vantrel
