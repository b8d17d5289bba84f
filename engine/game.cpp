#include "engine/game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/deck.h"
#include "engine/hand.h"
#include "engine/scoring.h"
#include "engine/trick_rules.h"

namespace vantrel {

namespace {

// A uniform draw of 1..count from r in [0, 1).
int drawOneTo(RandomSource& random, int count) {
  const int n = static_cast<int>(std::floor(random.uniform() * count)) + 1;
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

Game::Game(TableView& view, RandomSource& random, Pause& pause, PerSeat<SeatPlayer*> players)
    : view_(view), random_(random), pause_(pause), players_(players) {
  for (int seat = 2; seat <= kSeats; ++seat) {
    if (players_[seat] == nullptr) {
      throw std::invalid_argument("every computer seat needs a player");
    }
  }
}

// ---- New game ----

void Game::NewGame() {
  const auto generation = generation_;
  if (state_.players.shown) {
    const bool confirmed = view_.confirmNewGame();
    if (stale(generation) || !confirmed) return;
  }
  state_.table.RevealArmed = false;
  view_.removeCardBacks();
  backVisible_.assign(1, false);
  view_.hideBidButtons();
  view_.hideFocusBox();
  // Nothing of the abandoned deal may be answered while the dialog is open or after it.
  state_.trick.AwaitingHumanCard = false;
  awaitingBid_ = false;
  awaitingContinue_ = false;
  view_.hideMessage();
  const GameSetup setup = view_.runSetupDialog();
  if (stale(generation)) return;
  BeginGame(setup);
}

void Game::BeginGame(const GameSetup& setup) {
  checkSchedule(setup.schedule, isOn(setup.options, Option::UsarDoses));
  ++generation_;
  state_.trick.AwaitingHumanCard = false;
  awaitingBid_ = false;
  awaitingContinue_ = false;

  for (int seat = 1; seat <= kSeats; ++seat) {
    state_.players.names[seat] = setup.names[seat];
    view_.setPlayerName(seat, setup.names[seat]);
  }
  auto& game = state_.game;
  game.gstrOpciones = setup.options;
  game.schedule = setup.schedule;
  game.mintPartida = setup.mintPartida;
  game.mbolVerPuntos = false;

  // The header, one line per deal and the final totals.
  game.ScoreLines.assign(
      static_cast<std::size_t>(std::max(kMinScoreLines, game.schedule.mintManos + 2)), {});
  game.mintMaximo = 0;
  game.mintMinimo = 0;
  game.mbolFinito = false;
  ResetGame();
  AnnounceNextDeal();
  view_.showContinue();
  awaitingContinue_ = true;
}

void Game::ResetGame() {
  auto& game = state_.game;
  game.CurrentDeal = 0;
  game.Mano = drawOneTo(random_, kSeats);
  for (int seat = 1; seat <= kSeats; ++seat) {
    state_.players.scores[seat] = 0;
    view_.setScore(seat, 0);
  }
  view_.showPlayers();
  state_.players.shown = true;
  std::fill(game.ScoreLines.begin(), game.ScoreLines.end(), std::string{});
  game.ScoreLines[0] = headerLine(state_.players.names);
}

void Game::AnnounceNextDeal() {
  const auto& schedule = state_.game.schedule;
  const int deal = state_.game.CurrentDeal + 1;
  const char type = schedule.typeOfDeal(deal);
  std::string word(dealTypeWord(type));
  if (word.empty()) word = std::string(1, type);
  view_.setContinueCaption("Siguiente ronda: " + std::to_string(schedule.cardsOfDeal(deal)) +
                           " carta(s). " + word + ".");
  view_.setDealInfo("", "", "");
}

// ---- The deal ----

void Game::StartDeal() {
  auto& game = state_.game;
  if (!awaitingContinue_ || game.CurrentDeal >= game.schedule.mintManos) return;
  awaitingContinue_ = false;
  auto& deal = state_.deal;
  auto& trick = state_.trick;

  view_.hideContinue();
  view_.hideFocusBox();
  view_.resetPlayedGrid();
  // Back numbering relies on an empty array; only a game begun mid-deal leaves backs.
  if (backVisible_.size() > 1) {
    view_.removeCardBacks();
    backVisible_.assign(1, false);
  }

  const bool withTwos = state_.option(Option::UsarDoses);
  RefillDeck(deal, withTwos);
  view_.hideAllCards();

  const int d = ++game.CurrentDeal;
  deal.CardsThisDeal = game.schedule.cardsOfDeal(d);
  deal.DealTypeThisDeal = game.schedule.typeOfDeal(d);
  const int m = deal.CardsThisDeal;
  const char type = deal.DealTypeThisDeal;
  const std::string cardsText = std::to_string(m);
  const std::string typeWord(dealTypeWord(type));
  if (d == 1) WriteDealLabels();
  view_.setDealInfo(cardsText, typeWord, "");

  for (int seat = 1; seat <= kSeats; ++seat) {
    deal.Bids[seat] = -1;
    deal.TricksWon[seat] = 0;
    view_.setBid(seat, std::nullopt);
    deal.Hands[seat] = {};
    deal.Played[seat] = {};
    for (int slot = 1; slot <= m; ++slot) {
      deal.Hands[seat][slot] = DrawCard(state_, random_);
      if (seat == kHumanSeat) {
        deal.HumanCardImage[slot] = state_.drawn.DrawnCard - 1;
      }
    }
  }

  // The trump card: drawn while cards remain, else the dealer's (still Mano's) last card.
  const Card trumpCard =
      (withTwos && m == 9) || m < 9 ? DrawCard(state_, random_) : deal.Hands[game.Mano][m];
  deal.TrumpSuit = trumpCard.suit;
  deal.TrumpStrength = trumpCard.strength;
  view_.setTrumpPicture(CardImageIndex(trumpCard));
  if (type == 'O') {
    deal.TrumpSuit = Suit::Oros;
    deal.TrumpStrength = kAsStrength;
    view_.setTrumpPicture(asImageIndex(Suit::Oros));
  }
  if (type == 'L' || type == 'S') {
    deal.TrumpSuit = Suit::None;
    deal.TrumpStrength = 0;
  }
  view_.setTrumpVisible(type != 'L' && type != 'S' && type != 'C');

  for (int seat = 1; seat <= kSeats; ++seat) {
    SortAndShowHand(seat);
    view_.setTricks(seat, std::nullopt);
  }
  view_.setTrickWinner(std::nullopt);

  game.Mano = nextSeat(game.Mano);
  trick.TrickLeader = game.Mano;
  view_.setDealInfo(cardsText, typeWord, state_.players.names[game.Mano]);

  trick.AwaitingHumanCard = false;
  trick.TricksPlayed = 0;
  deal.BidTotal = 0;
  // An abandoned deal may have left a trick open.
  trick.HasPlayed = {};
  trick.TrickCards = {};
  trick.LedSuit = Suit::None;
  trick.LedStrength = 0;
  RunBidding();
}

void Game::WriteDealLabels() {
  auto& game = state_.game;
  for (int d = 1; d <= game.schedule.mintManos; ++d) {
    game.ScoreLines[d] = dealLabel(game.schedule.cardsOfDeal(d), game.schedule.typeOfDeal(d));
  }
  game.ScoreLines[1] = firstDealLine(game.ScoreLines[1]);
}

void Game::SortAndShowHand(int seat) {
  auto& deal = state_.deal;
  sortSeatHand(deal, seat);
  const int m = deal.CardsThisDeal;
  const bool reveal = state_.table.RevealHands;
  const bool faceUp = seat == kHumanSeat || reveal;
  for (int slot = 1; slot <= m; ++slot) {
    const Card card = deal.Hands[seat][slot];
    view_.placeCard(CardImageIndex(card),
                    faceUp ? handFacePosition(seat, slot, m, reveal) : kOffTable);
    if (seat != kHumanSeat) {
      view_.addCardBack(cardBackPosition(seat, slot, m, reveal), !reveal);
      backVisible_.push_back(!reveal);
    }
  }
}

// ---- Bidding ----

void Game::RunBidding() {
  auto& deal = state_.deal;
  const int mano = state_.game.Mano;
  // The scan restarts at the mano after every bid, so bids come strictly in order.
  for (;;) {
    deal.Bidder = mano;
    int seen = 0;
    for (;;) {
      const int bidder = deal.Bidder;
      deal.TurnPosition = ((deal.Bidder - mano) % kSeats + kSeats) % kSeats;
      if (deal.Bids[bidder] == -1 && isHuman(deal.Bidder)) {
        HumanTurnToBid();
        return;
      }
      if (deal.Bids[bidder] == -1) break;
      if (++seen == kSeats) {
        EndBidding();
        return;
      }
      deal.Bidder = nextSeat(deal.Bidder);
    }

    // The player analyses the hand and applies the last bidder's and the nil rule itself.
    const int bidder = deal.Bidder;
    const int bid = players_[bidder]->bid(state_);
    const bool lastBreaksRule = deal.TurnPosition == 1 && deal.BidTotal + bid == deal.CardsThisDeal;
    if (bid < 0 || bid > deal.CardsThisDeal || lastBreaksRule ||
        (deal.DealTypeThisDeal == 'U' && bid != 0)) {
      throw std::logic_error("seat " + std::to_string(bidder) + " made a bid the rules forbid");
    }
    deal.Bids[bidder] = bid;
    view_.setBid(bidder, bid);
    deal.BidTotal += bid;
  }
}

void Game::HumanTurnToBid() {
  const auto& deal = state_.deal;
  const int count = deal.DealTypeThisDeal == 'U' ? 1 : deal.CardsThisDeal + 1;
  std::optional<int> forbidden;
  if (deal.CardsThisDeal >= deal.BidTotal && deal.TurnPosition == 1 &&
      deal.CardsThisDeal - deal.BidTotal < count) {
    forbidden = deal.CardsThisDeal - deal.BidTotal;
  }
  bidButtons_ = count;
  forbiddenBid_ = forbidden;
  awaitingBid_ = true;
  view_.showBidButtons(count, bidButtonsLeft(count), forbidden);
  view_.showMessage("Te toca apostar");
}

void Game::HumanBid(int k) {
  if (!awaitingBid_ || k < 0 || k >= bidButtons_ || forbiddenBid_ == k) return;
  awaitingBid_ = false;
  view_.hideBidButtons();
  view_.hideFocusBox();
  state_.deal.Bids[kHumanSeat] = k;
  view_.setBid(kHumanSeat, k);
  state_.deal.BidTotal += k;
  view_.hideMessage();
  RunBidding();
}

void Game::EndBidding() {
  const auto generation = generation_;
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  const int mano = state_.game.Mano;

  if (deal.DealTypeThisDeal == 'S') {
    // Ties go to the seat that bid first.
    int winner = mano;
    int seat = mano;
    for (int i = 1; i < kSeats; ++i) {
      seat = nextSeat(seat);
      if (deal.Bids[seat] > deal.Bids[winner]) {
        winner = seat;
      }
    }
    const int w = winner;
    Suit named = Suit::None;
    if (isHuman(winner)) {
      named = view_.askTrumpSuit();
      if (stale(generation)) return;
      if (named == Suit::None) {
        named = deal.PreferredTrump[w] != Suit::None ? deal.PreferredTrump[w] : Suit::Oros;
      }
    } else {
      named = players_[w]->nameTrump(state_, winner);
      if (named == Suit::None) throw std::logic_error("an auction winner named no suit");
    }
    deal.PreferredTrump[w] = named;
    if (!isHuman(winner)) {
      view_.message(
          state_.players.names[w] + " dice que pinta a " + std::string(suitName(named)) + ".",
          MessageIcon::Information);
      if (stale(generation)) return;
    }
    deal.TrumpSuit = named;
    deal.TrumpStrength = kAsStrength;
    view_.setTrumpPicture(asImageIndex(named));
    view_.setTrumpVisible(true);
  }

  trick.HasPlayed = {};
  trick.Turn = mano;
  trick.TrickCards = {};
  for (int seat = 1; seat <= kSeats; ++seat) view_.setTricks(seat, 0);
  view_.setTrickWinner(std::nullopt);
  PlayLoop();
}

// ---- Trick play ----

void Game::PlayLoop() {
  const auto generation = generation_;
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  if (deal.DealTypeThisDeal == 'C') view_.setTrumpVisible(true);

  for (;;) {
    deal.TurnPosition = 1;
    while (trick.HasPlayed[trick.Turn] && deal.TurnPosition < 5) {
      trick.Turn = nextSeat(trick.Turn);
      ++deal.TurnPosition;
    }
    if (deal.TurnPosition == 5) {
      ResolveTrick();
      ClearTrick();
      ++trick.TricksPlayed;
      if (trick.TricksPlayed < deal.CardsThisDeal) continue;
      EndDeal();
      return;
    }

    const int seat = trick.Turn;
    AnalyseHand(state_, seat);
    if (isHuman(seat)) {
      trick.AwaitingHumanCard = true;
      view_.showMessage("Echa una carta");
      return;
    }
    const int slot = players_[seat]->chooseCard(state_);
    if (slot < 1 || slot > deal.CardsThisDeal || deal.Played[seat][slot] ||
        !IsLegalPlay(state_, slot)) {
      throw std::logic_error("seat " + std::to_string(seat) + " chose a card it may not play");
    }
    RecordCard(seat, slot);
    if (!state_.table.RevealHands) HideOneBack(seat);
    const int image = CardImageIndex(deal.Hands[seat][slot]);
    view_.placeCard(image, trickPlace(seat));
    view_.markPlayed(image);
    view_.processEvents();
    if (stale(generation)) return;
    trick.HasPlayed[seat] = true;
    trick.Turn = trick.TrickLeader;
  }
}

void Game::RecordCard(int seat, int slot) {
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  const Card card = deal.Hands[seat][slot];
  trick.TrickCards[deal.TurnPosition] = card;
  deal.Played[seat][slot] = true;
  if (deal.TurnPosition == 1) {
    trick.LedSuit = card.suit;
    trick.LedStrength = card.strength;
  }
}

void Game::HideOneBack(int seat) {
  if (seat == kHumanSeat) return;
  const int m = state_.deal.CardsThisDeal;
  const int first = (seat - 2) * m + 1;
  if (first + m > static_cast<int>(backVisible_.size())) return;
  const auto visible = [&](int index) { return backVisible_[index]; };
  bool any = false;
  for (int i = first; i < first + m; ++i) any = any || visible(i);
  if (!any) return;
  int index = 0;
  do {
    index = first - 1 + drawOneTo(random_, m);
  } while (!visible(index));
  view_.hideCardBack(index);
  backVisible_[index] = false;
}

void Game::CardClicked(int imageIndex) {
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  if (!trick.AwaitingHumanCard) return;
  const auto generation = generation_;

  int slot = 0;
  for (int i = 1; i <= deal.CardsThisDeal; ++i) {
    if (deal.HumanCardImage[i] == imageIndex && !deal.Played[kHumanSeat][i]) {
      slot = i;
    }
  }
  if (slot == 0) return;
  if (!IsLegalPlay(state_, slot)) {
    view_.showMessage("No es una carta válida.");
    return;
  }
  // Cleared before any event is handled, so a second click cannot play a second card.
  trick.AwaitingHumanCard = false;
  RecordCard(kHumanSeat, slot);
  view_.placeCard(imageIndex, kHumanTrickPlace);
  view_.markPlayed(imageIndex);
  view_.processEvents();
  if (stale(generation)) return;
  trick.HasPlayed[kHumanSeat] = true;
  trick.Turn = trick.TrickLeader;
  view_.hideMessage();
  view_.setTrickWinner(std::nullopt);
  view_.processEvents();
  if (stale(generation)) return;
  PlayLoop();
}

void Game::ResolveTrick() {
  auto& deal = state_.deal;
  auto& trick = state_.trick;
  const int position = WinningPosition(trick.TrickCards, deal.TrumpSuit);
  int winner = trick.TrickLeader - (position - 1);
  if (winner < 1) winner += kSeats;
  const int won = ++deal.TricksWon[winner];
  view_.setTricks(winner, won);
  view_.setTrickWinner(winner);
  trick.TrickLeader = winner;
  trick.Turn = winner;
}

void Game::ClearTrick() {
  auto& trick = state_.trick;
  pause_.wait(kTrickPauseSeconds);
  for (int k = 1; k <= kSeats; ++k) {
    auto& card = trick.TrickCards[k];
    if (card.suit != Suit::None) view_.hideCard(CardImageIndex(card));
    card = {};
    trick.HasPlayed[k] = false;
  }
  trick.LedSuit = Suit::None;
  trick.LedStrength = 0;
}

void Game::EndDeal() {
  auto& game = state_.game;
  ScoreDeal();
  view_.removeCardBacks();
  backVisible_.assign(1, false);
  game.mbolVerPuntos = true;
  if (game.CurrentDeal < game.schedule.mintManos) {
    AnnounceNextDeal();
    view_.showContinue();
    awaitingContinue_ = true;
  } else {
    EndGame();
  }
}

// ---- Scoring and the end ----

void Game::ScoreDeal() {
  auto& game = state_.game;
  const auto& deal = state_.deal;
  PerSeat<int> points{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    points[seat] =
        dealPoints(deal.Bids[seat], deal.TricksWon[seat], deal.TrumpSuit, game.gstrOpciones);
    state_.players.scores[seat] += points[seat];
    view_.setScore(seat, state_.players.scores[seat]);
  }

  const auto d = static_cast<std::size_t>(game.CurrentDeal);
  if (game.ScoreLines.size() < d + 2) game.ScoreLines.resize(d + 2);
  const std::string nextLabel = game.CurrentDeal == game.schedule.mintManos
                                    ? std::string(kLabelWidth, ' ')
                                    : game.ScoreLines[d + 1].substr(0, kLabelWidth);
  ScoredLines lines = scoreDealLines(game.ScoreLines[d], nextLabel, points);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const int total = lines.newTotals[seat];
    game.mintMaximo = std::max(game.mintMaximo, total);
    game.mintMinimo = std::min(game.mintMinimo, total);
  }
  game.ScoreLines[d] = std::move(lines.entryLine);
  game.ScoreLines[d + 1] = std::move(lines.totalsLine);
}

void Game::EndGame() {
  const auto generation = generation_;
  view_.message(rankingText(state_.players.names, state_.players.scores), MessageIcon::None);
  if (stale(generation)) return;
  view_.setDealInfo("", "", "");
  view_.setTrumpVisible(false);
  state_.game.mbolFinito = true;
  ShowScoreSheet();
}

void Game::ShowScoreSheet() {
  if (!state_.game.mbolVerPuntos) {
    view_.message("Aún no hay puntuación.", MessageIcon::Information);
    return;
  }
  view_.showScoreSheet(state_);
}

// ---- Table events outside the flow ----

void Game::GameMenuOpened() {
  state_.table.RevealArmed = false;
}

void Game::RevealGesture() {
  if (!state_.table.RevealArmed || state_.table.RevealHands) return;
  state_.table.RevealHands = true;
  view_.showRevealSign();
}

void Game::Abandon() {
  ++generation_;
  state_.trick.AwaitingHumanCard = false;
  awaitingBid_ = false;
  awaitingContinue_ = false;
}

}  // namespace vantrel
