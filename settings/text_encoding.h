#pragma once
// The settings file is UTF-8, but an older Windows program wrote it in its 8-bit code
// page, and some editors save "Unicode" (UTF-16); these helpers tell them apart and bring
// the text over to UTF-8 and, where that can be done exactly, back again.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/utf8_text.h"

namespace vantrel {

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map to the C1
// controls of the same value, as Windows itself converts them.
std::string cp1252ToUtf8(std::string_view bytes);

enum class TextEncoding { Utf8, Utf8Bom, Cp1252, Utf16Le, Utf16Be };

struct DecodedText {
  std::string utf8;
  TextEncoding encoding = TextEncoding::Utf8;
  // False when encoding the text again would not give the same characters back (broken
  // UTF-16, or UTF-8 and Windows-1252 lines mixed): such a file is only ever read.
  bool exact = true;
};

// A Windows-1252 file is written back as UTF-8, character for character.
DecodedText decodeText(std::string_view bytes);
std::string encodeText(std::string_view utf8, TextEncoding encoding);

}  // namespace vantrel
