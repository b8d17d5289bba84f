#pragma once
// The one record of the game and of the deal in progress. Field names follow the
// rules' own vocabulary so that each step of the flow reads like its description.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards.h"
#include "options.h"

namespace vantrel {

// Seats 1..4: 1 the human (bottom), 2 left, 3 top, 4 right. Play goes 4 after 1.
constexpr int kSeats = 4;
constexpr int kHumanSeat = 1;
constexpr int kMaxCardsPerPlayer = 10;
constexpr int nextSeat(int seat) {
  return seat == 1 ? 4 : seat - 1;
}

template <class T>
using PerSeat = std::array<T, kSeats + 1>;  // index 0 unused
template <class T>
using PerSlot = std::array<T, kMaxCardsPerPlayer + 1>;  // index 0 unused
template <class T>
using PerPosition = std::array<T, kSeats + 1>;  // trick positions 1..4, index 0 unused

// A score sheet holds at least this many lines: header, up to 99 deals, the totals.
constexpr int kMinScoreLines = 101;

// The deal schedule: two digits of cards and one DealType letter per deal.
struct Schedule {
  std::string mstrNumCart;
  std::string mstrTipJug;
  int mintManos = 0;

  int cardsOfDeal(int deal) const;  // deal counted from 1
  char typeOfDeal(int deal) const;
};

struct GameProgress {
  Schedule schedule;
  int mintPartida = 0;
  std::string mstrCamino;  // program folder, ends in '/'
  int mintMaximo = 0;
  int mintMinimo = 0;
  bool mbolFinito = false;
  bool mbolVerPuntos = false;
  int CurrentDeal = 0;
  int Mano = 0;
  std::vector<std::string> ScoreLines = std::vector<std::string>(kMinScoreLines);
  OptionValues gstrOpciones{"S", "N", "N", "N"};
};

// What the table's labels show of the players; the labels only display it.
struct Players {
  PerSeat<std::string> names;  // lblJugador captions
  PerSeat<int> scores{};       // lblPuntos
  bool shown = false;          // lblJugador visible: a game has been set up
};

struct DealState {
  int CardsThisDeal = 0;
  char DealTypeThisDeal = 0;
  Suit TrumpSuit = Suit::None;
  Strength TrumpStrength = 0;
  std::array<std::uint8_t, kDeckSize + 1> Deck{};  // 1: can still be drawn
  PerSeat<PerSlot<Card>> Hands{};
  PerSeat<PerSlot<bool>> Played{};
  PerSlot<int> HumanCardImage{};
  PerSeat<int> Bids{};
  PerSeat<int> TricksWon{};
  int BidTotal = 0;
  int Bidder = 0;
  int TurnPosition = 0;
  PerSeat<Suit> PreferredTrump{};  // persists across deals and games
};

struct TrickState {
  int Turn = 0;
  int TrickLeader = 0;
  int TricksPlayed = 0;
  PerSeat<bool> HasPlayed{};
  PerPosition<Card> TrickCards{};
  Suit LedSuit = Suit::None;
  Strength LedStrength = 0;
  bool AwaitingHumanCard = false;
  bool CandidateWins = false;
  bool CandidateLegal = false;
  int ChosenSlot = -1;
};

struct HandAnalysis {
  PerSeat<int> TrumpCount{};
  PerSeat<int> LedSuitCount{};
  PerSeat<int> OtherSuitCount{};
  PerSeat<PerSlot<Strength>> TrumpStrengths{};
  PerSeat<PerSlot<Strength>> LedSuitStrengths{};
};

struct BidEstimate {
  int SureTricks = 0;
  int HalfTricks = 0;
  int ThirdTricks = 0;
};

struct DrawResult {
  int DrawnCard = 0;
  Suit DrawnSuit = Suit::None;
  Strength DrawnStrength = 0;
};

struct TableFlags {
  bool RevealArmed = true;
  bool RevealHands = false;
};

struct GameState {
  GameProgress game;
  Players players;
  DealState deal;
  TrickState trick;
  HandAnalysis analysis;
  BidEstimate estimate;
  DrawResult drawn;
  TableFlags table;

  bool option(Option o) const { return isOn(game.gstrOpciones, o); }
};

}  // namespace vantrel
