#include "settings/ini_text.h"

namespace vantrel {

namespace {

constexpr std::string_view kBlanks = " \t";
// A value keeps no blanks at either end; a carriage return without its line feed is
// taken for one too.
constexpr std::string_view kValueBlanks = " \t\r";

std::string_view trimmed(std::string_view text, std::string_view blanks = kBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

enum class Kind { Blank, Comment, Section, Entry, Other };

struct Parsed {
  Kind kind = Kind::Other;
  std::string_view name;       // section or key
  std::size_t valueBegin = 0;  // the value's span within the line
  std::size_t valueEnd = 0;
};

Parsed parse(std::string_view line) {
  Parsed p;
  const std::string_view body = trimmed(line);
  if (body.empty()) {
    p.kind = Kind::Blank;
  } else if (body.front() == ';' || body.front() == '#') {
    p.kind = Kind::Comment;
  } else if (body.front() == '[' && body.find(']') != std::string_view::npos) {
    p.kind = Kind::Section;
    p.name = trimmed(body.substr(1, body.find(']') - 1));
  } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
    p.kind = Kind::Entry;
    p.name = trimmed(line.substr(0, equals));
    const std::string_view after = line.substr(equals + 1);
    const std::string_view value = trimmed(after, kValueBlanks);
    // An empty value is replaced right after the "=".
    p.valueBegin =
        value.empty() ? equals + 1 : static_cast<std::size_t>(value.data() - line.data());
    p.valueEnd = p.valueBegin + value.size();
  }
  return p;
}

}  // namespace

std::vector<IniText::Line> IniText::split(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) {
      lines.push_back({std::string(text), ""});
      break;
    }
    const bool crlf = newline > 0 && text[newline - 1] == '\r';
    const std::size_t contentLength = crlf ? newline - 1 : newline;
    lines.push_back({std::string(text.substr(0, contentLength)), crlf ? "\r\n" : "\n"});
    text.remove_prefix(newline + 1);
  }
  return lines;
}

IniText::IniText(std::string_view text) : lines_(split(text)) {}

std::string IniText::text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.content;
    out += line.ending;
  }
  return out;
}

IniText::Found IniText::find(std::string_view section, std::string_view key) const {
  Found found;
  bool inSection = false;
  bool firstBlock = true;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed p = parse(lines_[i].content);
    if (p.kind == Kind::Section) {
      if (inSection) firstBlock = false;
      inSection = sameName(p.name, section);
      if (inSection && firstBlock && !found.lastEntry) found.lastEntry = i;
      continue;
    }
    if (!inSection) continue;
    if (p.kind == Kind::Entry && sameName(p.name, key)) {
      found.keyLine = i;
      return found;
    }
    // New keys go after the section's last entry, before the comments and blank lines
    // that may introduce what follows.
    if (firstBlock && (p.kind == Kind::Entry || p.kind == Kind::Other)) found.lastEntry = i;
  }
  return found;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
  const Found found = find(section, key);
  if (!found.keyLine) return std::nullopt;
  const std::string& line = lines_[*found.keyLine].content;
  const Parsed p = parse(line);
  return line.substr(p.valueBegin, p.valueEnd - p.valueBegin);
}

std::string IniText::newLineEnding(std::size_t near) const {
  if (near < lines_.size() && !lines_[near].ending.empty()) return lines_[near].ending;
  for (const Line& line : lines_) {
    if (!line.ending.empty()) return line.ending;
  }
  return "\n";
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
  value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
  const Found found = find(section, key);
  if (found.keyLine) {
    std::string& line = lines_[*found.keyLine].content;
    const Parsed p = parse(line);
    // Compared as it will read back, so that a value with blanks at its ends is not
    // written again and again.
    if (std::string_view(line).substr(p.valueBegin, p.valueEnd - p.valueBegin) ==
        trimmed(value, kValueBlanks))
      return;
    line.replace(p.valueBegin, p.valueEnd - p.valueBegin, value);
    changed_ = true;
    return;
  }
  const std::string entry = std::string(key) + "=" + std::string(value);
  if (found.lastEntry) {
    const std::size_t after = *found.lastEntry;
    const std::string ending = newLineEnding(after);
    if (lines_[after].ending.empty()) lines_[after].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1, {entry, ending});
  } else {
    const std::string ending = newLineEnding(lines_.empty() ? 0 : lines_.size() - 1);
    if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
    lines_.push_back({"[" + std::string(section) + "]", ending});
    lines_.push_back({entry, ending});
  }
  changed_ = true;
}

}  // namespace vantrel
