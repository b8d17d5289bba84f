/*
 * Fakes for the deal-flow engine: FakeTable implements TableView by copying each argument into a
 * public field, returning preset answers to the modal questions and appending each call's name to
 * log. ScriptedRandom supplies queued uniform draws before falling back to a seeded generator.
 * CountingPause replaces waiting with a counter. ScriptedPlayer bids and plays either by a
 * callback or by a fixed default rule. Tests set the answer fields and hooks first, drive the
 * engine, then inspect the fields and the log.
 */
#pragma once
// A table that remembers what the engine showed, answers its questions from a script
// and keeps a log of every call, for tests of the deal flow.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/pause.h"
#include "engine/random_source.h"
#include "engine/seat_player.h"
#include "engine/table_view.h"
#include "engine/trick_rules.h"
#include "platform/random.h"

namespace vantrel::testing {

class FakeTable final : public TableView {
 public:
  struct Picture {
    Twips at;
    bool visible = false;
  };
  struct BidButtons {
    int count = 0;
    int firstLeft = 0;
    std::optional<int> disabled;
    bool visible = false;
  };

  // Answers to the modal questions.
  bool confirmAnswer = true;
  GameSetup setupAnswer;
  Suit trumpAnswer = Suit::Espadas;
  // Called from inside the modal calls and processEvents, as the window would run events.
  std::function<void()> onProcessEvents;
  std::function<void()> onMessage;

  // What the table shows.
  PerSeat<std::string> names;
  // Each seat number is cast to an index with no check, so seat n fills element n; a value stays
  // nullopt until the engine sets it.
  PerSeat<std::optional<int>> scores, bids, tricks;
  std::optional<int> trickWinner;
  std::string dealCards, dealType, dealMano;
  // Hiding an index that was never placed adds an entry through map operator[], with a default
  // position and visible false.
  std::map<int, Picture> cards;  // by image index
  // Element 0 is a default Picture that removeCardBacks keeps by resizing to 1, so added backs
  // start at index 1. After two addCardBack calls the size is 3 and the new backs are 1 and 2;
  // hideCardBack(3) would then throw std::out_of_range from at().
  std::vector<Picture> backs{Picture{}};
  std::optional<int> trumpPicture;
  bool trumpVisible = false;
  bool revealSign = false;
  std::string messageLine;
  bool messageVisible = false;
  BidButtons bidButtons;
  std::string continueCaption;
  bool continueVisible = false;
  std::vector<int> playedGrid;
  // Records are kept in call order and appended before onMessage runs, so the hook already sees
  // the newest text.
  std::vector<std::pair<std::string, MessageIcon>> messages;
  int scoreSheets = 0;
  // Entries are bare call names, except card and back calls, which append the index, and
  // showMessage, which appends the text, e.g. "placeCard 7" or "hideCardBack 2".
  std::vector<std::string> log;

  void setPlayerName(int seat, const std::string& name) override {
    names[at(seat)] = name;
    note("setPlayerName");
  }
  void showPlayers() override { note("showPlayers"); }
  void setScore(int seat, int score) override {
    scores[at(seat)] = score;
    note("setScore");
  }
  void setBid(int seat, std::optional<int> bid) override {
    bids[at(seat)] = bid;
    note("setBid");
  }
  void setTricks(int seat, std::optional<int> t) override {
    tricks[at(seat)] = t;
    note("setTricks");
  }
  void setTrickWinner(std::optional<int> seat) override {
    trickWinner = seat;
    note("setTrickWinner");
  }
  void setDealInfo(const std::string& c, const std::string& t, const std::string& m) override {
    dealCards = c;
    dealType = t;
    dealMano = m;
    note("setDealInfo");
  }
  void placeCard(int imageIndex, Twips where) override {
    cards[imageIndex] = Picture{where, true};
    note("placeCard " + std::to_string(imageIndex));
  }
  void hideCard(int imageIndex) override {
    cards[imageIndex].visible = false;
    note("hideCard " + std::to_string(imageIndex));
  }
  void hideAllCards() override {
    for (auto& [index, picture] : cards) picture.visible = false;
    note("hideAllCards");
  }
  void addCardBack(Twips where, bool visible) override {
    backs.push_back(Picture{where, visible});
    note("addCardBack");
  }
  void hideCardBack(int index) override {
    backs.at(static_cast<std::size_t>(index)).visible = false;
    note("hideCardBack " + std::to_string(index));
  }
  void removeCardBacks() override {
    backs.resize(1);
    note("removeCardBacks");
  }
  void setTrumpPicture(int imageIndex) override {
    trumpPicture = imageIndex;
    note("setTrumpPicture");
  }
  void setTrumpVisible(bool visible) override {
    trumpVisible = visible;
    note("setTrumpVisible");
  }
  void showRevealSign() override {
    revealSign = true;
    note("showRevealSign");
  }
  void showMessage(const std::string& text) override {
    messageLine = text;
    messageVisible = true;
    note("showMessage " + text);
  }
  void hideMessage() override {
    messageVisible = false;
    note("hideMessage");
  }
  void showBidButtons(int count, int firstLeft, std::optional<int> disabled) override {
    bidButtons = BidButtons{count, firstLeft, disabled, true};
    note("showBidButtons");
  }
  void hideBidButtons() override {
    bidButtons.visible = false;
    note("hideBidButtons");
  }
  void setContinueCaption(const std::string& caption) override {
    continueCaption = caption;
    note("setContinueCaption");
  }
  void showContinue() override {
    continueVisible = true;
    note("showContinue");
  }
  void hideContinue() override {
    continueVisible = false;
    note("hideContinue");
  }
  void hideFocusBox() override { note("hideFocusBox"); }
  void resetPlayedGrid() override {
    playedGrid.clear();
    note("resetPlayedGrid");
  }
  void markPlayed(int imageIndex) override {
    playedGrid.push_back(imageIndex);
    note("markPlayed");
  }
  bool confirmNewGame() override {
    note("confirmNewGame");
    return confirmAnswer;
  }
  GameSetup runSetupDialog() override {
    note("runSetupDialog");
    return setupAnswer;
  }
  Suit askTrumpSuit() override {
    note("askTrumpSuit");
    return trumpAnswer;
  }
  void message(const std::string& text, MessageIcon icon) override {
    messages.emplace_back(text, icon);
    note("message");
    run(onMessage);
  }
  void showScoreSheet(const GameState&) override {
    ++scoreSheets;
    note("showScoreSheet");
  }
  void processEvents() override {
    note("processEvents");
    run(onProcessEvents);
  }

