#pragma once

// The settings file as a list of lines, read and edited without losing a byte of the lines an edit
// does not touch: each line keeps its own bytes and its own line break (CR LF or LF).
//
// A line is a section header when its first non-blank character is "[" and a "]" follows; the name is
// what lies between them, without blanks around it. A line is a key when it holds "=" after a non-empty
// name; name and value lose the blanks around them. Blank lines, comments (first non-blank character
// ";" or "#") and other lines are kept but never read. A section or key named twice counts by its
// first occurrence.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct IniEntry {
    std::string_view key;
    std::string_view value;
};

class IniDocument {
  public:
    explicit IniDocument(std::string_view bytes);

    std::string Bytes() const;

    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
    // Every key of the section in file order, each name once, with the value of its first line.
    std::vector<IniEntry> Entries(std::string_view section) const;

    // An existing key is changed in its own line; a new key becomes the last line of its section;
    // a new section goes to the end of the file.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every section of that name with all its lines.
    void RemoveSection(std::string_view section);

  private:
    struct Line {
        std::string text;
        std::string lineBreak;  // empty only for a last line without one
    };
    struct SectionRange {
        std::size_t header;
        std::size_t end;  // one past its last line: the next header or the end of the file
    };
    struct LineShape;

    LineShape ShapeOf(std::size_t index) const;
    std::optional<SectionRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const SectionRange& range, std::string_view key) const;
    void InsertLine(std::size_t index, std::string text);

    std::vector<Line> lines_;
    std::string newLineBreak_;  // what new lines end with: the file's own style
};

}  // namespace settings
