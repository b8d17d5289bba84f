/*
 * Formats the transcript's three kinds of JSON Lines straight into a TranscriptText, building no
 * intermediate strings. Each writer first adds up a bound on the bytes it may write, asks room()
 * for that much, writes through a Cursor that checks no bounds, and then hands the end back with
 * setEnd(). Cards come from a table built at compile time, numbers below 100 are written by hand,
 * and text is escaped with an eight-byte fast path. The bound must cover the worst case, since
 * Cursor trusts it entirely.
 */
#include "transcript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace vantrel::sim {

namespace {

// A card as "[suit,strength]", looked up: a deal line holds up to 41 of them.
struct CardText {
  // Room for the longest text, "[4,10]", plus spare bytes so card() can copy all eight at once.
  std::array<char, 8> text{};
  std::uint8_t size = 0;
};
constexpr int kStrengths = 11;
// Indexed by suit * 11 + strength: suit 2, strength 7 is entry 29, "[2,7]" of size 5.
constexpr std::array<CardText, 5 * kStrengths> kCardTexts = [] {
  std::array<CardText, 5 * kStrengths> table{};
  for (int suit = 0; suit <= 4; ++suit) {
    for (int strength = 0; strength < kStrengths; ++strength) {
      CardText& t = table[static_cast<std::size_t>(suit * kStrengths + strength)];
      std::size_t n = 0;
      t.text[n++] = '[';
      t.text[n++] = static_cast<char>('0' + suit);
      t.text[n++] = ',';
      // Only strength 10 takes two digits.
      if (strength >= 10) t.text[n++] = static_cast<char>('0' + strength / 10);
      t.text[n++] = static_cast<char>('0' + strength % 10);
      t.text[n++] = ']';
      t.size = static_cast<std::uint8_t>(n);
    }
  }
  return table;
}();

// The longest number written, "-9223372036854775808", and the longest card.
constexpr std::size_t kNumberRoom = 20;
// card() copies all eight bytes of an entry, so each card needs eight bytes of room though it
// keeps at most six.
constexpr std::size_t kCardRoom = 8;

// Writes forward from `p`; the caller has made room for everything it writes.
class Cursor {
 public:
  explicit Cursor(char* p) : p_(p) {}
  char* end() const { return p_; }

  // For string literals: N counts the closing NUL, which is not written.
  template <std::size_t N>
  void raw(const char (&literal)[N]) {
    std::memcpy(p_, literal, N - 1);
    p_ += N - 1;
  }
  void raw(char c) { *p_++ = c; }

  void number(std::int64_t n) {
    if (n >= 0 && n < 100) {  // nearly every number of a deal
      if (n >= 10) *p_++ = static_cast<char>('0' + n / 10);
      *p_++ = static_cast<char>('0' + n % 10);
      return;
    }
    // Any other value, negatives included, goes through to_chars within the 20 bytes the longest
    // int64 takes.
    p_ = std::to_chars(p_, p_ + kNumberRoom, n).ptr;
  }
  void seat(Seat s) { number(seatNumber(s)); }
  void unsignedNumber(std::uint64_t n) { p_ = std::to_chars(p_, p_ + kNumberRoom, n).ptr; }

  void card(Card c) {
    // Out-of-range suits and strengths are pinned to the table's edges so the lookup stays inside
    // it; strength 15 is written as 10.
    const auto suit = static_cast<std::size_t>(std::min(toInt(c.suit), 4));
    const auto strength = static_cast<std::size_t>(std::clamp(c.strength, 0, kStrengths - 1));
    const CardText& t = kCardTexts[suit * kStrengths + strength];
    // Copies eight bytes but advances only by the card's size; what follows overwrites the spare
    // bytes.
    std::memcpy(p_, t.text.data(), kCardRoom);
    p_ += t.size;
  }

