// Undo: the deal replayed from its start, less the inputs taken back. The state and the
// random source kept at the deal's start make the replay draw what was drawn.
#include "engine/game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vantrel {

void Game::keepDealStart() {
  if (!undoKept_) return;
  inputs_.clear();
  // Every input of a deal fits without growing: 1 deal, 4 bids, 1 trump, 40 cards, 10 clears.
  inputs_.reserve(64);
  dealStart_ = DealStart{state_, random_.snapshot(), inputLog_.size()};
}

void Game::forgetDeal() {
  dealStart_.reset();
  inputs_.clear();
  lastTrick_ = {};
}

std::optional<std::size_t> Game::undoPoint(Seat seat) const {
  if (!dealStart_ || !dealStart_->random) return std::nullopt;
  switch (state_.phase) {
    case Phase::Bidding:
    case Phase::NamingTrump:
    case Phase::Playing:
    case Phase::TrickComplete:
      break;
    default:
      return std::nullopt;  // a scored deal stays scored
  }
  for (std::size_t i = inputs_.size(); i-- > 0;) {
    const LoggedInput& input = inputs_[i];
    const bool bidOrCard =
        input.kind == LoggedInput::Kind::Bid || input.kind == LoggedInput::Kind::PlayCard;
    if (bidOrCard && input.seat == seat) return i;
  }
  return std::nullopt;
}

InputResult Game::apply(const LoggedInput& input) {
  switch (input.kind) {
    case LoggedInput::Kind::Advance:
      return advance();
    case LoggedInput::Kind::Bid:
      return bid(input.seat, input.value, input.suit);
    case LoggedInput::Kind::NameTrump:
      return nameTrump(input.seat, input.suit);
    case LoggedInput::Kind::PlayCard:
      return playCard(input.seat, input.value);
  }
  return InputResult::Ignored;
}

void Game::replay(const LoggedInput& input) {
  if (apply(input) != InputResult::Applied) {
    throw std::logic_error("an input of the deal did not replay");
  }
}

bool Game::undo(Seat seat) {
  if (applying_) throw std::logic_error("undo while an input was being applied");
  const std::optional<std::size_t> cut = undoPoint(seat);
  if (!cut) return false;
  const std::vector<LoggedInput> inputs(inputs_.begin(),
                                        inputs_.begin() + static_cast<std::ptrdiff_t>(*cut));
  const DealStart start = std::move(*dealStart_);
  // The table's flags are not the deal's: they stay as they are now.
  const TableFlags table = state_.table;
  state_ = start.state;
  random_.restore(*start.random);
  forgetDeal();
  inputLog_.resize(std::min(inputLog_.size(), start.inputLogSize));
  struct Quiet {
    GameListener*& listener;
    GameListener* kept;
    ~Quiet() { listener = kept; }
  } quiet{listener_, std::exchange(listener_, nullptr)};
  for (const LoggedInput& input : inputs) replay(input);
  state_.table = table;
  return true;
}

}  // namespace vantrel
