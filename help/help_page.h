#pragma once
// The how-to-play page: fixed Spanish rules written as a small HTML file beside the
// program whenever the player asks for help. No Qt here; the caller opens the page.
#include <ostream>
#include <string>
#include <string_view>

namespace vantrel {

struct HelpPageResult {
  std::string path;      // where the page was (or would have been) written
  bool written = false;  // false when it could not be deleted, created or fully written
};

// "Ayuda_" + baseName + ".htm" inside folder (which ends in '/').
std::string HelpPagePath(const std::string& folder, const std::string& baseName);

// Replaces the page, read-only or not, with the full rules in UTF-8 and CR LF lines,
// through a temporary file renamed over it. Only a regular file, a link (itself, never what
// it names) or nothing is replaced.
HelpPageResult WriteHelpPage(const std::string& folder, const std::string& baseName);

// One paragraph as one line: trimmed text, then "<br>" (short break) or "<br><br>", the
// bold markup around text and breaks, the underline around all of it.
void WriteHelpParagraph(std::string_view text, std::ostream& file, bool bold, bool underline,
                        bool shortBreak);

}  // namespace vantrel