  // Writes "[a,b,c,d]" in kAllSeats order, with Seat::Human taken to be first, the one seat with
  // no comma before it.
  void seats(const PerSeat<int>& values) {
    raw('[');
    for (const Seat seat : kAllSeats) {
      if (seat != Seat::Human) raw(',');
      number(values[seat]);
    }
    raw(']');
  }

  // Room: 6 bytes a byte of `s` (\u00XX) and the quotes.
  void text(std::string_view s) {
    raw('"');
    // Eight bytes at a time while none needs escaping: the sheet's lines never do.
    std::size_t start = 0;
    while (start + 8 <= s.size() && plain(s.data() + start)) start += 8;
    // The checked prefix goes out in one copy; the rest is scanned byte by byte.
    copy(s.substr(0, start));
    s = s.substr(start);
    start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto ch = static_cast<unsigned char>(s[i]);
      // Bytes 0x20 and above, UTF-8 ones included, pass unescaped and are copied in runs.
      if (ch >= 0x20 && ch != '"' && ch != '\\') continue;
      // Flushes the run before this byte; start then points past it.
      copy(s.substr(start, i - start));
      start = i + 1;
      switch (ch) {
        case '"':
          raw("\\\"");
          break;
        case '\\':
          raw("\\\\");
          break;
        case '\r':
          raw("\\r");
          break;
        case '\n':
          raw("\\n");
          break;
        case '\t':
          raw("\\t");
          break;
        default: {
          constexpr std::string_view kHex = "0123456789abcdef";
          raw("\\u00");
          raw(kHex[ch >> 4]);
          raw(kHex[ch & 0xF]);
        }
      }
    }
    copy(s.substr(start));
    raw('"');
  }

 private:
  // Whether none of the eight bytes at `p` is a control character, '"' or '\\': each
  // test finds whether any byte is below a bound or equals a value, bytes of UTF-8 included.
  static bool plain(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    std::uint64_t v = 0;
    // memcpy reads the eight bytes whatever their alignment.
    std::memcpy(&v, p, sizeof v);
    // Nonzero when some byte of x is under bound: subtracting bound from every byte sets a byte's
    // top bit where it underflows, and & ~x drops bytes whose top bit was already set, such as
    // UTF-8 ones.
    const auto below = [](std::uint64_t x, std::uint64_t bound) {
      return (x - kOnes * bound) & ~x & kHigh;
    };
    // XOR with a repeated byte turns matching bytes into zero, so "below 1" finds '"' and '\\'.
    return (below(v, 0x20) | below(v ^ (kOnes * '"'), 1) | below(v ^ (kOnes * '\\'), 1)) == 0;
  }

  void copy(std::string_view s) {
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
  }

  char* p_;
};

// Worst case of text(): every byte escaped to six, plus the two quotes; "ab" gets 14.
constexpr std::size_t textRoom(std::string_view s) {
  return 6 * s.size() + 2;
}

}  // namespace

// Grows to the largest of 1 MiB, twice the capacity and what is asked: full at 1 MiB with 300
// bytes asked, it grows to 2 MiB. Kept bytes are copied over, and a pointer returned earlier
// points into the freed buffer after a growth.
char* TranscriptText::room(std::size_t most) {
  // A chunk of games fits without growing, but for long schedules.
  constexpr std::size_t kFirstCapacity = std::size_t{1} << 20;
  if (size_ + most > capacity_) {
    const std::size_t capacity = std::max({kFirstCapacity, 2 * capacity_, size_ + most});
    // Left uncleared: nothing reads a byte before it is written.
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }
  return bytes_.get() + size_;
}

