#include "players/hidden_cards.h"

#include <algorithm>

#include "engine/trick_rules.h"

namespace vantrel::hidden {

namespace {

// What a card that did not take the trick says about the hand it came from: the rules
// make a seat follow suit, and beat the trick when it can.
void learnFrom(const TrickView& trick, Card card, CardSet& cannotHold) {
  const bool wins = WouldWinTrick(trick, card);
  if (card.suit == trick.led) {
    if (!wins && trick.winning.suit == trick.led) {
      cannotHold |= suitAbove(trick.led, trick.winning.strength);
    }
    return;
  }
  cannotHold |= suitSet(trick.led);
  if (trick.trump == Suit::None || trick.trump == trick.led || wins) return;
  if (card.suit == trick.trump || (!trick.falloTriunfo && trick.winning.suit == trick.trump)) {
    cannotHold |= suitAbove(trick.trump, trick.winning.strength);
  } else {
    cannotHold |= suitSet(trick.trump);
  }
}

// What a card says about the hand it came from if the seat plays by the rule strategy
// (highest or lowest card by whether it still needs tricks), beyond what the rules prove.
// Only what holds whichever branch the strategy took; ties between suits prove nothing.
void learnFromStrategy(const TrickView& trick, Card card, bool needsTricks, bool lastNeeded,
                       CardSet& cannotHold) {
  const Suit trump = trick.trump;
  const CardSet trumps = suitSet(trump);
  if (trick.position == 1) {
    if (trump == Suit::None) {
      cannotHold |= needsTricks ? anySuitAbove(card.strength) : anySuitBelow(card.strength);
    } else if (!needsTricks) {
      // The lowest trump, or without trumps the lowest card.
      cannotHold |= card.suit == trump ? suitBelow(trump, card.strength)
                                       : trumps | anySuitBelow(card.strength);
    } else if (lastNeeded) {
      // With two trumps the lowest of them, else the highest card of another suit.
      if (card.suit != trump) cannotHold |= anySuitAbove(card.strength) & ~trumps;
    } else if (card.suit != trump) {
      cannotHold |= anySuitAbove(card.strength) & ~trumps;
    } else {
      // A trump led for tricks: nothing else to lead.
      cannotHold |= ~trumps | suitAbove(trump, card.strength);
    }
    return;
  }
  const bool wins = WouldWinTrick(trick, card);
  if (card.suit == trick.led) {
    if (needsTricks) {
      cannotHold |= suitAbove(card.suit, card.strength);
    } else if (!wins) {
      cannotHold |= suitBelow(card.suit, card.strength);
    } else if (trick.winning.suit == card.suit) {
      cannotHold |=
          suitBelow(card.suit, card.strength) & suitAbove(card.suit, trick.winning.strength);
    } else {
      cannotHold |= suitBelow(card.suit, card.strength);
    }
    return;
  }
  if (trump != Suit::None && card.suit == trump) {
    if (!needsTricks) {
      cannotHold |= suitAbove(trump, card.strength);
    } else if (wins && trick.winning.suit == trump) {
      cannotHold |= suitBelow(trump, card.strength) & suitAbove(trump, trick.winning.strength);
    } else {
      cannotHold |= suitBelow(trump, card.strength);
    }
    return;
  }
  // A discard: the strategy would have trumped with any trump.
  cannotHold |= trumps | (needsTricks ? anySuitBelow(card.strength) : anySuitAbove(card.strength));
}

}  // namespace

Knowledge knowledgeOf(const SeatSnapshot& s, bool strategy) {
  Knowledge k;
  k.me = s.seat;
  k.m = s.cards;
  k.dealer = seatAfter(s.mano, kSeats - 1);  // deals before the mano
  const bool twos = s.options.usarDoses;
  k.turnedUpFromDeck = (twos && k.m == 9) || k.m < 9;
  k.trumpHidden = s.type == DealType::Ciega && !s.shownTrump;
  if (s.type == DealType::Subastada || s.type == DealType::Libre) {
    k.biddingTrump = Suit::None;
  } else if (s.type == DealType::Oros) {
    k.biddingTrump = Suit::Oros;
  } else {
    k.biddingTrump = s.trump;
  }

  CardSet known = 0;
  for (int slot = 1; slot <= k.m; ++slot) known |= bitOf(s.hand[slot]);
  for (int trick = 1; trick <= k.m; ++trick) {
    for (const Seat seat : kAllSeats) {
      const Card c = s.cardsByTrick[trick][seat];
      if (c.suit == Suit::None) continue;
      known |= bitOf(c);
      k.playedBy[seat] |= bitOf(c);
    }
  }
  k.pool = (twos ? kDeck : kDeck & ~kTwos) & ~known;
  // In OROS and after an auction the table shows an As, not the turned-up card.
  const bool turnedUpShown =
      s.shownTrump && s.type != DealType::Oros && s.type != DealType::Subastada;
  if (turnedUpShown) {
    const CardSet turned = bitOf(*s.shownTrump);
    if (k.turnedUpFromDeck) {
      k.pool &= ~turned;
    } else if (k.dealer != k.me && (known & turned) == 0) {
      k.pinnedSeat = k.dealer;
      k.pinned = *s.shownTrump;
      k.pool &= ~turned;
    }
  }

  // The tricks so far, from the mano's lead on.
  const Suit trump = s.trump;
  PerSeat<int> won{};
  PerSeat<bool> followsStrategy{true, true, true, true};
  Seat leader = s.mano;
  for (int trick = 1; trick <= std::min(s.tricksPlayed + 1, k.m); ++trick) {
    TrickView view{Card{}, 1, Suit::None, trump, s.options.falloTriunfo};
    PerPosition<Card> cards{};
    Seat seat = leader;
    int position = 1;
    for (; position <= kSeats; ++position, seat = nextSeat(seat)) {
      const Card c = s.cardsByTrick[trick][seat];
      if (c.suit == Suit::None) break;
      view.position = position;
      if (position == 1) view.led = c.suit;
      if (position > 1 && seat != k.me) learnFrom(view, c, k.cannotHold[seat]);
      if (strategy && seat != k.me && followsStrategy[seat]) {
        // A card the strategy says it could not hold: the seat plays some other way.
        if ((k.unlikely[seat] & bitOf(c)) != 0) {
          followsStrategy[seat] = false;
          k.unlikely[seat] = 0;
        } else {
          const int bid = s.bids[seat];
          learnFromStrategy(view, c, won[seat] < bid, won[seat] == bid - 1, k.unlikely[seat]);
        }
      }
      if (WouldWinTrick(view, c)) view.winning = c;
      cards[position] = c;
    }
    if (position <= kSeats) break;
    leader = seatAfter(leader, WinningPosition(cards, trump) - 1);
    ++won[leader];
  }
  for (const Seat seat : kAllSeats) {
    if (!followsStrategy[seat]) k.unlikely[seat] = 0;
    k.unlikely[seat] &= ~k.cannotHold[seat];
  }

  int total = 0;
  auto other = k.others.begin();
  for (const Seat seat : kAllSeats) {
    if (seat == k.me) continue;
    k.need[seat] = k.m - std::popcount(k.playedBy[seat]) - (seat == k.pinnedSeat ? 1 : 0);
    total += k.need[seat];
    *other++ = seat;
  }
  k.consistent = total <= std::popcount(k.pool);
  const auto slack = [&](Seat seat) {
    return std::popcount(k.pool & ~k.cannotHold[seat] & ~k.unlikely[seat]) - k.need[seat];
  };
  std::stable_sort(k.others.begin(), k.others.end(),
                   [&](Seat a, Seat b) { return slack(a) < slack(b); });
  return k;
}

// Deals the pool to the other seats, the most constrained first, each from the cards it
// may hold; what is left stays in the deck. False when a seat is left short.
// Constraints: 2 all, 1 the rules' only, 0 none.
bool dealPool(const Knowledge& k, Draw& draw, int constraints, Hands& out) {
  CardSet left = k.pool;
  std::array<int, kDeckSize> places{};
  for (const Seat seat : k.others) {
    CardSet allowed = left;
    if (constraints >= 1) allowed &= ~k.cannotHold[seat];
    if (constraints >= 2) allowed &= ~k.unlikely[seat];
    int count = 0;
    for (CardSet rest = allowed; rest != 0; rest &= rest - 1) {
      places[static_cast<std::size_t>(count++)] = std::countr_zero(rest);
    }
    const int need = k.need[seat];
    if (count < need) return false;
    CardSet chosen = 0;
    for (int i = 0; i < need; ++i) {
      const int j = i + draw.below(count - i);
      std::swap(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(j)]);
      chosen |= CardSet{1} << places[static_cast<std::size_t>(i)];
    }
    left &= ~chosen;
    out.unplayed[seat] = chosen | (seat == k.pinnedSeat ? bitOf(k.pinned) : 0);
  }
  out.deck = left;
  return true;
}

Card pickFrom(CardSet set, Draw& draw) {
  int index = draw.below(std::popcount(set));
  for (; index > 0; --index) set &= set - 1;
  return cardAt(std::countr_zero(set));
}

}  // namespace vantrel::hidden
