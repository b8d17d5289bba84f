#pragma once
// The settings file edited as lines. Only the value of a key being written changes, and a
// missing key or section is added; every other byte (comments, blank lines, other
// sections, unknown or repeated keys, malformed lines, each line's ending, NUL bytes)
// stays exactly as the player left it.
//
// A line is a section header "[name]" (a "[" without "]" is not one), a comment (";" or
// "#" first), or key=value. Sections and keys match without regard to ASCII case, blanks
// around them ignored; the first occurrence of a key counts, as on Windows.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class IniText {
 public:
  struct Line {
    std::string content;
    std::string ending;  // "\r\n", "\n", "\r", or "" for a last line without one
  };

  explicit IniText(std::string_view text);

  // The value with the blanks around it removed; nullopt when the key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  // Replaces the value of the key's first occurrence, or adds the key at the end of the
  // section's entries, or the section at the end of the text. The value ends at its first
  // line break or NUL, which one line cannot hold. Nothing changes when the key already
  // holds this value.
  void setValue(std::string_view section, std::string_view key, std::string_view value);

  bool changed() const { return changed_; }
  std::string text() const;
  const std::vector<Line>& lines() const { return lines_; }

  static std::vector<Line> split(std::string_view text);

 private:
  struct Found {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> lastEntry;  // the line a new key goes after
  };
  enum class Kind { Blank, Comment, Section, Entry, Other };
  // What a line is, with the spans of its name and value, parsed once.
  struct Shape {
    Kind kind = Kind::Other;
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
  };
  static Shape shapeOf(std::string_view line);

  Found find(std::string_view section, std::string_view key) const;
  std::string_view nameOf(std::size_t line) const;
  std::string_view valueOf(std::size_t line) const;
  void insert(std::size_t at, Line line);
  std::string newLineEnding(std::size_t near) const;

  std::vector<Line> lines_;
  std::vector<Shape> shapes_;  // one per line
  bool changed_ = false;
};

}  // namespace vantrel
