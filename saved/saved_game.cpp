/*
 * Turns a game in progress into a line-based text and back, and plays it again through the engine.
 * savedGameAtStart captures the set-up, the seat levels, the reveal flag, the preferred trumps and
 * the random position just before the game begins, and saved.inputs holds the inputs.
 * savedGameText writes everything in a fixed line order, and parse reads the lines back in exactly
 * that order, refusing any line that is out of place or malformed. parseSavedGame and
 * replaySavedGame turn any exception into failure. A parsed save still has to pass
 * replaySavedGame, where the engine applies each input; replaysWhole runs that check on a
 * throwaway game.
 */
#include "saved/saved_game.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/utf8_text.h"

namespace vantrel {

namespace {

constexpr std::string_view kFirstLine = "vantrel partida ";
// Each "azar" line carries this many state words; the static_assert in savedGameText keeps the
// state a whole number of lines.
constexpr std::size_t kWordsPerLine = 6;
// The set-up dialog makes at most a few hundred deals; the engine takes at most 10 cards.
constexpr int kMaxDeals = 999;
// Limit in bytes on a decoded name, checked in unescaped after the escapes are undone.
constexpr std::size_t kMaxNameBytes = 255;
// Cap on the input lines one parse reads; the "fin" count is checked against the same range.
constexpr std::size_t kMaxInputs = 200000;

// The only letters a "juegos" value may contain, one per deal.
constexpr std::string_view kDealLetters = "NOSCLU";

char suitLetter(Suit suit) {
  // Indexed by toInt(suit); suitOfLetter maps these same letters back.
  constexpr std::array<char, 5> kLetters{'-', 'B', 'C', 'E', 'O'};
  return kLetters[static_cast<std::size_t>(toInt(suit))];
}

std::optional<Suit> suitOfLetter(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  switch (text[0]) {
    case '-':
      return Suit::None;
    case 'B':
      return Suit::Bastos;
    case 'C':
      return Suit::Copas;
    case 'E':
      return Suit::Espadas;
    case 'O':
      return Suit::Oros;
    default:
      return std::nullopt;
  }
}

// 'S' for true and 'N' for false, the two letters flagOfLetter accepts.
char flagLetter(bool on) {
  return on ? 'S' : 'N';
}

std::optional<bool> flagOfLetter(std::string_view text) {
  if (text == "S") return true;
  if (text == "N") return false;
  return std::nullopt;
}

// A name is the rest of its line: the backslash and the control characters escaped.
std::string escaped(std::string_view name) {
  // Each control byte becomes "\x" plus two lowercase hex digits, so 0x0A becomes "\x0a" and a
  // name never breaks its line; a backslash is doubled, so that "\x" typed in a name reads back as
  // text.
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// Accepts only lowercase digits, the form escaped writes, so unescaped refuses "\x0A".
std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// Checks that the bytes a name decodes to are well-formed UTF-8: lead bytes C0, C1 and F5 and
// above are refused, and each code point must not be overlong, a surrogate or beyond 0x10FFFF.
bool validUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t more = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      point = lead & 0x07;
    } else {
      return false;
    }
    // The lead byte needs `more` continuation bytes after it; a sequence cut short by the end of
    // the text fails here.
    if (text.size() - i <= more) return false;
    for (std::size_t k = 1; k <= more; ++k) {
      if (!isUtf8Continuation(text[i + k])) return false;
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // The smallest code point each length may carry. For "\xC3\xA9" the point is (0x03 << 6) |
    // 0x29 = 0xE9, which is at least 0x80, so it passes.
    const std::uint32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    // A raw control byte is refused, because the save holds them only escaped.
    if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
      continue;
    }
    // Anything else after a backslash must be "x" and two hex digits, all inside the text; a lone
    // backslash at the end fails here.
    if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
    const auto high = hexDigit(text[i + 2]);
    const auto low = hexDigit(text[i + 3]);
    if (!high || !low) return std::nullopt;
    out += static_cast<char>(*high * 16 + *low);
    i += 3;
  }
  // Length and UTF-8 are checked on the decoded bytes, not on the escaped text.
  if (out.size() > kMaxNameBytes || !validUtf8(out)) return std::nullopt;
  return out;
}

