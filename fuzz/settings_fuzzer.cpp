// The settings file as any bytes at all, then a start and a write of one key:
// - loading never fails, and its text is valid UTF-8 that reads back whole;
// - text made UTF-16 without a mark, or with CR line ends, reads as the text itself;
// - a file of ordinary text stays writable through a start;
// - a file said to be exact encodes back to the same bytes (Windows-1252: to the same text);
// - a written value reads back, before and after the text is parsed again;
// - every line that is not ours is unchanged;
// - a second start or the same write again changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini_text.h"
#include "settings/text_encoding.h"

namespace {

using vantrel::IniText;

struct Key {
  std::string_view name;
  std::string_view defaultValue;
};

constexpr std::array<Key, 18> kKeys{{{"OROSDOBLE", "S"},
                                     {"USARDOSES", "N"},
                                     {"DEMENOSDOBLE", "N"},
                                     {"FALLOTRIUNFO", "N"},
                                     {"TIPO", "0"},
                                     {"JUGADA1", ""},
                                     {"JUGADA2", ""},
                                     {"JUGADA3", ""},
                                     {"JUGADA4", ""},
                                     {"JUGADA5", ""},
                                     {"JUGADA6", ""},
                                     {"JUGADA7", ""},
                                     {"JUGADA8", ""},
                                     {"JUGADA9", ""},
                                     {"JUGADOR1", "Jugador"},
                                     {"JUGADOR2", "Disgusto"},
                                     {"JUGADOR3", "Gusto"},
                                     {"JUGADOR4", "Susto"}}};
constexpr std::string_view kSection = "OPCIONES";

void check(bool ok) {
  if (!ok) std::abort();
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// An entry line of this key, or this section's header: the only lines a write may touch.
bool isEntryOf(const IniText::Line& line, std::string_view key) {
  const std::string_view body = trimmed(line.content, " \t");
  if (body.empty() || body.front() == ';' || body.front() == '#') return false;
  if (body.front() == '[' && body.find(']') != std::string_view::npos) return false;
  const std::size_t equals = line.content.find('=');
  return equals != std::string::npos &&
         sameName(trimmed(std::string_view(line.content).substr(0, equals), " \t"), key);
}

bool isHeaderOf(const IniText::Line& line, std::string_view section) {
  return line.content == "[" + std::string(section) + "]";
}

// After a write of `key`, the lines of `before` are all in `after`, in order and unchanged,
// except one entry of the key (its value) and the ending of a last line that had none;
// at most the key's line and its section's header were added.
void checkOnlyOursChanged(const IniText& before, const IniText& after, std::string_view key) {
  const auto& b = before.lines();
  const auto& a = after.lines();
  std::size_t i = 0;
  std::size_t j = 0;
  int changed = 0;
  int added = 0;
  while (i < b.size() && j < a.size()) {
    const bool lastLine = i + 1 == b.size();
    const bool endingKept = a[j].ending == b[i].ending || (lastLine && b[i].ending.empty());
    if (a[j].content == b[i].content && endingKept) {
      ++i;
      ++j;
    } else if (changed == 0 && isEntryOf(b[i], key) && isEntryOf(a[j], key) && endingKept) {
      ++changed;
      ++i;
      ++j;
    } else if (isEntryOf(a[j], key) || isHeaderOf(a[j], kSection)) {
      ++added;
      ++j;
    } else {
      check(false);
    }
  }
  check(i == b.size());
  for (; j < a.size(); ++j) {
    check(isEntryOf(a[j], key) || isHeaderOf(a[j], kSection));
    ++added;
  }
  check(added <= 2 && (changed == 0 || added == 0));
}

// What a start does: each key read, a missing non-blank default written back.
void start(IniText& text) {
  for (const Key& key : kKeys) {
    const std::string value = text.value(kSection, key.name).value_or("");
    if (value.empty() && !key.defaultValue.empty()) {
      const IniText before = text;
      text.setValue(kSection, key.name, key.defaultValue);
      checkOnlyOursChanged(before, text, key.name);
      check(text.value(kSection, key.name) == std::string(key.defaultValue));
    }
  }
}

// The forms a file may be turned into before it is read; most bytes leave it as it is,
// so that the seeds written as files stay what they are.
enum class Form { AsIs, Utf16Little, Utf16Big, CarriageReturns };

Form formOf(std::uint8_t byte) {
  switch (byte) {
    case 253:
      return Form::Utf16Little;
    case 254:
      return Form::Utf16Big;
    case 255:
      return Form::CarriageReturns;
    default:
      return Form::AsIs;
  }
}

// The text (valid UTF-8) as UTF-16 without a mark, and whether every character is Latin-1
// and not NUL, which is the text the reader must recognise.
std::string bareUtf16(const std::string& utf8, bool bigEndian, bool& latin1) {
  const std::string marked = vantrel::encodeText(
      utf8, bigEndian ? vantrel::TextEncoding::Utf16Be : vantrel::TextEncoding::Utf16Le);
  const std::string units = marked.substr(2);
  latin1 = !units.empty();
  for (std::size_t i = 0; i < units.size(); i += 2) {
    const char high = units[bigEndian ? i : i + 1];
    const char low = units[bigEndian ? i + 1 : i];
    latin1 = latin1 && high == '\0' && low != '\0';
  }
  return units;
}

void checkUtf16(const std::string& source, bool bigEndian) {
  bool latin1 = false;
  const std::string bytes = bareUtf16(source, bigEndian, latin1);
  const vantrel::TextEncoding form =
      bigEndian ? vantrel::TextEncoding::Utf16BeBare : vantrel::TextEncoding::Utf16LeBare;
  const vantrel::DecodedText decoded = vantrel::decodeText(bytes);
  if (latin1) check(decoded.encoding == form && decoded.exact);
  if (decoded.encoding == form && decoded.exact) {
    check(decoded.utf8 == source);
    check(vantrel::encodeText(decoded.utf8, form) == bytes);
  }
}

// UTF-16 without a mark has NULs in it; every other encoding is written back whatever the
// game adds.
bool isOrdinaryEncoding(vantrel::TextEncoding encoding) {
  return encoding != vantrel::TextEncoding::Utf16LeBare &&
         encoding != vantrel::TextEncoding::Utf16BeBare;
}

// Every LF and CR LF made a lone CR: the same lines, each ending in CR.
void checkCarriageReturns(const std::string& source) {
  if (source.find('\r') != std::string::npos) return;
  std::string old = source;
  for (char& c : old) c = c == '\n' ? '\r' : c;
  const IniText lf(source);
  const IniText cr(old);
  check(lf.lines().size() == cr.lines().size());
  for (std::size_t i = 0; i < lf.lines().size(); ++i) {
    check(lf.lines()[i].content == cr.lines()[i].content);
    check(cr.lines()[i].ending == (lf.lines()[i].ending.empty() ? "" : "\r"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Key& key = kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)];
  const Form form = formOf(in.ConsumeIntegral<std::uint8_t>());
  const std::string value = in.ConsumeRandomLengthString(300);
  std::string file = in.ConsumeRemainingBytesAsString();
  if (form != Form::AsIs && vantrel::isValidUtf8(file)) {
    if (form == Form::CarriageReturns) {
      checkCarriageReturns(file);
      for (char& c : file) c = c == '\n' ? '\r' : c;
    } else {
      checkUtf16(file, form == Form::Utf16Big);
      bool latin1 = false;
      file = bareUtf16(file, form == Form::Utf16Big, latin1);
    }
  }

  const vantrel::DecodedText decoded = vantrel::decodeText(file);
  check(vantrel::isValidUtf8(decoded.utf8));
  if (decoded.exact) {
    const std::string back = vantrel::encodeText(decoded.utf8, decoded.encoding);
    if (decoded.encoding == vantrel::TextEncoding::Cp1252) {
      check(vantrel::decodeText(back).utf8 == decoded.utf8);
    } else {
      check(back == file);
    }
  }

  // A file of ordinary text that may be written stays writable through a start; its bytes
  // then read back as the same text in the same encoding.
  const bool ordinary =
      decoded.exact && file.find('\0') == std::string::npos && isOrdinaryEncoding(decoded.encoding);
  IniText text(decoded.utf8);
  check(text.text() == decoded.utf8);
  start(text);
  if (ordinary) check(vantrel::encodeExactly(text.text(), decoded.encoding).has_value());
  {
    IniText again(text.text());
    start(again);
    check(!again.changed());
  }

  const IniText before = text;
  text.setValue(kSection, key.name, value);
  checkOnlyOursChanged(before, text, key.name);
  const std::string_view written =
      std::string_view(value).substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
  const std::string expected(trimmed(written, " \t\r"));
  check(text.value(kSection, key.name) == expected);
  const std::string once = text.text();
  IniText reread(once);
  check(reread.value(kSection, key.name) == expected);
  reread.setValue(kSection, key.name, value);
  check(!reread.changed() && reread.text() == once);
  return 0;
}