  // Uses find rather than operator[], so asking about an unplaced index returns false without
  // adding an entry.
  bool visible(int imageIndex) const {
    const auto it = cards.find(imageIndex);
    return it != cards.end() && it->second.visible;
  }

 private:
  static std::size_t at(int seat) { return static_cast<std::size_t>(seat); }
  // A copy, so that a hook may clear itself while it runs.
  static void run(const std::function<void()>& hook) {
    // An empty std::function tests false, so an unset hook is skipped.
    if (auto copy = hook) copy();
  }
  void note(std::string entry) { log.push_back(std::move(entry)); }
};

// Uniform numbers from a script first, then from a seeded generator.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  std::deque<double> script;
  // The script is consumed from the front; once it is empty, every later draw comes from
  // fallback_, so a short script still leaves the run deterministic.
  double uniform() override {
    if (script.empty()) return fallback_.uniform();
    const double r = script.front();
    script.pop_front();
    return r;
  }
  // The draw value that DrawCard maps to card number n.
  static double forCard(int n) { return (n - 0.5) / 40.0; }
  // Appends after whatever is already queued, so the cards come out in the listed order after
  // earlier scripted draws.
  void deal(std::initializer_list<int> cardNumbers) {
    for (const int n : cardNumbers) script.push_back(forCard(n));
  }

 private:
  SeededRandom fallback_;
};

// Counts the trick pauses instead of waiting.
class CountingPause final : public Pause {
 public:
  int waits = 0;
  // The duration is ignored; only the number of calls is kept.
  void wait(double) override { ++waits; }
};

// A seat that bids and plays from a script. Unscripted, it bids 0 (1 when 0 would break
// the last bidder's rule) and plays its first legal card.
class ScriptedPlayer final : public SeatPlayer {
 public:
  // When set, its value is returned as the bid and the default rule below is skipped.
  std::function<int(const GameState&)> bidFor;
  Suit trump = Suit::Copas;
  // Borrowed and not owned; when null, plays are not recorded.
  std::vector<std::pair<int, Card>>* plays = nullptr;  // (seat, card) in order of play
  int bidsMade = 0;
  int cardsChosen = 0;

  int bid(GameState& state) override {
    ++bidsMade;
    if (bidFor) return bidFor(state);
    const auto& d = state.deal;
    if (d.DealTypeThisDeal == 'U') return 0;
    // Bids 1 only when TurnPosition is 1 and BidTotal already equals CardsThisDeal; for example,
    // with 3 cards and a total of 3 it bids 1, otherwise 0.
    return d.TurnPosition == 1 && d.BidTotal == d.CardsThisDeal ? 1 : 0;
  }
  int chooseCard(GameState& state) override {
    ++cardsChosen;
    const int seat = state.trick.Turn;
    // Slots run from 1 to CardsThisDeal; already played or illegal slots are skipped. The card is
    // recorded before the slot is returned, and 0 is returned when no slot qualifies.
    for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
      const auto s = static_cast<std::size_t>(slot);
      if (state.deal.Played[static_cast<std::size_t>(seat)][s] || !IsLegalPlay(state, slot))
        continue;
      if (plays) plays->emplace_back(seat, state.deal.Hands[static_cast<std::size_t>(seat)][s]);
      return slot;
    }
    return 0;
  }
  Suit nameTrump(GameState& state, int seat) override {
    // Writes the suit into the state's PreferredTrump for this seat as well as returning it, so
    // the state keeps the choice.
    state.deal.PreferredTrump[static_cast<std::size_t>(seat)] = trump;
    return trump;
  }
};

}  // namespace vantrel::testing