void TranscriptWriter::game(std::uint64_t game, std::uint64_t seed, const GameSetup& setup,
                            Seat firstDealer) {
  // 256 bytes cover the fixed keys, the two unsigned numbers, the deal count and the four option
  // letters; each name adds its text and a comma.
  std::size_t most =
      256 + textRoom(setup.schedule.mstrNumCart) + textRoom(setup.schedule.mstrTipJug);
  for (const Seat seat : kAllSeats) most += textRoom(setup.names[seat]) + 1;
  Cursor out(out_.room(most));
  out.raw("{\"event\":\"game\",\"game\":");
  out.unsignedNumber(game);
  out.raw(",\"seed\":");
  out.unsignedNumber(seed);
  out.raw(",\"options\":\"");
  for (const bool on : {setup.options.orosDoble, setup.options.usarDoses,
                        setup.options.deMenosDoble, setup.options.falloTriunfo}) {
    out.raw(on ? 'S' : 'N');
  }
  out.raw("\",\"game_type\":");
  out.number(setup.mintPartida);
  out.raw(",\"num_cart\":");
  out.text(setup.schedule.mstrNumCart);
  out.raw(",\"tip_jug\":");
  out.text(setup.schedule.mstrTipJug);
  out.raw(",\"deals\":");
  out.number(setup.schedule.mintManos);
  out.raw(",\"names\":[");
  for (const Seat seat : kAllSeats) {
    if (seat != Seat::Human) out.raw(',');
    out.text(setup.names[seat]);
  }
  out.raw("],\"first_dealer\":");
  out.seat(firstDealer);
  out.raw("}\n");
  out_.setEnd(out.end());
}

