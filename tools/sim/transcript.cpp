#include "transcript.h"

#include <array>
#include <charconv>

namespace vantrel::sim {

void TranscriptWriter::key(std::string_view name) {
  if (line_.back() != '{') line_ += ',';
  line_ += '"';
  line_ += name;
  line_ += "\":";
}

void TranscriptWriter::number(std::int64_t n) {
  std::array<char, 24> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
  line_.append(buffer.data(), end);
}

void TranscriptWriter::text(std::string_view s) {
  line_ += '"';
  for (const char ch : s) {
    switch (ch) {
      case '"':
        line_ += "\\\"";
        break;
      case '\\':
        line_ += "\\\\";
        break;
      case '\r':
        line_ += "\\r";
        break;
      case '\n':
        line_ += "\\n";
        break;
      case '\t':
        line_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          constexpr std::string_view kHex = "0123456789abcdef";
          line_ += "\\u00";
          line_ += kHex[static_cast<unsigned char>(ch) >> 4];
          line_ += kHex[static_cast<unsigned char>(ch) & 0xF];
        } else {
          line_ += ch;
        }
    }
  }
  line_ += '"';
}

void TranscriptWriter::unsignedNumber(std::uint64_t n) {
  std::array<char, 24> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
  line_.append(buffer.data(), end);
}

void TranscriptWriter::card(const Card& c) {
  line_ += '[';
  number(toInt(c.suit));
  line_ += ',';
  number(c.strength);
  line_ += ']';
}

void TranscriptWriter::seatArray(const PerSeat<int>& values) {
  line_ += '[';
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat > 1) line_ += ',';
    number(values[static_cast<std::size_t>(seat)]);
  }
  line_ += ']';
}

void TranscriptWriter::write() {
  line_ += '\n';
  out_ += line_;
  line_.clear();
}

void TranscriptWriter::game(std::uint64_t game, std::uint64_t seed, const GameSetup& setup,
                            int firstDealer) {
  line_ += '{';
  key("event");
  text("game");
  key("game");
  number(static_cast<std::int64_t>(game));
  key("seed");
  unsignedNumber(seed);
  key("options");
  line_ += '"';
  for (const bool on : {setup.options.orosDoble, setup.options.usarDoses,
                        setup.options.deMenosDoble, setup.options.falloTriunfo}) {
    line_ += on ? 'S' : 'N';
  }
  line_ += '"';
  key("game_type");
  number(setup.mintPartida);
  key("num_cart");
  text(setup.schedule.mstrNumCart);
  key("tip_jug");
  text(setup.schedule.mstrTipJug);
  key("deals");
  number(setup.schedule.mintManos);
  key("names");
  line_ += '[';
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat > 1) line_ += ',';
    text(setup.names[static_cast<std::size_t>(seat)]);
  }
  line_ += ']';
  key("first_dealer");
  number(firstDealer);
  line_ += '}';
  write();
}

void TranscriptWriter::deal(std::uint64_t game, const GameState& state,
                            const headless::DealRecord& record, int dealer,
                            const PerSeat<int>& before) {
  const DealState& d = state.deal;
  const int m = d.CardsThisDeal;
  const Card trumpCard = record.trumpCard.value_or(Card{});

  line_ += '{';
  key("event");
  text("deal");
  key("game");
  number(static_cast<std::int64_t>(game));
  key("deal");
  number(state.game.CurrentDeal);
  key("cards");
  number(m);
  key("type");
  text(std::string(1, letterOf(d.DealTypeThisDeal)));
  key("dealer");
  number(dealer);
  key("mano");
  number(state.game.Mano);

  key("trump_card");
  card(trumpCard);
  // Cards are unique, so a trump card that lies in the dealer's hand was taken from it.
  bool fromDealer = false;
  for (int slot = 1; slot <= m; ++slot) {
    fromDealer =
        fromDealer ||
        d.Hands[static_cast<std::size_t>(dealer)][static_cast<std::size_t>(slot)] == trumpCard;
  }
  key("trump_card_from");
  text(fromDealer ? "dealer" : "deck");
  key("trump");
  card(record.trumpAtBidding.value_or(Card{}));

  key("hands");
  line_ += '[';
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat > 1) line_ += ',';
    line_ += '[';
    for (int slot = 1; slot <= m; ++slot) {
      if (slot > 1) line_ += ',';
      card(d.Hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)]);
    }
    line_ += ']';
  }
  line_ += ']';

  key("bids");
  line_ += '[';
  for (int i = 0; i < record.bidCount; ++i) {
    const headless::SeatMove& b = record.bids[static_cast<std::size_t>(i)];
    if (i > 0) line_ += ',';
    line_ += '[';
    number(b.seat);
    line_ += ',';
    number(b.value);
    line_ += ']';
  }
  line_ += ']';

  key("auction");
  if (record.auction) {
    line_ += '{';
    key("winner");
    number(record.auction->seat);
    key("suit");
    number(record.auction->value);
    line_ += '}';
  } else {
    line_ += "null";
  }

  key("tricks");
  line_ += '[';
  for (int t = 0; t < record.trickCount; ++t) {
    if (t > 0) line_ += ',';
    const int first = t * kSeats;
    line_ += '{';
    key("leader");
    number(first < record.playCount ? record.plays[static_cast<std::size_t>(first)].seat : 0);
    key("plays");
    line_ += '[';
    for (int p = first; p < first + kSeats && p < record.playCount; ++p) {
      if (p > first) line_ += ',';
      line_ += '[';
      number(record.plays[static_cast<std::size_t>(p)].seat);
      line_ += ',';
      number(record.plays[static_cast<std::size_t>(p)].value);
      line_ += ']';
    }
    line_ += ']';
    key("winner");
    number(record.trickWinners[static_cast<std::size_t>(t)]);
    line_ += '}';
  }
  line_ += ']';

  key("tricks_won");
  seatArray(d.TricksWon);
  PerSeat<int> points{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    points[s] = state.players.scores[s] - before[s];
  }
  key("points");
  seatArray(points);
  key("totals");
  seatArray(state.players.scores);

  key("score_lines");
  const auto& lines = state.game.ScoreLines;
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) last = i;
  }
  line_ += '[';
  for (std::size_t i = 0; i <= last && i < lines.size(); ++i) {
    if (i > 0) line_ += ',';
    text(lines[i]);
  }
  line_ += ']';
  line_ += '}';
  write();
}

void TranscriptWriter::end(std::uint64_t game, const PerSeat<int>& totals,
                           const std::string& ranking) {
  line_ += '{';
  key("event");
  text("end");
  key("game");
  number(static_cast<std::int64_t>(game));
  key("totals");
  seatArray(totals);
  key("ranking");
  text(ranking);
  line_ += '}';
  write();
}

}  // namespace vantrel::sim
