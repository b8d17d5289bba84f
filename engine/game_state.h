#pragma once
// The one record of the game and of the deal in progress, with the phase of the deal.
// Field names follow the rules' own vocabulary so that each step of the flow reads like
// its description. Only Game changes it; everyone else reads it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/cards.h"
#include "engine/deal_type.h"
#include "engine/options.h"
#include "engine/seat.h"

namespace vantrel {

template <class T>
using PerCard = NumberedArray<T, int, kDeckSize>;  // by card number 1..40

// A score sheet holds at least this many lines: header, up to 99 deals, the totals.
constexpr int kMinScoreLines = 101;

// Where the deal stands, and so which input the game takes next:
//
//   NoGame --beginGame--> WaitingForDeal --continue--> Bidding(seat) --bid--> ...
//   Bidding(last) --bid--> NamingTrump(winner) (auction deals) --trump--> Playing(mano)
//   Bidding(last) --bid--> Playing(mano)
//   Playing(seat) --card--> Playing(next) | TrickComplete
//   TrickComplete --continue--> Playing(winner) | DealScored
//   DealScored --continue--> WaitingForDeal | GameOver
enum class Phase : std::uint8_t {
  NoGame,
  WaitingForDeal,
  Bidding,
  NamingTrump,
  Playing,
  TrickComplete,
  DealScored,
  GameOver,
};

// The deal schedule: two digits of cards and one DealType letter per deal.
struct Schedule {
  std::string mstrNumCart;
  std::string mstrTipJug;
  int mintManos = 0;

  int cardsOfDeal(int deal) const;  // deal counted from 1
  DealType typeOfDeal(int deal) const;
  friend bool operator==(const Schedule&, const Schedule&) = default;
};

struct GameProgress {
  Schedule schedule;
  int CurrentDeal = 0;
  Seat Mano = Seat::Human;  // from the game's first deal
  std::vector<std::string> ScoreLines = std::vector<std::string>(kMinScoreLines);
  // The points of every scored deal by seat, in order: what the graph is drawn from.
  std::vector<PerSeat<int>> pointsByDeal;
  RuleOptions options;
  friend bool operator==(const GameProgress&, const GameProgress&) = default;
};

// The players of the game.
struct Players {
  PerSeat<std::string> names;
  PerSeat<int> scores{};  // the running scores
  bool shown = false;     // a game has been set up
  friend bool operator==(const Players&, const Players&) = default;
};

struct DealState {
  int CardsThisDeal = 0;
  DealType DealTypeThisDeal = DealType::Normal;
  Suit TrumpSuit = Suit::None;
  Strength TrumpStrength = 0;
  Card turnedUpCard;             // turned up or taken from the dealer, before the type has its say
  bool trumpShown = false;       // the trump is face up on the table
  PerCard<std::uint8_t> Deck{};  // 1: can still be drawn
  PerSeat<PerSlot<Card>> Hands{};
  PerSeat<PerSlot<bool>> Played{};
  PerSeat<int> Bids{};
  PerSeat<int> TricksWon{};
  bool playBegun = false;  // the bidding, and any auction's trump, is over
  int BidTotal = 0;
  Seat Bidder = Seat::Human;
  // The bidder's place after the mano: 0 the mano, then 3, 2 and 1, the last bidder.
  int bidOrder = 0;
  std::optional<Seat> auctionWinner{};
  PerSeat<Suit> PreferredTrump{};  // persists across deals and games
  bool handsRevealed = false;      // dealt face up: RevealHands takes effect from a new deal
  // A computer seat's card backs, back 1..CardsThisDeal; one random back goes per card.
  // Which one is drawn from the game's own random source, so it is the game's to keep.
  PerSeat<PerSlot<bool>> backShown{};
  // Every card played so far, by trick 1..CardsThisDeal and seat: open on the table as it
  // was played, so any seat may reason from it.
  PerSlot<PerSeat<Card>> cardsByTrick{};
  friend bool operator==(const DealState&, const DealState&) = default;
};

struct TrickState {
  Seat Turn = Seat::Human;
  Seat TrickLeader = Seat::Human;  // leads the trick until it is cleared; then the winner does
  int TricksPlayed = 0;
  int TurnPosition = 0;  // of the seat to play in the trick, 1..4; 5 once all have played
  PerSeat<bool> HasPlayed{};
  PerPosition<Card> TrickCards{};
  Suit LedSuit = Suit::None;
  std::optional<Seat> winner{};         // of the complete trick, while it lies on the table
  std::optional<Seat> lastTrickWinner;  // of the deal's last complete trick
  friend bool operator==(const TrickState&, const TrickState&) = default;
};

// The hidden gesture that deals every hand face up. Face up, no back is drawn away, so the
// gesture changes the draws and the game keeps it.
struct TableFlags {
  bool RevealArmed = true;
  bool RevealHands = false;
  friend bool operator==(const TableFlags&, const TableFlags&) = default;
};

struct GameState {
  Phase phase = Phase::NoGame;
  GameProgress game;
  Players players;
  DealState deal;
  TrickState trick;
  TableFlags table;

  // The seat whose answer the phase waits for; none when none does.
  std::optional<Seat> seatToAct() const {
    switch (phase) {
      case Phase::Bidding:
        return deal.Bidder;
      case Phase::NamingTrump:
        return deal.auctionWinner;
      case Phase::Playing:
        return trick.Turn;
      default:
        return std::nullopt;
    }
  }
  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace vantrel
