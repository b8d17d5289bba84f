#include "engine/game.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scoring.h"
#include "engine/trick_rules.h"

namespace vantrel {

namespace {

// A uniform draw of 1..count from r in [0, 1).
int drawOneTo(RandomSource& random, int count) {
  // Never negative, so truncation is the floor.
  const int n = static_cast<int>(random.draw() * count) + 1;
  return std::clamp(n, 1, count);
}

// Draws looked at together when a back is hidden: fewer miss together more often, which
// no branch foresees; more cost more work when the first hits, which it mostly does.
constexpr std::size_t kLookAhead = 4;

// A card's place in a sorted hand: the suits in order, each from its strongest card down,
// 16 places a suit. A hand is then one 64-bit set of places, sorted by reading it in order.
constexpr int kPlacesPerSuit = 16;
constexpr int placeOf(Card c) {
  return (toInt(c.suit) - 1) * kPlacesPerSuit + (kPlacesPerSuit - 1 - c.strength);
}
struct Placed {
  Card card;
};
// By card number 1..40, the card's place; by place, the card.
struct PlaceTables {
  std::array<std::uint8_t, kDeckSize + 1> placeOfNumber{};
  std::array<Placed, 4 * kPlacesPerSuit> atPlace{};
};
const PlaceTables kPlaces = [] {
  PlaceTables t;
  for (int n = 1; n <= kDeckSize; ++n) {
    const Card card = cardFromNumber(n);
    const int place = placeOf(card);
    t.placeOfNumber[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(place);
    t.atPlace[static_cast<std::size_t>(place)] = Placed{card};
  }
  return t;
}();

// Card numbers as bits: all 40, and the four twos.
constexpr std::uint64_t kWholeDeck = ((std::uint64_t{1} << kDeckSize) - 1) << 1;
constexpr std::uint64_t kTwos = (std::uint64_t{1} << 2) | (std::uint64_t{1} << 12) |
                                (std::uint64_t{1} << 22) | (std::uint64_t{1} << 32);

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

void refuseWhileApplying(bool applying) {
  if (applying) throw std::logic_error("an input arrived while another was being applied");
}

}  // namespace

// Only a listener's code runs in the middle of an input, so only its calls are marked: an
// input it makes throws, and an input alone pays for no mark.
class Game::Applying {
 public:
  explicit Applying(bool& flag) : flag_(flag) { flag_ = true; }
  ~Applying() { flag_ = false; }
  Applying(const Applying&) = delete;
  Applying& operator=(const Applying&) = delete;

