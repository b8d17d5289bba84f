#pragma once
// What the table says aloud of the game: one short line in Spanish for each event a
// player at the table would notice, the way a screen reader should hear it.
#include <QString>

#include "engine/game_events.h"
#include "engine/game_state.h"

namespace vantrel {

// The line for `event`, read against the state after it; empty when the event says
// nothing new to a listener (another seat asked to act, the trick cleared away).
QString announcementOf(const GameEvent& event, const GameState& state);

// "el Rey de Oros", "la Sota de Copas": a card as a sentence names it.
QString cardWithArticle(Card card);

// "Jugador 12, Susto 5, Gusto -3, Disgusto 0": the scores in the panel's order.
QString scoresInPanelOrder(const GameState& state);

}  // namespace vantrel
