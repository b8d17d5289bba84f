/*
 * Turns the simulator's argument list into a SimConfig, or into a one-line error message. Each
 * argument is checked as it is read, in order, and both --name=value and --name value are
 * accepted. Checks that join options (replay against games and seed, blocks against game type) run
 * once the list is done. Last of all, the deal schedule is composed from the game type, the blocks
 * and the twos option. helpText() documents the same options and limits.
 */
#include "sim_args.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>

#include "engine/utf8_text.h"

namespace vantrel::sim {

namespace {

constexpr std::size_t kMaxBlocks = 9;      // the set-up dialog's list holds nine
constexpr std::size_t kMaxNameLength = 8;  // "Nombres (max. 8 letras):"
// The cap --jobs accepts, and also the top of the default one-per-core count.
constexpr std::uint64_t kMaxJobs = 256;

// Keeps empty pieces: "a,,b" gives three parts and an empty text gives one empty part, so --names
// counts a missing name and --blocks reports an empty block name as unknown.
std::vector<std::string> splitCommas(std::string_view text) {
  std::vector<std::string> parts;
  for (;;) {
    const auto comma = text.find(',');
    parts.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

// Takes digits only: a sign, a space or trailing text is refused, and from_chars reports a value
// above 2^64-1 as out of range, which also ends in nullopt.
std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Bytes 0x80 and up are not control characters here, so UTF-8 letters in names pass.
bool isControl(char ch) {
  return static_cast<unsigned char>(ch) < 0x20 || ch == '\x7F';
}

// Only spaces are trimmed; a tab stays and is then refused as a control character.
std::string_view trimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Joins the known captions with ", " for the unknown-block message.
std::string blockCaptions() {
  std::string list;
  for (const BlockButton& b : kBlockButtons) {
    if (!list.empty()) list += ", ";
    list += b.caption;
  }
  return list;
}

}  // namespace

ParsedArgs parseArgs(const std::vector<std::string>& args) {
  ParsedArgs out;
  SimConfig& c = out.config;
  std::optional<GameType> gameType;
  bool blocksGiven = false;
  bool gamesGiven = false;
  std::optional<int> jobs;

  // Returns a copy of `out` carrying the message, so each check can end parsing with return
  // fail(...).
  const auto fail = [&out](std::string message) {
    // An echoed argument may hold a line break, and the error must stay one line.
    std::replace_if(message.begin(), message.end(), isControl, '?');
    out.error = std::move(message);
    return out;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only an argument starting with "--" is split, at its first '=': "--games=5" gives --games
    // and 5, while "-h=1" stays whole and is refused below as an unknown option.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") {
      if (value) return fail("--help takes no value");
      // Parsing goes on, so a bad argument after --help still fails; only the checks after the
      // loop are skipped.
      c.help = true;
      continue;
    }
    if (name == "--quiet") {
      if (value) return fail("--quiet takes no value");
      c.quiet = true;
      continue;
    }
    // The options that take a value; the final else below reaches --transcript by elimination, so
    // a new name added here needs its own branch.
    static constexpr std::string_view kWithValue[] = {
        "--games", "--seed",       "--game-type", "--blocks", "--options",
        "--names", "--transcript", "--jobs",      "--replay", "--levels"};
    if (std::find(std::begin(kWithValue), std::end(kWithValue), name) == std::end(kWithValue)) {
      return fail(name.rfind("-", 0) == 0 ? "unknown option " + name
                                          : "unexpected argument " + name);
    }
    // Without '=' the next argument is the value whatever it looks like: "--games --quiet" reads
    // --quiet as the number and fails.
    if (!value) {
      if (i + 1 >= args.size()) return fail(name + " needs a value");
      value = args[++i];
    }
    const std::string& v = *value;

    if (name == "--games") {
      const auto n = parseUnsigned(v);
      if (!n || *n == 0) return fail("--games needs a whole number of at least 1, not '" + v + "'");
      // A repeated option overwrites the earlier value; a repeated --blocks replaces the whole
      // list.
      c.games = *n;
      gamesGiven = true;
    } else if (name == "--jobs") {
      const auto n = parseUnsigned(v);
      if (!n || *n == 0 || *n > kMaxJobs) {
        return fail("--jobs needs a whole number from 1 to 256, not '" + v + "'");
      }
      jobs = static_cast<int>(*n);
    } else if (name == "--replay") {
      const auto n = parseUnsigned(v);
      if (!n) {
        return fail("--replay needs a game's seed from 0 to 18446744073709551615, not '" + v + "'");
      }
      c.replay = *n;
    } else if (name == "--seed") {
      const auto n = parseUnsigned(v);
      if (!n)
        return fail("--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'");
      c.seed = *n;
    } else if (name == "--game-type") {
      const auto n = parseUnsigned(v);
      // The number is cast straight to GameType, so 0 to 3 must be its values in the order the
      // help text lists them.
      if (!n || *n > 3) return fail("--game-type needs 0, 1, 2 or 3, not '" + v + "'");
      gameType = static_cast<GameType>(*n);
    } else if (name == "--blocks") {
      blocksGiven = true;
      c.blocks = splitCommas(v);
      // The count is checked before the names, so ten known blocks fail here.
      if (c.blocks.size() > kMaxBlocks) return fail("--blocks takes at most 9 blocks");
      for (const std::string& block : c.blocks) {
        const bool known =
            std::any_of(kBlockButtons.begin(), kBlockButtons.end(),
                        [&block](const BlockButton& b) { return b.caption == block; });
        if (!known) {
          return fail("unknown block '" + block + "' in --blocks (blocks: " + blockCaptions() +
                      ")");
        }
      }
    } else if (name == "--options") {
      // Letters must be upper case; each is kept as a one-letter string in the options' order.
      const bool good = v.size() == 4 && std::all_of(v.begin(), v.end(), [](char ch) {
                          return ch == 'S' || ch == 'N';
                        });
      if (!good) return fail("--options needs four letters S or N, such as SNNN, not '" + v + "'");
      for (std::size_t k = 0; k < 4; ++k) c.options[k] = std::string(1, v[k]);
    } else if (name == "--levels") {
      const bool good = v.size() == 4 && std::all_of(v.begin(), v.end(), [](char ch) {
                          return ch == 'N' || ch == 'D';
                        });
      if (!good) return fail("--levels needs four letters N or D, such as DNNN, not '" + v + "'");
      c.levels = v;
    } else if (name == "--names") {
      // The list follows seat order through seatIndex, and error messages count seats from 1
      // through seatNumber.
      const auto names = splitCommas(v);
      if (names.size() != 4) return fail("--names needs four names separated by commas");
      for (const Seat seat : kAllSeats) {
        const std::string_view trimmed = trimSpaces(names[seatIndex(seat)]);
        if (!isValidUtf8(trimmed)) {
          return fail("--names: name " + std::to_string(seatNumber(seat)) + " is not UTF-8");
        }
        // Length is counted in UTF-8 characters after trimming: " Ana " passes as 3, and a name
        // made only of spaces fails as empty.
        const std::size_t length = utf8Length(trimmed);
        if (length == 0)
          return fail("--names: name " + std::to_string(seatNumber(seat)) + " is empty");
        // A control character would break the summary's one line per seat.
        if (std::any_of(trimmed.begin(), trimmed.end(), isControl)) {
          return fail("--names: name " + std::to_string(seatNumber(seat)) +
                      " holds a control character");
        }
        if (length > kMaxNameLength) {
          return fail("--names: '" + std::string(trimmed) + "' is longer than 8 characters");
        }
        c.names[seat] = std::string(trimmed);
      }
    } else {
      if (v.empty()) return fail("--transcript needs a file name, or - for standard output");
      c.transcript = v;
    }
  }
  // With --help the cross-checks and the schedule are skipped.
  if (c.help) return out;

  // Any --seed counts here, even 0, since seed is optional rather than a number with a default.
  if (c.replay && (gamesGiven || c.seed)) {
    return fail("--replay plays the one game of its seed: no --games or --seed with it");
  }
  // One thread per core unless told; a replay is one game.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency() may report 0, which the clamp raises to 1; on 300 cores it gives 256. A
  // replay ignores --jobs.
  c.jobs = c.replay ? 1 : jobs.value_or(std::clamp(cores, 1, static_cast<int>(kMaxJobs)));

  // Blocks alone imply type 3; with an explicit --game-type, only 3 is allowed alongside them.
  if (blocksGiven && gameType && *gameType != GameType::Personalizada) {
    return fail("--blocks is the custom list of --game-type 3");
  }
  c.gameType = gameType.value_or(blocksGiven ? GameType::Personalizada : GameType::Estandar);
  // The twos option (Option::UsarDoses) takes part in composing the schedule.
  auto schedule = composeSchedule(c.gameType, c.blocks, isOn(c.options, Option::UsarDoses));
  // A schedule that cannot be composed is reported as the missing-blocks case.
  if (!schedule) return fail("no deal selected: --game-type 3 needs --blocks");
  c.schedule = std::move(*schedule);
  return out;
}

// The defaults and limits stated here are those of SimConfig and parseArgs, so a change to either
// needs the text changed too.
std::string helpText() {
  return R"(Usage: vantrel-sim [options]

Plays complete games of Vantrel (Pocha) with the computer strategy in all four seats,
through the game's own engine, and prints a summary of the run.

Options:
  --games N          games to play (default 1)
  --seed S           seed of the run, 0 to 2^64-1 (default: from the clock); each
                     game has its own seed drawn from it, so the same seed plays the
                     same games, byte for byte, whatever --jobs says
  --jobs N           threads playing games at once, 1 to 256 (default: one per core);
                     they change the speed and nothing else
  --replay SEED      play again the one game whose "game" line carries this seed
                     (with the same --game-type, --blocks, --options and --names); its
                     lines are those of the run, numbered as game 1
  --game-type T      0 ESTANDAR., 1 PENSEMOS., 2 A SUDAR., 3 PERSONALIZADA
                     (default 0, or 3 when --blocks is given)
  --blocks LIST      the custom list of game type 3, up to nine block names separated
                     by commas: Subir, Bajar, Todas, Ciega, Subasta, Oros, Nula, Libre
  --options XXXX     four letters S (on) or N (off) for OROSDOBLE, USARDOSES,
                     DEMENOSDOBLE and FALLOTRIUNFO (default SNNN)
  --names A,B,C,D    the players of seats 1 to 4, up to 8 characters each
                     (default Jugador,Disgusto,Gusto,Susto)
  --levels XXXX      the player of seats 1 to 4: N the computer strategy, D the
                     "Difícil" player that looks ahead (default NNNN)
  --transcript FILE  write every game, deal and end of game as JSON Lines to FILE
                     (- for standard output; the summary then goes to standard error)
  --quiet            print no summary
  --help             show this text

The summary gives per seat the mean final score, the share of deals whose bid was
exact and the games won (a game with a tie at the top counts for every tied seat),
the seed, with "Difícil" seats the processor time of their decisions, and as its
last line the speed in deals per second. Progress is shown on
standard error when it is a terminal and the run lasts more than a second.

Exit status: 0 done, 1 the transcript could not be written, 2 bad arguments.
)";
}

}  // namespace vantrel::sim
