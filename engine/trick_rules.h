#pragma once
// The rules of a trick shared by the human's clicks, the computers' card choice and
// their bidding. Legality never changes the hand analysis, so asking twice gives the
// same answer.
#include "game_state.h"

namespace vantrel {

// Fills the analysis of `seat` from its unplayed cards against LedSuit and TrumpSuit.
void AnalyseHand(GameState& state, int seat);

// Writes `card` into TrickCards at TurnPosition (it stays written) and tells whether it
// would then be the winning card; also sets CandidateWins.
bool WouldWinTrick(GameState& state, Card card);

// May slot `slot` of Turn's hand be played at TurnPosition? Reads the analysis made at the
// start of the turn; also sets CandidateLegal.
bool IsLegalPlay(GameState& state, int slot);

// The winning position 1..4 of a complete trick, by the same rule as WouldWinTrick.
int WinningPosition(const PerPosition<Card>& trick, Suit trumpSuit);

}  // namespace vantrel
