#pragma once
// The settings file is UTF-8, but an older Windows program wrote it in its 8-bit code
// page; these helpers tell the two apart and bring the old one over.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map to the C1
// controls of the same value, as Windows itself converts them.
std::string cp1252ToUtf8(std::string_view bytes);

// The first `count` characters (code points) of valid UTF-8 text.
std::string_view utf8Prefix(std::string_view text, std::size_t count);

}  // namespace vantrel
