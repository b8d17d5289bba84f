#include "settings/text_encoding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vantrel {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80 && b < 0xA0) {
      appendUtf8(out, kCp1252High[b - 0x80]);
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

namespace {

bool isAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<std::uint8_t>(c) >= 0x80) return false;
  }
  return true;
}

// Line by line: a valid UTF-8 line as it is, any other as Windows-1252. Exact only when
// one reading covers the whole file, which the callers try first.
std::string decodeLines(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(0, length);
    out += isValidUtf8(line) ? std::string(line) : cp1252ToUtf8(line);
    bytes.remove_prefix(length);
  }
  return out;
}

// Which byte of the pairs is NUL in more than half of them, if either: no 8-bit text has
// that many NULs, and UTF-16 text of mostly Latin-1 characters always does. A file of
// NULs alone reads as little-endian, as Windows would.
std::optional<TextEncoding> bareUtf16(std::string_view bytes) {
  const std::size_t units = bytes.size() / 2;
  std::size_t firstNul = 0;
  std::size_t secondNul = 0;
  for (std::size_t i = 0; i < units; ++i) {
    firstNul += bytes[2 * i] == '\0' ? 1 : 0;
    secondNul += bytes[2 * i + 1] == '\0' ? 1 : 0;
  }
  if (2 * secondNul > units && secondNul >= firstNul) return TextEncoding::Utf16LeBare;
  if (2 * firstNul > units) return TextEncoding::Utf16BeBare;
  return std::nullopt;
}

// Surrogate pairs joined; a lone surrogate or an odd last byte makes the text inexact
// and reads as U+FFFD or nothing.
DecodedText decodeUtf16(std::string_view bytes, TextEncoding encoding) {
  const bool bigEndian = encoding == TextEncoding::Utf16Be || encoding == TextEncoding::Utf16BeBare;
  DecodedText out;
  out.encoding = encoding;
  out.exact = bytes.size() % 2 == 0;
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<std::uint8_t>(bytes[2 * i]);
    const auto b = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
        unit(i + 1) <= 0xDFFF) {
      appendUtf8(out.utf8, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      appendUtf8(out.utf8, 0xFFFD);
      out.exact = false;
    } else {
      appendUtf8(out.utf8, u);
    }
  }
  return out;
}

}  // namespace

DecodedText decodeText(std::string_view bytes) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
  constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
  if (bytes.starts_with(kUtf8Bom)) {
    const std::string_view rest = bytes.substr(kUtf8Bom.size());
    if (isValidUtf8(rest)) return {std::string(rest), TextEncoding::Utf8Bom, true};
    return {decodeLines(rest), TextEncoding::Utf8Bom, false};
  }
  if (bytes.starts_with(kUtf16LeBom)) return decodeUtf16(bytes.substr(2), TextEncoding::Utf16Le);
  if (bytes.starts_with(kUtf16BeBom)) return decodeUtf16(bytes.substr(2), TextEncoding::Utf16Be);
  if (const std::optional<TextEncoding> bare = bareUtf16(bytes)) return decodeUtf16(bytes, *bare);
  if (isValidUtf8(bytes)) return {std::string(bytes), TextEncoding::Utf8, true};
  // Windows-1252 throughout, unless some line is UTF-8 with letters beyond ASCII: then the
  // file mixes the two, and no single encoding would write it back as the player sees it.
  bool mixed = false;
  for (std::string_view rest = bytes; !rest.empty() && !mixed;) {
    const std::size_t end = rest.find('\n');
    const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
    const std::string_view line = rest.substr(0, length);
    mixed = !isAscii(line) && isValidUtf8(line);
    rest.remove_prefix(length);
  }
  if (mixed) return {decodeLines(bytes), TextEncoding::Cp1252, false};
  // Saved as UTF-8, a file of many NULs could pass for UTF-16 next time.
  std::string utf8 = cp1252ToUtf8(bytes);
  const bool exact = !bareUtf16(utf8);
  return {std::move(utf8), TextEncoding::Cp1252, exact};
}

std::string encodeText(std::string_view utf8, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Cp1252:
      return std::string(utf8);
    case TextEncoding::Utf8Bom:
      return "\xEF\xBB\xBF" + std::string(utf8);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
    case TextEncoding::Utf16LeBare:
    case TextEncoding::Utf16BeBare:
      break;
  }
  const bool bigEndian = encoding == TextEncoding::Utf16Be || encoding == TextEncoding::Utf16BeBare;
  const std::string_view mark = encoding == TextEncoding::Utf16Le   ? "\xFF\xFE"
                                : encoding == TextEncoding::Utf16Be ? "\xFE\xFF"
                                                                    : "";
  std::string out(mark);
  out.reserve(2 + 2 * utf8.size());
  const auto unit = [&out, bigEndian](char32_t u) {
    const auto high = static_cast<char>(u >> 8);
    const auto low = static_cast<char>(u & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = nextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

std::optional<std::string> encodeExactly(std::string_view utf8, TextEncoding encoding) {
  std::string bytes = encodeText(utf8, encoding);
  const DecodedText back = decodeText(bytes);
  const TextEncoding expected = encoding == TextEncoding::Cp1252 ? TextEncoding::Utf8 : encoding;
  if (!back.exact || back.encoding != expected || back.utf8 != utf8) return std::nullopt;
  return bytes;
}

}  // namespace vantrel