void TranscriptWriter::deal(std::uint64_t game, const GameState& state,
                            const headless::DealRecord& record, Seat dealer,
                            const PerSeat<int>& before) {
  const DealState& d = state.deal;
  const int m = d.CardsThisDeal;
  // With no recorded trump card, Card{} is both written and compared with the dealer's hand.
  const Card trumpCard = record.trumpCard.value_or(Card{});
  const auto& lines = state.game.ScoreLines;
  const auto line = static_cast<std::size_t>(state.game.CurrentDeal);
  // The score sheet's line for this deal and the totals line after it; either is empty when the
  // sheet is shorter.
  const std::string_view entry = line < lines.size() ? lines[line] : std::string_view{};
  const std::string_view totals = line + 1 < lines.size() ? lines[line + 1] : std::string_view{};

  // Numbers of up to 20 characters: 8 of the deal, 12 of the seats, per trick one leader,
  // four plays of two and a winner; cards: the trump's two and the hands'.
  constexpr std::size_t kFixed = 512;
  const auto tricks = static_cast<std::size_t>(record.trickCount);
  // Per trick: a leader, four plays of two numbers and a winner, each with punctuation; cards: two
  // trumps and four hands of m, each followed by a comma.
  const std::size_t most = kFixed + 20 * kNumberRoom + 8 * (kNumberRoom + 4) +
                           tricks * (32 + 10 * (kNumberRoom + 4)) +
                           (2 + kSeats * static_cast<std::size_t>(m)) * (kCardRoom + 1) +
                           kSeats * 4 + textRoom(entry) + textRoom(totals);
  Cursor out(out_.room(most));
  out.raw("{\"event\":\"deal\",\"game\":");
  out.unsignedNumber(game);
  out.raw(",\"deal\":");
  out.number(state.game.CurrentDeal);
  out.raw(",\"cards\":");
  out.number(m);
  out.raw(",\"type\":\"");
  out.raw(letterOf(d.DealTypeThisDeal));
  out.raw("\",\"dealer\":");
  out.seat(dealer);
  out.raw(",\"mano\":");
  out.seat(state.game.Mano);

  out.raw(",\"trump_card\":");
  out.card(trumpCard);
  // Cards are unique, so a trump card that lies in the dealer's hand was taken from it.
  bool fromDealer = false;
  // Hand slots run from 1 to m.
  for (int slot = 1; slot <= m; ++slot)
    fromDealer = fromDealer || d.Hands[dealer][slot] == trumpCard;
  if (fromDealer) {
    out.raw(",\"trump_card_from\":\"dealer\",\"trump\":");
  } else {
    out.raw(",\"trump_card_from\":\"deck\",\"trump\":");
  }
  // The "trump" field comes from trumpAtBidding, kept apart from trump_card above.
  out.card(record.trumpAtBidding.value_or(Card{}));

  out.raw(",\"hands\":[");
  for (const Seat seat : kAllSeats) {
    if (seat != Seat::Human) out.raw(',');
    out.raw('[');
    for (int slot = 1; slot <= m; ++slot) {
      if (slot > 1) out.raw(',');
      out.card(d.Hands[seat][slot]);
    }
    out.raw(']');
  }

  out.raw("],\"bids\":[");
  // Bids in the order they were made, each as [seat, bid].
  for (int i = 0; i < record.bidCount; ++i) {
    const headless::SeatMove& b = record.bids[static_cast<std::size_t>(i)];
    if (i > 0) out.raw(',');
    out.raw('[');
    out.seat(b.seat);
    out.raw(',');
    out.number(b.value);
    out.raw(']');
  }

  out.raw("],\"auction\":");
  // A deal with no auction record writes null.
  if (record.auction) {
    out.raw("{\"winner\":");
    out.seat(record.auction->seat);
    out.raw(",\"suit\":");
    out.number(record.auction->value);
    out.raw('}');
  } else {
    out.raw("null");
  }

  out.raw(",\"tricks\":[");
  for (int t = 0; t < record.trickCount; ++t) {
    if (t > 0) out.raw(',');
    // Plays are stored flat, four to a trick: trick 2's plays start at index 8.
    const int first = t * kSeats;
    out.raw("{\"leader\":");
    // The leader is the seat of the trick's first play; a trick with no recorded play gets 0.
    out.number(first < record.playCount
                   ? seatNumber(record.plays[static_cast<std::size_t>(first)].seat)
                   : 0);
    out.raw(",\"plays\":[");
    // A trick cut short by the play count writes only the plays it has.
    for (int p = first; p < first + kSeats && p < record.playCount; ++p) {
      if (p > first) out.raw(',');
      out.raw('[');
      out.seat(record.plays[static_cast<std::size_t>(p)].seat);
      out.raw(',');
      out.number(record.plays[static_cast<std::size_t>(p)].value);
      out.raw(']');
    }
    out.raw("],\"winner\":");
    out.seat(record.trickWinners[static_cast<std::size_t>(t)]);
    out.raw('}');
  }

  out.raw("],\"tricks_won\":");
  out.seats(d.TricksWon);
  PerSeat<int> points{};
  for (const Seat seat : kAllSeats) {
    // A deal's points are the new totals less the ones before it: 35 after 20 gives 15.
    points[seat] = state.players.scores[seat] - before[seat];
  }
  out.raw(",\"points\":");
  out.seats(points);
  out.raw(",\"totals\":");
  out.seats(state.players.scores);
  out.raw(",\"score_lines\":[");
  out.text(entry);
  out.raw(',');
  out.text(totals);
  out.raw("]}\n");
  out_.setEnd(out.end());
}

void TranscriptWriter::end(std::uint64_t game, const GameState& state, const std::string& ranking) {
  // scoreSheetLines' lines: up to the first empty one.
  const auto& lines = state.game.ScoreLines;
  // Counts lines up to the first empty one, or all of them if none is empty.
  const std::size_t count = static_cast<std::size_t>(
      std::find(lines.begin(), lines.end(), std::string{}) - lines.begin());
  std::size_t most = 128 + 4 * kNumberRoom + textRoom(ranking);
  for (std::size_t i = 0; i < count; ++i) most += textRoom(lines[i]) + 1;
  Cursor out(out_.room(most));
  out.raw("{\"event\":\"end\",\"game\":");
  out.unsignedNumber(game);
  out.raw(",\"totals\":");
  out.seats(state.players.scores);
  out.raw(",\"ranking\":");
  out.text(ranking);
  out.raw(",\"score_sheet\":[");
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out.raw(',');
    out.text(lines[i]);
  }
  out.raw("]}\n");
  out_.setEnd(out.end());
}

}  // namespace vantrel::sim
