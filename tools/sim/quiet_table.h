#pragma once
// A table that shows nothing and answers every question at once, for running the
// engine without a window: the simulator and the benchmarks.
#include "engine/pause.h"
#include "engine/table_view.h"

namespace vantrel {

class QuietTable : public TableView {
 public:
  void setPlayerName(int, const std::string&) override {}
  void showPlayers() override {}
  void setScore(int, int) override {}
  void setBid(int, std::optional<int>) override {}
  void setTricks(int, std::optional<int>) override {}
  void setTrickWinner(std::optional<int>) override {}
  void setDealInfo(const std::string&, const std::string&, const std::string&) override {}

  void placeCard(int, Twips) override {}
  void hideCard(int) override {}
  void hideAllCards() override {}
  void addCardBack(Twips, bool) override {}
  void hideCardBack(int) override {}
  void removeCardBacks() override {}
  void setTrumpPicture(int) override {}
  void setTrumpVisible(bool) override {}
  void showRevealSign() override {}

  void showMessage(const std::string&) override {}
  void hideMessage() override {}
  void showBidButtons(int, int, std::optional<int>) override {}
  void hideBidButtons() override {}
  void setContinueCaption(const std::string&) override {}
  void showContinue() override {}
  void hideContinue() override {}
  void hideFocusBox() override {}

  void resetPlayedGrid() override {}
  void markPlayed(int) override {}

  // Every seat is a computer, so the engine never asks these; the answers keep a stray
  // call harmless.
  bool confirmNewGame() override { return true; }
  GameSetup runSetupDialog() override { return {}; }
  Suit askTrumpSuit() override { return Suit::None; }
  void message(const std::string&, MessageIcon) override {}
  void showScoreSheet(const GameState&) override {}

  void processEvents() override {}
};

}  // namespace vantrel
