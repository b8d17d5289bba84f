/*
 * Edits a settings file in place as a list of lines. Each line is paired with a Shape that gives
 * its kind and the byte spans of its name and value. The constructor splits the text and shapes
 * every line. find walks the lines while tracking the current section, value reads a stored span,
 * and setValue rewrites only that span or inserts new lines. Whatever setValue changes is shaped
 * again, so lines_ and shapes_ stay index-aligned, and text() joins contents and endings back byte
 * for byte.
 */
#include "settings/ini_text.h"

namespace vantrel {

namespace {

constexpr std::string_view kBlanks = " \t";

// Strips spaces and tabs at both ends; all-blank text gives an empty view that does not point into
// the input.
std::string_view trimmed(std::string_view text, std::string_view blanks = kBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Only ASCII letters fold to lower case; other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// CR LF, LF and a lone CR (old Macintosh files) all end a line.
std::vector<IniText::Line> IniText::split(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    // Example: "a\r\nb\rc" gives ("a","\r\n"), ("b","\r") and ("c",""). Empty text gives no lines,
    // and text that ends in a break gives no empty last line.
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back({std::string(text), ""});
      break;
    }
    // A '\r' that is the last byte counts as a lone CR.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    const std::size_t endingLength = crlf ? 2 : 1;
    lines.push_back(
        {std::string(text.substr(0, end)), std::string(text.substr(end, endingLength))});
    text.remove_prefix(end + endingLength);
  }
  return lines;
}

// Offsets rather than views: the lines move when the vector grows.
IniText::Shape IniText::shapeOf(std::string_view line) {
  Shape shape;
  const std::string_view body = trimmed(line);
  const auto offset = [&line](std::string_view part) {
    return static_cast<std::size_t>(part.data() - line.data());
  };
  if (body.empty()) {
    shape.kind = Kind::Blank;
  } else if (body.front() == ';' || body.front() == '#') {
    shape.kind = Kind::Comment;
  } else if (body.front() == '[' && body.find(']') != std::string_view::npos) {
    shape.kind = Kind::Section;
    // The name lies between '[' and the first ']'; any text after the ']' is ignored.
    const std::string_view name = trimmed(body.substr(1, body.find(']') - 1));
    // The empty view that trimmed returns does not point into the line, hence 0 instead of an
    // offset.
    shape.nameBegin = name.empty() ? 0 : offset(name);
    shape.nameEnd = shape.nameBegin + name.size();
  } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
    shape.kind = Kind::Entry;
    const std::string_view name = trimmed(line.substr(0, equals));
    shape.nameBegin = name.empty() ? 0 : offset(name);
    shape.nameEnd = shape.nameBegin + name.size();
    const std::string_view value = trimmed(line.substr(equals + 1));
    // An empty value is replaced right after the "=".
    shape.valueBegin = value.empty() ? equals + 1 : offset(value);
    shape.valueEnd = shape.valueBegin + value.size();
  }
  return shape;
}

IniText::IniText(std::string_view text) : lines_(split(text)) {
  shapes_.reserve(lines_.size());
  for (const Line& line : lines_) shapes_.push_back(shapeOf(line.content));
}

std::string_view IniText::nameOf(std::size_t i) const {
  return std::string_view(lines_[i].content)
      .substr(shapes_[i].nameBegin, shapes_[i].nameEnd - shapes_[i].nameBegin);
}

std::string_view IniText::valueOf(std::size_t i) const {
  return std::string_view(lines_[i].content)
      .substr(shapes_[i].valueBegin, shapes_[i].valueEnd - shapes_[i].valueBegin);
}

void IniText::insert(std::size_t at, Line line) {
  // Both vectors take the new entry at the same index, keeping one shape per line.
  shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(at), shapeOf(line.content));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::string IniText::text() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.content.size() + line.ending.size();
  std::string out;
  out.reserve(size);
  for (const Line& line : lines_) {
    out += line.content;
    out += line.ending;
  }
  return out;
}

IniText::Found IniText::find(std::string_view section, std::string_view key) const {
  Found found;
  bool inSection = false;
  // lastEntry is set only within the first block of the section. A later repeated header still has
  // its keys searched, but new keys never go there.
  bool firstBlock = true;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Kind kind = shapes_[i].kind;
    if (kind == Kind::Section) {
      // Leaving a matching section ends its first block.
      if (inSection) firstBlock = false;
      inSection = sameName(nameOf(i), section);
      // The header itself is the insertion point for a section that has no entries yet.
      if (inSection && firstBlock && !found.lastEntry) found.lastEntry = i;
      continue;
    }
    if (!inSection) continue;
    if (kind == Kind::Entry && sameName(nameOf(i), key)) {
      found.keyLine = i;
      return found;
    }
    // New keys go after the section's last entry, before the comments and blank lines
    // that may introduce what follows.
    if (firstBlock && (kind == Kind::Entry || kind == Kind::Other)) found.lastEntry = i;
  }
  return found;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
  const Found found = find(section, key);
  if (!found.keyLine) return std::nullopt;
  return std::string(valueOf(*found.keyLine));
}

std::string IniText::newLineEnding(std::size_t near) const {
  // Prefers the ending of the line beside the insertion, then the first ending in the file, then
  // "\n" for a file with no line break at all.
  if (near < lines_.size() && !lines_[near].ending.empty()) return lines_[near].ending;
  for (const Line& line : lines_) {
    if (!line.ending.empty()) return line.ending;
  }
  return "\n";
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
  // The view length of 3 keeps the NUL among the characters the value is cut at.
  value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
  const Found found = find(section, key);
  if (found.keyLine) {
    const std::size_t i = *found.keyLine;
    // Compared as it will read back, so that a value with blanks at its ends is not
    // written again and again.
    if (valueOf(i) == trimmed(value)) return;
    lines_[i].content.replace(shapes_[i].valueBegin, shapes_[i].valueEnd - shapes_[i].valueBegin,
                              value);
    // Replacing the span moves the value's end, so the line is shaped again.
    shapes_[i] = shapeOf(lines_[i].content);
    changed_ = true;
    return;
  }
  const std::string entry = std::string(key) + "=" + std::string(value);
  if (found.lastEntry) {
    const std::size_t after = *found.lastEntry;
    const std::string ending = newLineEnding(after);
    // A last line without an ending gets one, or the new entry would be joined onto it.
    if (lines_[after].ending.empty()) lines_[after].ending = ending;
    insert(after + 1, {entry, ending});
  } else {
    // When the section is missing, it is added at the end with the entry after it, using the last
    // line's ending style.
    const std::string ending = newLineEnding(lines_.empty() ? 0 : lines_.size() - 1);
    if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
    insert(lines_.size(), {"[" + std::string(section) + "]", ending});
    insert(lines_.size(), {entry, ending});
  }
  changed_ = true;
}

}  // namespace vantrel
