#include "engine/game.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/deck.h"
#include "engine/hand.h"
#include "engine/scoring.h"
#include "engine/trick_rules.h"

namespace vantrel {

namespace {

// A uniform draw of 1..count from r in [0, 1).
int drawOneTo(RandomSource& random, int count) {
  // Never negative, so truncation is the floor.
  const int n = static_cast<int>(random.uniform() * count) + 1;
  return std::clamp(n, 1, count);
}

// The deck must hold every deal: ten each only with the twos, nine each without.
void checkSchedule(const Schedule& schedule, bool withTwos) {
  const int deals = schedule.mintManos;
  if (deals < 1) throw std::invalid_argument("the schedule has no deal");
  if (schedule.mstrTipJug.size() < static_cast<std::size_t>(deals) ||
      schedule.mstrNumCart.size() < 2 * static_cast<std::size_t>(deals)) {
    throw std::invalid_argument("the schedule is shorter than its number of deals");
  }
  const int most = withTwos ? kMaxCardsPerPlayer : kMaxCardsPerPlayer - 1;
  for (int d = 1; d <= deals; ++d) {
    const int cards = schedule.cardsOfDeal(d);
    if (cards < 1 || cards > most) {
      throw std::invalid_argument("deal " + std::to_string(d) + " cannot be dealt from the deck");
    }
  }
}

}  // namespace

std::string nextDealCaption(const GameState& state) {
  const auto& schedule = state.game.schedule;
  const int deal = state.game.CurrentDeal + 1;
  const DealType type = schedule.typeOfDeal(deal);
  std::string word(dealTypeWord(type));
  if (word.empty()) word = std::string(1, letterOf(type));
  return "Siguiente ronda: " + std::to_string(schedule.cardsOfDeal(deal)) + " carta(s). " + word +
         ".";
}

class Game::Applying {
 public:
  explicit Applying(bool& flag) : flag_(flag) {
    if (flag_) throw std::logic_error("an input arrived while another was being applied");
    flag_ = true;
  }
  ~Applying() { flag_ = false; }
  Applying(const Applying&) = delete;
  Applying& operator=(const Applying&) = delete;

