#pragma once
// What the game tells whoever shows it. Each event follows the change it names; the
// state already holds the new position, so a listener may as well redraw from it.
#include <cstdint>
#include <optional>

#include "engine/cards.h"
#include "engine/seat.h"

namespace vantrel {

enum class GameEventKind : std::uint8_t {
  GameBegun,       // names, zero scores, the header of the score sheet
  DealAnnounced,   // the next deal waits for the continue button
  Dealt,           // hands, trump card and mano of a new deal
  BidRequested,    // seat
  BidMade,         // seat, value = the bid
  TrumpRequested,  // seat: the auction's winner names the trump
  TrumpNamed,      // seat, card = the As of the suit named
  CardRequested,   // seat
  CardPlayed,      // seat, value = slot, card
  CardRefused,     // seat, value = slot: "No es una carta válida."
  TrickWon,        // seat
  TrickCleared,
  DealScored,
  GameOver,
};

struct GameEvent {
  GameEventKind kind;
  std::optional<Seat> seat{};
  int value = 0;
  Card card{};
};

class GameListener {
 public:
  virtual ~GameListener() = default;
  virtual void onGameEvent(const GameEvent& event) = 0;
};

}  // namespace vantrel
