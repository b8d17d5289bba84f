#pragma once
// The settings file is UTF-8, but an older Windows program wrote it in its 8-bit code
// page, and some editors save "Unicode" (UTF-16); these helpers tell them apart and bring
// the text over to UTF-8 and, where that can be done exactly, back again.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/utf8_text.h"

namespace vantrel {

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map to the C1
// controls of the same value, as Windows itself converts them.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-16 with or without its byte-order mark; a file is written back as it came.
enum class TextEncoding { Utf8, Utf8Bom, Cp1252, Utf16Le, Utf16Be, Utf16LeBare, Utf16BeBare };

struct DecodedText {
  std::string utf8;
  TextEncoding encoding = TextEncoding::Utf8;
  // False when encoding the text again would not give the same characters back (broken
  // UTF-16, or UTF-8 and Windows-1252 lines mixed): such a file is only ever read.
  bool exact = true;
};

// UTF-16 without a mark is told by its NULs, as Windows' own readers tell it: in an INI
// file nearly every character is Latin-1, so one byte of each pair is zero (the second in
// little-endian, the first in big-endian). That is checked before UTF-8, which NULs do not
// break. A Windows-1252 file is written back as UTF-8, character for character.
DecodedText decodeText(std::string_view bytes);
std::string encodeText(std::string_view utf8, TextEncoding encoding);

// The text encoded, or nothing when those bytes would not read back as the same text in
// the same encoding: a file of many NULs can pass for another encoding once lines are
// added to it. Such a file is left as it is.
std::optional<std::string> encodeExactly(std::string_view utf8, TextEncoding encoding);

}  // namespace vantrel
