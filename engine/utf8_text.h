#pragma once
// Names are UTF-8 and are measured, padded and cut in characters (code points), never in
// bytes, so that accented names keep their columns.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

inline bool isUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += isUtf8Continuation(byte) ? 0 : 1;
  return count;
}

// The first `count` characters.
inline std::string_view utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isUtf8Continuation(text[i])) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

// Up to `count` characters from character `first` on.
inline std::string_view utf8Slice(std::string_view text, std::size_t first, std::size_t count) {
  const std::size_t skipped = utf8Prefix(text, first).size();
  return utf8Prefix(text.substr(skipped), count);
}

// The text followed by spaces up to `width` characters.
inline std::string utf8PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t length = utf8Length(text);
  if (length < width) out.append(width - length, ' ');
  return out;
}

}  // namespace vantrel
