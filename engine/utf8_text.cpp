/*
 * Text helpers that count characters (code points) in UTF-8 rather than bytes, by skipping
 * continuation bytes, plus a strict validity check and the encoding and decoding of one code
 * point.
 */
#include "engine/utf8_text.h"

#include <cstdint>

namespace vantrel {

// Counts lead bytes and cuts at the lead byte of character `count`, so a multi-byte character is
// never split. For "né" (n, 0xC3 0xA9) and count 1, the cut falls at byte 1 and gives "n". A count
// at or beyond the length returns the whole text.
std::string_view utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isUtf8Continuation(text[i])) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

// Skips `first` characters by the byte length of their prefix, then takes `count` characters of
// the rest; both steps stop at the end of the text.
std::string_view utf8Slice(std::string_view text, std::size_t first, std::size_t count) {
  const std::size_t skipped = utf8Prefix(text, first).size();
  return utf8Prefix(text.substr(skipped), count);
}

// Width is in characters: "né" padded to 4 gets two spaces, making 5 bytes. Text already as wide
// or wider comes back uncut.
std::string utf8PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t length = utf8Length(text);
  if (length < width) out.append(width - length, ' ');
  return out;
}

// Walks one sequence at a time; the final else branch rejects leads 0xC0, 0xC1, any above 0xF4 and
// any stray continuation byte, and a sequence running past the end is refused before its bytes are
// read.
bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    std::size_t length = 0;
    // The allowed range of the second byte narrows for the leads that could otherwise
    // spell an overlong form, a surrogate or a value beyond U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<std::uint8_t>(bytes[i + k]);
      // Only the second byte is held to the narrowed range; the later ones need only be
      // continuation bytes.
      if (k == 1 ? (b < low || b > high) : !isUtf8Continuation(bytes[i + k])) return false;
    }
    i += length;
  }
  return true;
}

// Picks the length from the value's range and puts 6 bits in each continuation byte: U+00E9
// becomes 0xC3 (0xC0 | 0xE9 >> 6) and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t codePoint) {
  const auto byte = [&out](char32_t v) { out.push_back(static_cast<char>(v)); };
  if (codePoint < 0x80) {
    byte(codePoint);
  } else if (codePoint < 0x800) {
    byte(0xC0 | (codePoint >> 6));
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    byte(0xE0 | (codePoint >> 12));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  } else {
    byte(0xF0 | (codePoint >> 18));
    byte(0x80 | ((codePoint >> 12) & 0x3F));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  }
}

// Decodes without checking: the length comes from the lead byte alone, bytes beyond the end are
// skipped, and `i` still moves by the full length, so a loop over the text should test i < size.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(utf8[i]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t cp = length == 1   ? lead
                : length == 2 ? lead & 0x1F
                : length == 3 ? lead & 0x0F
                              : lead & 0x07;
  for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
    cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
  i += length;
  return cp;
}

}  // namespace vantrel