template <class Number>
std::optional<Number> numberOf(std::string_view text, Number least, Number most, int base = 10) {
  Number value{};
  // Twenty characters is the width of the largest std::uint64_t value, so longer text cannot be a
  // value in range.
  if (text.empty() || text.size() > 20) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars takes no blanks and no '+', and the whole word must be consumed, so "12x" is
  // refused rather than read as 12.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

// The lines of a text that ends in a line break, one at a time, each cut into its words
// at single spaces.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // Returns each line without its '\n'. A last line with no '\n' after it is never returned, so a
  // truncated save fails.
  std::optional<std::string_view> line() {
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view out = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return out;
  }
  // True only once every byte, including the final '\n', has been read.
  bool atEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Exactly N words; more or fewer, or an empty word, and the line is not one of ours.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> wordsOf(std::string_view line) {
  std::array<std::string_view, N> words{};
  for (std::size_t k = 0; k < N; ++k) {
    // Only the last word runs to the end of the line, so any space left in it means there are too
    // many words.
    const std::size_t space = k + 1 < N ? line.find(' ') : std::string_view::npos;
    words[k] = line.substr(0, space);
    // Two spaces in a row give an empty word, which also fails.
    if (words[k].empty() || words[k].find(' ') != std::string_view::npos) return std::nullopt;
    if (space == std::string_view::npos) {
      if (k + 1 != N) return std::nullopt;
      return words;
    }
    line.remove_prefix(space + 1);
  }
  return std::nullopt;
}

// "key value": the value of a line with that key.
std::optional<std::string_view> valueOf(std::optional<std::string_view> line,
                                        std::string_view key) {
  // The line must hold the key, one space and then the value, which may be empty: "tipo " yields
  // "", and numberOf then refuses it.
  if (!line || line->size() <= key.size() || line->substr(0, key.size()) != key ||
      (*line)[key.size()] != ' ') {
    return std::nullopt;
  }
  return line->substr(key.size() + 1);
}

std::optional<Seat> seatOfWord(std::string_view word) {
  const auto number = numberOf(word, 1, kSeats);
  return number ? seatOfNumber(*number) : std::nullopt;
}

std::optional<Game::LoggedInput> inputOf(std::string_view line) {
  using Kind = Game::LoggedInput::Kind;
  // "sigue" carries nothing and must stand alone on its line.
  if (line == "sigue") return Game::LoggedInput{Kind::Advance};
  // The verb runs up to the first space. "apuesta 2 3 O" gives seat 2, a bid of 3 (within
  // 0..kMaxCardsPerPlayer) and the suit read from "O".
  const std::size_t space = line.find(' ');
  const std::string_view verb = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
  if (verb == "apuesta") {
    const auto w = wordsOf<3>(rest);
    if (!w) return std::nullopt;
    const auto seat = seatOfWord((*w)[0]);
    const auto bid = numberOf((*w)[1], 0, kMaxCardsPerPlayer);
    const auto suit = suitOfLetter((*w)[2]);
    if (!seat || !bid || !suit) return std::nullopt;
    return Game::LoggedInput{Kind::Bid, *seat, *bid, *suit};
  }
  if (verb == "triunfo") {
    const auto w = wordsOf<2>(rest);
    if (!w) return std::nullopt;
    const auto seat = seatOfWord((*w)[0]);
    const auto suit = suitOfLetter((*w)[1]);
    // Naming trump needs a real suit, so the "-" letter that a bid accepts is refused here.
    if (!seat || !suit || *suit == Suit::None) return std::nullopt;
    return Game::LoggedInput{Kind::NameTrump, *seat, 0, *suit};
  }
  if (verb == "carta") {
    const auto w = wordsOf<2>(rest);
    if (!w) return std::nullopt;
    const auto seat = seatOfWord((*w)[0]);
    // Card slots start at 1.
    const auto slot = numberOf((*w)[1], 1, kMaxCardsPerPlayer);
    if (!seat || !slot) return std::nullopt;
    return Game::LoggedInput{Kind::PlayCard, *seat, *slot};
  }
  return std::nullopt;
}

// Writes the forms inputOf reads back; the seat text is built for every kind, though "sigue" does
// not use it.
std::string inputLine(const Game::LoggedInput& input) {
  using Kind = Game::LoggedInput::Kind;
  const std::string seat = std::to_string(seatNumber(input.seat));
  switch (input.kind) {
    case Kind::Advance:
      return "sigue";
    case Kind::Bid:
      return "apuesta " + seat + " " + std::to_string(input.value) + " " + suitLetter(input.suit);
    case Kind::NameTrump:
      return "triunfo " + seat + " " + suitLetter(input.suit);
    case Kind::PlayCard:
      return "carta " + seat + " " + std::to_string(input.value);
  }
  // Reached only for a kind outside the four cases.
  return {};
}

std::optional<SavedGame> parse(std::string_view text) {
  if (text.size() > kMaxSavedGameBytes) return std::nullopt;
  LineReader lines(text);
  SavedGame saved;
  GameSetup& setup = saved.setup;

  const auto first = lines.line();
  // The first line must name this exact version; a save of any other version is refused.
  if (!first || *first != std::string(kFirstLine) + std::to_string(kSavedGameVersion)) {
    return std::nullopt;
  }
  // valueOf takes the optional line as it is, so running out of lines fails the same way as a
  // wrong key.
  const auto tipo = valueOf(lines.line(), "tipo");
  const auto cartas = valueOf(lines.line(), "cartas");
  const auto juegos = valueOf(lines.line(), "juegos");
  if (!tipo || !cartas || !juegos) return std::nullopt;
  const auto mintPartida = numberOf(*tipo, 0, 3);
  // Each deal takes one letter in "juegos" and two digits in "cartas", so three deals need a
  // six-digit cartas value; both are capped at kMaxDeals deals.
  if (!mintPartida || juegos->size() > static_cast<std::size_t>(kMaxDeals) ||
      cartas->size() != 2 * juegos->size() ||
      juegos->find_first_not_of(kDealLetters) != std::string_view::npos ||
      cartas->find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  setup.mintPartida = *mintPartida;
  // The deal count is the length of juegos.
  setup.schedule = {std::string(*cartas), std::string(*juegos), static_cast<int>(juegos->size())};

  const auto opciones = valueOf(lines.line(), "opciones");
  if (!opciones) return std::nullopt;
  const auto flags = wordsOf<4>(*opciones);
  if (!flags) return std::nullopt;
  // The four flags are placed positionally into setup.options.
  std::array<bool, 4> on{};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto flag = flagOfLetter((*flags)[k]);
    if (!flag) return std::nullopt;
    on[k] = *flag;
  }
  setup.options = {on[0], on[1], on[2], on[3]};

  // One line per seat in kAllSeats order: "jugador", the seat number, 'N' or 'D', a space, and the
  // escaped name, which may be empty.
  for (const Seat seat : kAllSeats) {
    const auto rest = valueOf(lines.line(), "jugador " + std::to_string(seatNumber(seat)));
    if (!rest || rest->size() < 2 || ((*rest)[0] != 'N' && (*rest)[0] != 'D') ||
        (*rest)[1] != ' ') {
      return std::nullopt;
    }
    const auto name = unescaped(rest->substr(2));
    if (!name) return std::nullopt;
    saved.levels[seat] = (*rest)[0];
    setup.names[seat] = *name;
  }

  const auto vistas = valueOf(lines.line(), "manos-vistas");
  const auto revealed = vistas ? flagOfLetter(*vistas) : std::nullopt;
  if (!revealed) return std::nullopt;
  saved.handsRevealed = *revealed;

  const auto preferidos = valueOf(lines.line(), "preferidos");
  const auto suits = preferidos ? wordsOf<4>(*preferidos) : std::nullopt;
  if (!suits) return std::nullopt;
  for (const Seat seat : kAllSeats) {
    // The suit for each seat is picked by its seatIndex.
    const auto suit = suitOfLetter((*suits)[seatIndex(seat)]);
    if (!suit) return std::nullopt;
    saved.preferredTrumps[seat] = *suit;
  }

  const auto semilla = valueOf(lines.line(), "azar-semilla");
  const auto siguiente = valueOf(lines.line(), "azar-siguiente");
  const auto seed = semilla ? numberOf<std::uint64_t>(*semilla, 0, UINT64_MAX) : std::nullopt;
  const auto next =
      siguiente ? numberOf<std::size_t>(*siguiente, 0, saved.random.words.size()) : std::nullopt;
  if (!seed || !next) return std::nullopt;
  saved.random.seed = *seed;
  saved.random.next = *next;
  // There are words.size() / kWordsPerLine "azar" lines, each holding exactly six hex words.
  for (std::size_t i = 0; i < saved.random.words.size(); i += kWordsPerLine) {
    const auto azar = valueOf(lines.line(), "azar");
    const auto words = azar ? wordsOf<kWordsPerLine>(*azar) : std::nullopt;
    if (!words) return std::nullopt;
    for (std::size_t k = 0; k < kWordsPerLine; ++k) {
      // Each word must be exactly 16 digits, the width savedGameText pads every word to.
      if ((*words)[k].size() != 16) return std::nullopt;
      const auto word = numberOf<std::uint64_t>((*words)[k], 0, UINT64_MAX, 16);
      if (!word) return std::nullopt;
      saved.random.words[i + k] = *word;
    }
  }

  // Input lines run until "fin". Its count must equal the number of inputs read, and it must be
  // the last line, so a save with dropped lines or trailing lines fails.
  for (;;) {
    const auto line = lines.line();
    if (!line) return std::nullopt;
    if (const auto fin = valueOf(line, "fin")) {
      const auto count = numberOf<std::size_t>(*fin, 0, kMaxInputs);
      if (!count || *count != saved.inputs.size() || !lines.atEnd()) return std::nullopt;
      return saved;
    }
    const auto input = inputOf(*line);
    // Reading stops at kMaxInputs inputs, the same bound as the fin count.
    if (!input || saved.inputs.size() == kMaxInputs) return std::nullopt;
    saved.inputs.push_back(*input);
  }
}

}  // namespace

