#pragma once
// The JSON Lines transcript: one object per game start, scored deal and game end,
// appended to a text that the caller writes out. A deal's line holds the two score-sheet
// lines that deal writes; the end's line holds the whole sheet. So a line's length does
// not grow with the deals before it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/game.h"
#include "headless/deal_record.h"

namespace vantrel::sim {

// The bytes of a transcript, grown without being cleared first: the writer fills every
// byte it keeps.
class TranscriptText {
 public:
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  // Where to write at most `most` bytes; setEnd() takes the end of what was written.
  char* room(std::size_t most);
  void setEnd(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class TranscriptWriter {
 public:
  explicit TranscriptWriter(TranscriptText& out) : out_(out) {}

  // `seed` is the game's own, which --replay takes.
  void game(std::uint64_t game, std::uint64_t seed, const GameSetup& setup, Seat firstDealer);
  // After the deal is scored; `dealer` is the mano before the deal, `before` the totals.
  void deal(std::uint64_t game, const GameState& state, const headless::DealRecord& record,
            Seat dealer, const PerSeat<int>& before);
  // After the last deal: the totals, the ranking and the whole score sheet.
  void end(std::uint64_t game, const GameState& state, const std::string& ranking);

 private:
  TranscriptText& out_;
};

}  // namespace vantrel::sim
