#pragma once
// UTF-8 for the whole program: names are measured, padded and cut in characters (code
// points), never in bytes, so that accented names keep their columns; text from outside
// (a settings file, a command line) is checked strictly before it is trusted.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

inline bool isUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Characters of text already known to be UTF-8.
inline std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += isUtf8Continuation(byte) ? 0 : 1;
  return count;
}

// The first `count` characters.
std::string_view utf8Prefix(std::string_view text, std::size_t count);
// Up to `count` characters from character `first` on.
std::string_view utf8Slice(std::string_view text, std::size_t first, std::size_t count);
// The text followed by spaces up to `width` characters.
std::string utf8PadRight(std::string_view text, std::size_t width);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Appends the code point's bytes.
void appendUtf8(std::string& out, char32_t codePoint);
// The code point at byte `i` of valid UTF-8, moving `i` past it.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i);

}  // namespace vantrel