SavedGame savedGameAtStart(const GameSetup& setup, const PerSeat<char>& levels, const Game& game,
                           const SeededRandom& random) {
  SavedGame saved;
  saved.setup = setup;
  saved.levels = levels;
  // The reveal flag and the preferred trumps are read from the game as it stands before beginGame,
  // and the position from the source it will draw on.
  saved.handsRevealed = game.state().table.RevealHands;
  saved.preferredTrumps = game.state().deal.PreferredTrump;
  saved.random = random.position();
  return saved;
}

std::string savedGameText(const SavedGame& saved) {
  // Every "azar" line is full only when the state splits evenly into lines of six words.
  static_assert(SeededRandom::kStateWords % kWordsPerLine == 0);
  const GameSetup& setup = saved.setup;
  std::string out;
  // An estimate: the fixed lines plus about twelve bytes per input line.
  out.reserve(8192 + saved.inputs.size() * 12);
  out += std::string(kFirstLine) + std::to_string(kSavedGameVersion) + "\n";
  out += "tipo " + std::to_string(setup.mintPartida) + "\n";
  out += "cartas " + setup.schedule.mstrNumCart + "\n";
  out += "juegos " + setup.schedule.mstrTipJug + "\n";
  const RuleOptions& o = setup.options;
  out += std::string("opciones ") + flagLetter(o.orosDoble) + " " + flagLetter(o.usarDoses) + " " +
         flagLetter(o.deMenosDoble) + " " + flagLetter(o.falloTriunfo) + "\n";
  for (const Seat seat : kAllSeats) {
    out += "jugador " + std::to_string(seatNumber(seat)) + " " + saved.levels[seat] + " " +
           escaped(setup.names[seat]) + "\n";
  }
  out += std::string("manos-vistas ") + flagLetter(saved.handsRevealed) + "\n";
  out += "preferidos";
  for (const Seat seat : kAllSeats) {
    out += ' ';
    out += suitLetter(saved.preferredTrumps[seat]);
  }
  out += "\n";
  out += "azar-semilla " + std::to_string(saved.random.seed) + "\n";
  out += "azar-siguiente " + std::to_string(saved.random.next) + "\n";
  for (std::size_t i = 0; i < saved.random.words.size(); ++i) {
    // Six words per line: "azar" opens the line before the first word, and '\n' closes it after
    // the sixth.
    if (i % kWordsPerLine == 0) out += "azar";
    std::array<char, 16> hex{};
    const std::uint64_t word = saved.random.words[i];
    for (std::size_t k = 0; k < hex.size(); ++k) {
      // Most significant nibble first, zero-padded: the word 0x1f becomes fifteen zeros followed
      // by "f".
      hex[k] = "0123456789abcdef"[(word >> (60 - 4 * k)) & 0xF];
    }
    out += ' ';
    out.append(hex.data(), hex.size());
    if (i % kWordsPerLine == kWordsPerLine - 1) out += '\n';
  }
  for (const Game::LoggedInput& input : saved.inputs) out += inputLine(input) + "\n";
  out += "fin " + std::to_string(saved.inputs.size()) + "\n";
  return out;
}