 private:
  bool& flag_;
};

void Game::tell(GameEventKind kind, std::optional<Seat> seat, int value, Card card) {
  if (!listener_) return;
  const Applying applying(applying_);
  listener_->onGameEvent(GameEvent{kind, seat, value, card});
}

// ---- New game ----

void Game::beginGame(const GameSetup& setup) {
  refuseWhileApplying(applying_);
  checkSchedule(setup.schedule, setup.options.usarDoses);
  state_.table.RevealArmed = false;
  for (const Seat seat : kAllSeats) state_.players.names[seat] = setup.names[seat];
  auto& game = state_.game;
  game.options = setup.options;
  game.schedule = setup.schedule;

  // The header, one line per deal and the final totals.
  scoreSheetText_ = keepScoreSheetText_;
  tableMarks_ = keepTableMarks_;
  if (scoreSheetText_) {
    game.ScoreLines.assign(
        static_cast<std::size_t>(std::max(kMinScoreLines, game.schedule.mintManos + 2)), {});
  } else {
    game.ScoreLines.clear();
  }
  game.pointsByDeal.clear();
  game.pointsByDeal.reserve(static_cast<std::size_t>(game.schedule.mintManos));
  // The abandoned deal's cards may stay where they lie; its backs go.
  state_.deal.backShown = {};
  forgetDeal();
  inputLog_.clear();
  backsShown_ = {};
  ResetGame();
  tell(GameEventKind::GameBegun);
  AnnounceNextDeal();
}

void Game::ResetGame() {
  auto& game = state_.game;
  game.CurrentDeal = 0;
  game.Mano = *seatOfNumber(drawOneTo(random_, kSeats));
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
  refuseWhileApplying(applying_);
  state_.phase = Phase::NoGame;
  forgetDeal();
}

// ---- The inputs ----

InputResult Game::advance() {
  refuseWhileApplying(applying_);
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
      if (inputLogKept_) inputLog_.push_back({LoggedInput::Kind::Advance});
      finishDeal();
      return InputResult::Applied;
    default:
      return InputResult::Ignored;
  }
}

InputResult Game::bid(Seat seat, int bid, Suit preferredTrump) {
  refuseWhileApplying(applying_);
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

InputResult Game::nameTrump(Seat seat, Suit suit) {
  refuseWhileApplying(applying_);
  auto& deal = state_.deal;
  if (state_.phase != Phase::NamingTrump || seat != deal.auctionWinner || suit == Suit::None) {
    return InputResult::Ignored;
  }
  record({LoggedInput::Kind::NameTrump, seat, 0, suit});
  deal.PreferredTrump[seat] = suit;
  deal.TrumpSuit = suit;
  deal.TrumpStrength = kAsStrength;
  deal.trumpShown = true;
  tell(GameEventKind::TrumpNamed, seat, 0, Card{suit, kAsStrength});
  startPlay();
  return InputResult::Applied;
}

// A card's whole step in one body, the back hidden and the next seat's legal set found
// included: the step a game takes most, up to forty times a deal.
[[gnu::flatten]] InputResult Game::playCard(Seat seat, int slot) {
  refuseWhileApplying(applying_);
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  // The seat's unplayed slots are those of its hand not yet played.
  const SlotMask bit = slot >= 1 && slot <= kMaxCardsPerPlayer ? slotBit(slot) : 0;
  if (state_.phase != Phase::Playing || seat != trick.Turn || (turnSlots_.unplayed & bit) == 0) {
    return InputResult::Ignored;
  }
  if ((turnSlots_.legal & bit) == 0) {
    tell(GameEventKind::CardRefused, seat, slot);
    return InputResult::Refused;
  }
  record({LoggedInput::Kind::PlayCard, seat, slot});
  const Card card = deal.Hands[seat][slot];
  trick.TrickCards[trick.TurnPosition] = card;
  deal.Played[seat][slot] = true;
  deal.cardsByTrick[trick.TricksPlayed + 1][seat] = card;
  suitSlots_[seat][toInt(card.suit)] &= static_cast<SlotMask>(~bit);
  if (trick.TurnPosition == 1) trick.LedSuit = card.suit;
  if (WouldWinTrick(turnTrick_, card)) winningPosition_ = trick.TurnPosition;
  if (!state_.table.RevealHands) hideOneBack(seat);
  if (tableMarks_) trick.HasPlayed[seat] = true;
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

  const int d = ++game.CurrentDeal;
  deal.CardsThisDeal = game.schedule.cardsOfDeal(d);
  deal.DealTypeThisDeal = game.schedule.typeOfDeal(d);
  const int m = deal.CardsThisDeal;
  const DealType type = deal.DealTypeThisDeal;
  if (d == 1 && scoreSheetText_) writeDealLabels();

  // DrawCard's draws, on the deck kept as bits of card numbers until the deal is dealt.
  // A draw that misses is followed by another: the cards taken are the numbers that hit,
  // in order, so they are gathered without a branch on each draw.
  // Card number n at bit n - 1, and taken as n - 1: the draw needs no + 1.
  std::uint64_t deck = (withTwos ? kWholeDeck : kWholeDeck & ~kTwos) >> 1;
  std::array<int, kDeckSize + 1> taken;  // read only where written
  const bool drawn = (withTwos && m == 9) || m < 9;
  const auto wanted = static_cast<std::size_t>(kSeats * m + (drawn ? 1 : 0));
  // Drawing from an empty deck would never end.
  if (wanted > static_cast<std::size_t>(std::popcount(deck))) {
    throw std::logic_error("DrawCard: the deck is empty");
  }
  // The numbers made ahead are read where they lie, and taken together once counted.
  const auto takeDraw = [&](double r, std::size_t got) {
    // Never negative, so truncation is the floor.
    const int n = static_cast<int>(r * kDeckSize);
    // The deck waits on one AND a draw, the hit read beside it: clearing a card already
    // taken changes nothing.
    const std::uint64_t bit = std::uint64_t{1} << n;
    const std::size_t hit = (deck & bit) != 0 ? 1 : 0;
    deck &= ~bit;
    taken[got] = n;
    return got + hit;
  };
  for (std::size_t got = 0; got < wanted;) {
    const double* ahead = random_.aheadBegin();
    const std::size_t count = random_.aheadCount();
    if (count == 0) {
      got = takeDraw(random_.draw(), got);
      continue;
    }
    std::size_t used = 0;
    for (; used < count && got < wanted; ++used) got = takeDraw(ahead[used], got);
    random_.skip(used);
  }
  PerSeat<std::uint64_t> places{};
  for (const Seat seat : kAllSeats) {
    deal.Bids[seat] = -1;
    deal.TricksWon[seat] = 0;
    deal.Played[seat] = {};
    for (int slot = 1; slot <= m; ++slot) {
      const int n = taken[static_cast<std::size_t>((seatNumber(seat) - 1) * m + slot - 1)] + 1;
      places[seat] |= std::uint64_t{1} << kPlaces.placeOfNumber[static_cast<std::size_t>(n)];
    }
  }

  // The trump card: drawn while cards remain, else the dealer's (still Mano's) last card.
  const Card trumpCard =
      cardFromNumber(taken[static_cast<std::size_t>(
                         drawn ? kSeats * m : (seatNumber(game.Mano) - 1) * m + m - 1)] +
                     1);
  deal.Deck = {};
  for (std::uint64_t rest = deck; rest != 0; rest &= rest - 1)
    deal.Deck[std::countr_zero(rest) + 1] = 1;
  deal.turnedUpCard = trumpCard;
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
  deal.trumpShown = !noTrumpYet && type != DealType::Ciega;

  // sortSeatHand's order, read from the places: only the human's hand puts its trumps
  // first, and not in a blind deal.
  for (const Seat seat : kAllSeats) {
    auto& hand = deal.Hands[seat];
    SuitSlots& bySuit = suitSlots_[seat];
    hand = {};
    bySuit = {};
    const bool human = seat == Seat::Human;
    int slot = 0;
    const auto take = [&](std::uint64_t rest) {
      for (; rest != 0; rest &= rest - 1) {
        const Placed& p = kPlaces.atPlace[static_cast<std::size_t>(std::countr_zero(rest))];
        hand[++slot] = p.card;
        bySuit[toInt(p.card.suit)] |= slotBit(slot);
      }
    };
    if (human && type != DealType::Ciega && deal.TrumpSuit != Suit::None) {
      const std::uint64_t trumps = std::uint64_t{0xFFFF}
                                   << ((toInt(deal.TrumpSuit) - 1) * kPlacesPerSuit);
      take(places[seat] & trumps);
      take(places[seat] & ~trumps);
    } else {
      take(places[seat]);
    }
  }
  deal.playBegun = false;
  trick.lastTrickWinner.reset();

  game.Mano = nextSeat(game.Mano);
  trick.TrickLeader = game.Mano;
  trick.TricksPlayed = 0;
  deal.cardsByTrick = {};
  deal.BidTotal = 0;
  // An abandoned deal may have left a trick open.
  trick.HasPlayed = {};
  cardsOnTable_ = 0;
  trick.TrickCards = {};
  trick.LedSuit = Suit::None;
  trick.winner.reset();
  deal.handsRevealed = state_.table.RevealHands;
  deal.backShown = {};
  backsShown_ = {};
  for (const Seat seat : kComputerSeats) {
    if (tableMarks_) std::fill_n(deal.backShown[seat].begin(), m, !state_.table.RevealHands);
    // Slots 1..m.
    backsShown_[seat] = state_.table.RevealHands ? 0 : static_cast<SlotMask>(slotBit(m + 1) - 2);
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
  const Seat mano = state_.game.Mano;
  Seat bidder = mano;
  for (int i = 0; i < kSeats; ++i, bidder = nextSeat(bidder)) {
    if (deal.Bids[bidder] != -1) continue;
    deal.Bidder = bidder;
    deal.bidOrder = turnsFrom(bidder, mano);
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
  const Seat mano = state_.game.Mano;
  Seat winner = mano;
  Seat seat = mano;
  for (int i = 1; i < kSeats; ++i) {
    seat = nextSeat(seat);
    if (deal.Bids[seat] > deal.Bids[winner]) winner = seat;
  }
  deal.auctionWinner = winner;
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
  deal.playBegun = true;
  if (deal.DealTypeThisDeal == DealType::Ciega) deal.trumpShown = true;
  // What the trick's rules take from the deal stays for all its tricks.
  turnTrick_.trump = deal.TrumpSuit;
  turnTrick_.falloTriunfo = state_.game.options.falloTriunfo;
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
  // Turn is the leader here; 0..4 cards on the table.
  trick.Turn = seatAfter(trick.Turn, cardsOnTable_);
  if (trick.TurnPosition == 5) {
    ResolveTrick();
    return;
  }
  // trickViewOf, with the winning card followed card by card.
  turnTrick_.winning = trick.TurnPosition > 1 ? trick.TrickCards[winningPosition_] : Card{};
  turnTrick_.position = trick.TurnPosition;
  turnTrick_.led = trick.LedSuit;
  turnSlots_ = handSlots(suitSlots_[trick.Turn], deal.Hands[trick.Turn], turnTrick_);
  state_.phase = Phase::Playing;
  tell(GameEventKind::CardRequested, trick.Turn);
}

// A computer's hand shrinks by a random back, not the one at the card's slot.
void Game::hideOneBack(Seat seat) {
  SlotMask& shown = backsShown_[seat];
  if (seat == Seat::Human || shown == 0) return;
  // Back b at bit b - 1: a draw less one is tested as it is.
  const unsigned backs = shown >> 1U;
  const int m = state_.deal.CardsThisDeal;
  int back = 0;
  for (;;) {
    // Draws looked at together among the numbers made ahead: the first whose back is shown
    // is where drawing one at a time would stop, and only the draws up to it are taken.
    // Whether a draw hits is as good as random, so no branch asks it draw by draw, and four
    // together miss seldom enough that the branch after them is mostly foreseen.
    const double* const begin = random_.aheadBegin();
    const double* const end = begin + random_.aheadCount() / kLookAhead * kLookAhead;
    const double* r = begin;
    for (; r != end; r += kLookAhead) {
      unsigned hits = 0;
      for (std::size_t i = 0; i < kLookAhead; ++i) {
        // drawOneTo's less one, without its clamp: r < 1 never reaches m.
        hits |= (backs >> static_cast<int>(r[i] * m) & 1U) << i;
      }
      if (hits != 0) {
        // The draw that hit, worked out again rather than kept from the four.
        r += std::countr_zero(hits);
        back = static_cast<int>(*r * m) + 1;
        ++r;
        break;
      }
    }
    random_.skip(static_cast<std::size_t>(r - begin));
    if (back != 0) break;
    // Too few numbers left ahead to look at together.
    back = drawOneTo(random_, m);
    if ((shown & slotBit(back)) != 0) break;
    back = 0;
  }
  shown &= static_cast<SlotMask>(~slotBit(back));
  if (tableMarks_) state_.deal.backShown[seat][back] = false;
}

void Game::ResolveTrick() {
  auto& trick = state_.trick;
  // WinningPosition's, followed card by card.
  const int position = winningPosition_;
  const Seat winner = seatAfter(trick.TrickLeader, position - 1);
  ++state_.deal.TricksWon[winner];
  trick.winner = winner;
  trick.lastTrickWinner = winner;
  if (tableMarks_) {
    lastTrick_.leader = trick.TrickLeader;
    lastTrick_.cards = trick.TrickCards;
    lastTrick_.winner = winner;
  }
  state_.phase = Phase::TrickComplete;
  tell(GameEventKind::TrickWon, winner);
}

void Game::ClearTrick() {
  auto& trick = state_.trick;
  trick.TrickLeader = *trick.winner;
  trick.Turn = *trick.winner;
  trick.winner.reset();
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
  for (const Seat seat : kAllSeats) {
    points[seat] = dealPoints(deal.Bids[seat], deal.TricksWon[seat], deal.TrumpSuit, game.options);
    state_.players.scores[seat] += points[seat];
  }
  game.pointsByDeal.push_back(points);
  if (scoreSheetText_) writeScoreLines(points);
  state_.deal.backShown = {};
  backsShown_ = {};
  state_.phase = Phase::DealScored;
  tell(GameEventKind::DealScored);
}

// The sheet's totals are the scores, so the lines are written from the numbers rather
// than read back from the text; into the lines' own strings, which keep their room.
void Game::writeScoreLines(const PerSeat<int>& points) {
  auto& game = state_.game;
  const auto d = static_cast<std::size_t>(game.CurrentDeal);
  if (game.ScoreLines.size() < d + 2) game.ScoreLines.resize(d + 2);
  PerSeat<int> before{};
  for (const Seat seat : kAllSeats) before[seat] = state_.players.scores[seat] - points[seat];
  std::string& totals = game.ScoreLines[d + 1];
  const std::string_view nextLabel =
      game.CurrentDeal == game.schedule.mintManos ? std::string_view{} : std::string_view{totals};
  writeDealLines(game.ScoreLines[d], totals, nextLabel, before, points);
}

void Game::finishDeal() {
  auto& game = state_.game;
  if (game.CurrentDeal < game.schedule.mintManos) {
    AnnounceNextDeal();
    return;
  }
  state_.deal.trumpShown = false;
  state_.phase = Phase::GameOver;
  tell(GameEventKind::GameOver);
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