 private:
  bool& flag_;
};

void Game::tell(GameEventKind kind, int seat, int value, Card card) {
  if (listener_) listener_->onGameEvent(GameEvent{kind, seat, value, card});
}

// ---- New game ----

void Game::beginGame(const GameSetup& setup) {
  const Applying applying(applying_);
  checkSchedule(setup.schedule, setup.options.usarDoses);
  state_.table.RevealArmed = false;
  for (int seat = 1; seat <= kSeats; ++seat) state_.players.names[seat] = setup.names[seat];
  auto& game = state_.game;
  game.options = setup.options;
  game.schedule = setup.schedule;

  // The header, one line per deal and the final totals.
  scoreSheetText_ = keepScoreSheetText_;
  if (scoreSheetText_) {
    game.ScoreLines.assign(
        static_cast<std::size_t>(std::max(kMinScoreLines, game.schedule.mintManos + 2)), {});
  } else {
    game.ScoreLines.clear();
  }
  game.DealPoints.clear();
  game.DealPoints.reserve(static_cast<std::size_t>(game.schedule.mintManos));
  // The abandoned deal's cards may stay where they lie; its backs go.
  state_.deal.BackShown = {};
  forgetDeal();
  backsShown_ = {};
  ResetGame();
  tell(GameEventKind::GameBegun);
  AnnounceNextDeal();
}

void Game::ResetGame() {
  auto& game = state_.game;
  game.CurrentDeal = 0;
  game.Mano = drawOneTo(random_, kSeats);
  state_.players.scores = {};
  state_.players.shown = true;
  if (!scoreSheetText_) return;
  std::fill(game.ScoreLines.begin(), game.ScoreLines.end(), std::string{});
  game.ScoreLines[0] = headerLine(state_.players.names);
}

void Game::AnnounceNextDeal() {
  state_.phase = Phase::WaitingForDeal;
  tell(GameEventKind::DealAnnounced);
}

void Game::abandon() {
  const Applying applying(applying_);
  state_.phase = Phase::NoGame;
  forgetDeal();
}

// ---- The inputs ----

InputResult Game::advance() {
  const Applying applying(applying_);
  switch (state_.phase) {
    case Phase::WaitingForDeal:
      if (state_.game.CurrentDeal >= state_.game.schedule.mintManos) return InputResult::Ignored;
      keepDealStart();
      record({LoggedInput::Kind::Advance});
      StartDeal();
      return InputResult::Applied;
    case Phase::TrickComplete:
      record({LoggedInput::Kind::Advance});
      ClearTrick();
      return InputResult::Applied;
    case Phase::DealScored:
      finishDeal();
      return InputResult::Applied;
    default:
      return InputResult::Ignored;
  }
}

InputResult Game::bid(int seat, int bid, Suit preferredTrump) {
  const Applying applying(applying_);
  auto& deal = state_.deal;
  if (state_.phase != Phase::Bidding || seat != deal.Bidder) return InputResult::Ignored;
  if (!legalBids(state_).allows(bid)) return InputResult::Ignored;
  if (preferredTrump != Suit::None) deal.PreferredTrump[seat] = preferredTrump;
  record({LoggedInput::Kind::Bid, seat, bid, preferredTrump});
  deal.Bids[seat] = bid;
  deal.BidTotal += bid;
  tell(GameEventKind::BidMade, seat, bid);
  nextBidder();
  return InputResult::Applied;
}

InputResult Game::nameTrump(int seat, Suit suit) {
  const Applying applying(applying_);
  auto& deal = state_.deal;
  if (state_.phase != Phase::NamingTrump || seat != deal.AuctionWinner || suit == Suit::None) {
    return InputResult::Ignored;
  }
  record({LoggedInput::Kind::NameTrump, seat, 0, suit});
  deal.PreferredTrump[seat] = suit;
  deal.TrumpSuit = suit;
  deal.TrumpStrength = kAsStrength;
  deal.TrumpShown = true;
  tell(GameEventKind::TrumpNamed, seat, 0, Card{suit, kAsStrength});
  startPlay();
  return InputResult::Applied;
}

InputResult Game::playCard(int seat, int slot) {
  const Applying applying(applying_);
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  if (state_.phase != Phase::Playing || seat != trick.Turn || slot < 1 ||
      slot > deal.CardsThisDeal || deal.Played[seat][slot]) {
    return InputResult::Ignored;
  }
  if ((turnSlots_.legal & slotBit(slot)) == 0) {
    tell(GameEventKind::CardRefused, seat, slot);
    return InputResult::Refused;
  }
  record({LoggedInput::Kind::PlayCard, seat, slot});
  const Card card = deal.Hands[seat][slot];
  trick.TrickCards[trick.TurnPosition] = card;
  deal.Played[seat][slot] = true;
  suitSlots_[seat][toInt(card.suit)] &= static_cast<SlotMask>(~slotBit(slot));
  if (trick.TurnPosition == 1) trick.LedSuit = card.suit;
  if (WouldWinTrick(turnTrick_, card)) winningPosition_ = trick.TurnPosition;
  if (!state_.table.RevealHands) hideOneBack(seat);
  // The human's card takes the last trick's winner out of red.
  if (seat == kHumanSeat) trick.Highlighted.reset();
  trick.HasPlayed[seat] = true;
  ++cardsOnTable_;
  trick.Turn = trick.TrickLeader;
  tell(GameEventKind::CardPlayed, seat, slot, card);
  nextTurn();
  return InputResult::Applied;
}

// ---- The deal ----

void Game::StartDeal() {
  auto& game = state_.game;
  auto& deal = state_.deal;
  auto& trick = state_.trick;

  const bool withTwos = game.options.usarDoses;
  RefillDeck(deal, withTwos);

  const int d = ++game.CurrentDeal;
  deal.CardsThisDeal = game.schedule.cardsOfDeal(d);
  deal.DealTypeThisDeal = game.schedule.typeOfDeal(d);
  const int m = deal.CardsThisDeal;
  const DealType type = deal.DealTypeThisDeal;
  if (d == 1 && scoreSheetText_) writeDealLabels();

  for (int seat = 1; seat <= kSeats; ++seat) {
    deal.Bids[seat] = -1;
    deal.TricksWon[seat] = 0;
    deal.Hands[seat] = {};
    deal.Played[seat] = {};
    for (int slot = 1; slot <= m; ++slot) {
      const Card card = DrawCard(deal, random_);
      deal.Hands[seat][slot] = card;
      if (seat == kHumanSeat) deal.HumanCardImage[slot] = CardImageIndex(card);
    }
  }

  // The trump card: drawn while cards remain, else the dealer's (still Mano's) last card.
  const Card trumpCard =
      (withTwos && m == 9) || m < 9 ? DrawCard(deal, random_) : deal.Hands[game.Mano][m];
  deal.TurnedUpCard = trumpCard;
  deal.TrumpSuit = trumpCard.suit;
  deal.TrumpStrength = trumpCard.strength;
  if (type == DealType::Oros) {
    deal.TrumpSuit = Suit::Oros;
    deal.TrumpStrength = kAsStrength;
  }
  const bool noTrumpYet = type == DealType::Libre || type == DealType::Subastada;
  if (noTrumpYet) {
    deal.TrumpSuit = Suit::None;
    deal.TrumpStrength = 0;
  }
  deal.TrumpShown = !noTrumpYet && type != DealType::Ciega;

  for (int seat = 1; seat <= kSeats; ++seat) {
    sortSeatHand(deal, seat);
    suitSlots_[seat] = {};
    for (int slot = 1; slot <= m; ++slot) {
      suitSlots_[seat][toInt(deal.Hands[seat][slot].suit)] |= slotBit(slot);
    }
  }
  deal.TricksShown = false;
  trick.Highlighted.reset();

  game.Mano = nextSeat(game.Mano);
  trick.TrickLeader = game.Mano;
  trick.TricksPlayed = 0;
  deal.BidTotal = 0;
  // An abandoned deal may have left a trick open.
  trick.HasPlayed = {};
  cardsOnTable_ = 0;
  trick.TrickCards = {};
  trick.LedSuit = Suit::None;
  trick.Winner = 0;
  deal.HandsRevealed = state_.table.RevealHands;
  deal.BackShown = {};
  backsShown_ = {};
  for (int seat = 2; seat <= kSeats; ++seat) {
    for (int back = 1; back <= m; ++back) deal.BackShown[seat][back] = !state_.table.RevealHands;
    backsShown_[seat] = state_.table.RevealHands ? 0 : m;
  }
  lastTrick_ = {};
  tell(GameEventKind::Dealt);
  nextBidder();
}

void Game::writeDealLabels() {
  auto& game = state_.game;
  for (int d = 1; d <= game.schedule.mintManos; ++d) {
    game.ScoreLines[d] = dealLabel(game.schedule.cardsOfDeal(d), game.schedule.typeOfDeal(d));
  }
  game.ScoreLines[1] = firstDealLine(game.ScoreLines[1]);
}

// ---- Bidding ----

// Bids come strictly in order from the mano: the next bidder is the first without a bid.
void Game::nextBidder() {
  auto& deal = state_.deal;
  const int mano = state_.game.Mano;
  int bidder = mano;
  for (int i = 0; i < kSeats; ++i, bidder = nextSeat(bidder)) {
    if (deal.Bids[bidder] != -1) continue;
    deal.Bidder = bidder;
    deal.BidOrder = ((bidder - mano) % kSeats + kSeats) % kSeats;
    state_.phase = Phase::Bidding;
    tell(GameEventKind::BidRequested, bidder);
    return;
  }
  endBidding();
}

void Game::endBidding() {
  auto& deal = state_.deal;
  if (deal.DealTypeThisDeal != DealType::Subastada) {
    startPlay();
    return;
  }
  // Ties go to the seat that bid first.
  const int mano = state_.game.Mano;
  int winner = mano;
  int seat = mano;
  for (int i = 1; i < kSeats; ++i) {
    seat = nextSeat(seat);
    if (deal.Bids[seat] > deal.Bids[winner]) winner = seat;
  }
  deal.AuctionWinner = winner;
  state_.phase = Phase::NamingTrump;
  tell(GameEventKind::TrumpRequested, winner);
}

void Game::startPlay() {
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  trick.HasPlayed = {};
  cardsOnTable_ = 0;
  trick.Turn = state_.game.Mano;
  trick.TrickCards = {};
  deal.TricksShown = true;
  trick.Highlighted.reset();
  if (deal.DealTypeThisDeal == DealType::Ciega) deal.TrumpShown = true;
  nextTurn();
}

// ---- Trick play ----

// The turn goes from the trick's leader to the first seat that has not played. Seats play
// in turn from the leader, so the seats that have played are the first cardsOnTable_ of
// them: the turn is that many seats on.
void Game::nextTurn() {
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  trick.TurnPosition = cardsOnTable_ + 1;
  trick.Turn = (trick.Turn - 1 - cardsOnTable_ % kSeats + kSeats) % kSeats + 1;
  if (trick.TurnPosition == 5) {
    ResolveTrick();
    return;
  }
  // trickViewOf, with the winning card followed card by card.
  const Card winning = trick.TurnPosition > 1 ? trick.TrickCards[winningPosition_] : Card{};
  turnTrick_ = TrickView{winning, trick.TurnPosition, trick.LedSuit, deal.TrumpSuit,
                         state_.game.options.falloTriunfo};
  turnSlots_ = handSlots(suitSlots_[trick.Turn], deal.Hands[trick.Turn], turnTrick_);
  state_.phase = Phase::Playing;
  tell(GameEventKind::CardRequested, trick.Turn);
}

// A computer's hand shrinks by a random back, not the one at the card's slot.
void Game::hideOneBack(int seat) {
  if (seat == kHumanSeat) return;
  auto& backs = state_.deal.BackShown[seat];
  const int m = state_.deal.CardsThisDeal;
  if (backsShown_[seat] == 0) return;
  int back = 0;
  do {
    back = drawOneTo(random_, m);
  } while (!backs[back]);
  backs[back] = false;
  --backsShown_[seat];
}

void Game::ResolveTrick() {
  auto& trick = state_.trick;
  const int position = WinningPosition(trick.TrickCards, state_.deal.TrumpSuit);
  int winner = trick.TrickLeader - (position - 1);
  if (winner < 1) winner += kSeats;
  ++state_.deal.TricksWon[winner];
  trick.Winner = winner;
  trick.Highlighted = winner;
  lastTrick_ = {trick.TrickLeader, trick.TrickCards, winner};
  state_.phase = Phase::TrickComplete;
  tell(GameEventKind::TrickWon, winner);
}

void Game::ClearTrick() {
  auto& trick = state_.trick;
  trick.TrickLeader = trick.Winner;
  trick.Turn = trick.Winner;
  trick.Winner = 0;
  trick.TrickCards = {};
  trick.HasPlayed = {};
  cardsOnTable_ = 0;
  trick.LedSuit = Suit::None;
  tell(GameEventKind::TrickCleared);
  if (++trick.TricksPlayed < state_.deal.CardsThisDeal) {
    nextTurn();
  } else {
    ScoreDeal();
  }
}

// ---- Scoring and the end ----

void Game::ScoreDeal() {
  auto& game = state_.game;
  const auto& deal = state_.deal;
  PerSeat<int> points{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    points[seat] = dealPoints(deal.Bids[seat], deal.TricksWon[seat], deal.TrumpSuit, game.options);
    state_.players.scores[seat] += points[seat];
  }
  game.DealPoints.push_back(points);
  if (scoreSheetText_) writeScoreLines(points);
  state_.deal.BackShown = {};
  backsShown_ = {};
  state_.phase = Phase::DealScored;
  tell(GameEventKind::DealScored);
}

void Game::writeScoreLines(const PerSeat<int>& points) {
  auto& game = state_.game;
  const auto d = static_cast<std::size_t>(game.CurrentDeal);
  if (game.ScoreLines.size() < d + 2) game.ScoreLines.resize(d + 2);
  const std::string nextLabel = game.CurrentDeal == game.schedule.mintManos
                                    ? std::string(kLabelWidth, ' ')
                                    : game.ScoreLines[d + 1].substr(0, kLabelWidth);
  // The sheet's totals are the scores: both start at 0 and add the same points.
  PerSeat<int> before{};
  for (int seat = 1; seat <= kSeats; ++seat)
    before[seat] = state_.players.scores[seat] - points[seat];
  ScoredLines lines = scoreDealLines(game.ScoreLines[d], nextLabel, before, points);
  game.ScoreLines[d] = std::move(lines.entryLine);
  game.ScoreLines[d + 1] = std::move(lines.totalsLine);
}

void Game::finishDeal() {
  auto& game = state_.game;
  if (game.CurrentDeal < game.schedule.mintManos) {
    AnnounceNextDeal();
    return;
  }
  state_.deal.TrumpShown = false;
  state_.phase = Phase::GameOver;
  tell(GameEventKind::GameOver);
}

// ---- Undo ----

void Game::keepDealStart() {
  if (!undoKept_) return;
  inputs_.clear();
  // Every input of a deal fits without growing: 1 deal, 4 bids, 1 trump, 40 cards, 10 clears.
  inputs_.reserve(64);
  dealStart_ = DealStart{state_, random_.snapshot()};
}

void Game::forgetDeal() {
  dealStart_.reset();
  inputs_.clear();
  lastTrick_ = {};
}

std::optional<std::size_t> Game::undoPoint(int seat) const {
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

void Game::replay(const LoggedInput& input) {
  InputResult result = InputResult::Ignored;
  switch (input.kind) {
    case LoggedInput::Kind::Advance:
      result = advance();
      break;
    case LoggedInput::Kind::Bid:
      result = bid(input.seat, input.value, input.suit);
      break;
    case LoggedInput::Kind::NameTrump:
      result = nameTrump(input.seat, input.suit);
      break;
    case LoggedInput::Kind::PlayCard:
      result = playCard(input.seat, input.value);
      break;
  }
  if (result != InputResult::Applied) throw std::logic_error("an input of the deal did not replay");
}

bool Game::undo(int seat) {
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
  struct Quiet {
    GameListener*& listener;
    GameListener* kept;
    ~Quiet() { listener = kept; }
  } quiet{listener_, std::exchange(listener_, nullptr)};
  for (const LoggedInput& input : inputs) replay(input);
  state_.table = table;
  return true;
}

// ---- The table's gesture ----

void Game::gameMenuOpened() {
  state_.table.RevealArmed = false;
}

void Game::revealGesture() {
  if (!state_.table.RevealArmed || state_.table.RevealHands) return;
  state_.table.RevealHands = true;
}

}  // namespace vantrel