std::optional<SavedGame> parseSavedGame(std::string_view text) {
  try {
    // Any exception from parsing, such as a failed allocation, becomes nullopt.
    return parse(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool replaySavedGame(const SavedGame& saved, Game& game, SeededRandom& random) {
  try {
    const std::optional<SeededRandom> start = SeededRandom::at(saved.random);
    // Replay needs a game not yet begun and a position the random source accepts.
    if (!start || game.state().phase != Phase::NoGame) return false;
    if (saved.handsRevealed != game.state().table.RevealHands) {
      // One gesture flips RevealHands; if the flag still differs afterward, the saved flag cannot
      // be reached and replay fails.
      game.revealGesture();  // still armed in a game never begun
      if (saved.handsRevealed != game.state().table.RevealHands) return false;
    }
    // The source is set to the saved position before beginGame, so the deals draw as they did the
    // first time.
    random = *start;
    game.setPreferredTrumps(saved.preferredTrumps);
    game.beginGame(saved.setup);
    for (const Game::LoggedInput& input : saved.inputs) {
      // Any input the engine does not apply stops the replay with the game part-way through.
      if (game.apply(input) != InputResult::Applied) return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool replaysWhole(const SavedGame& saved) {
  // A throwaway source and game; replaySavedGame overwrites this seed with the saved position.
  SeededRandom random(0);
  Game game(random);
  game.keepScoreSheetText(false);
  return replaySavedGame(saved, game, random);
}

}  // namespace vantrel
