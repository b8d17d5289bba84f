#pragma once
// Keeps the human's record (the statistics file): it hears the game, counts the human's
// deals and adds each game to the record when it ends, or when it is left unfinished.
// Nothing is written from inside a game's event: a finished game waits for `save`, which
// the table calls once the input that ended it has been applied.
#include <QObject>
#include <optional>

#include "engine/game_events.h"
#include "engine/game_state.h"
#include "platform/program_path.h"
#include "settings/player_record.h"

namespace vantrel {

class RecordKeeper final : public QObject {
  Q_OBJECT

 public:
  RecordKeeper(ProgramPath program, QObject* parent = nullptr);
  ~RecordKeeper() override;

  void onGameEvent(const GameEvent& event, const GameState& state);
  // Writes a game that has just ended, if any.
  void save();
  // The deals of a game that ends without its ranking (a new game, the table closing).
  void gameLeft();

 private:
  struct FinishedGame {
    GameTally tally;
    FinalResult result;
  };
  ProgramPath program_;
  GameTally tally_;                       // the human's deals of the running game
  std::optional<FinishedGame> finished_;  // ended, not yet written
};

}  // namespace vantrel
