#include "settings/ini_document.h"

#include <set>

#include "settings/profile_text.h"

namespace settings {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

enum class LineKind { Blank, Comment, Header, Key, Other };

}  // namespace

struct IniDocument::LineShape {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
    std::size_t valueStart = 0;  // offset in the line where a key's value begins
};

IniDocument::IniDocument(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text = std::string(bytes);
            bytes = {};
        } else {
            const bool crlf = newline > 0 && bytes[newline - 1] == '\r';
            line.text = std::string(bytes.substr(0, crlf ? newline - 1 : newline));
            line.lineBreak = crlf ? "\r\n" : "\n";
            bytes.remove_prefix(newline + 1);
        }
        lines_.push_back(std::move(line));
    }
    newLineBreak_ = "\n";
    for (const Line& line : lines_) {
        if (!line.lineBreak.empty()) {
            newLineBreak_ = line.lineBreak;
            break;
        }
    }
}

std::string IniDocument::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) bytes += line.text + line.lineBreak;
    return bytes;
}

IniDocument::LineShape IniDocument::ShapeOf(std::size_t index) const {
    std::string_view text = lines_[index].text;
    // An editor on Windows may have put a byte order mark before the first line.
    std::size_t skipped = 0;
    if (index == 0 && text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        skipped = kUtf8ByteOrderMark.size();
    }
    const std::string_view content = TrimBlanks(text.substr(skipped));

    LineShape shape;
    if (content.empty()) {
        shape.kind = LineKind::Blank;
    } else if (content.front() == ';' || content.front() == '#') {
        shape.kind = LineKind::Comment;
    } else if (content.front() == '[' && content.find(']') != std::string_view::npos) {
        shape.kind = LineKind::Header;
        shape.name = TrimBlanks(content.substr(1, content.find(']') - 1));
    } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
        shape.name = TrimBlanks(text.substr(skipped, equals - skipped));
        if (!shape.name.empty()) {
            shape.kind = LineKind::Key;
            shape.valueStart = equals + 1;
            while (shape.valueStart < text.size() && IsBlank(text[shape.valueStart])) ++shape.valueStart;
            shape.value = TrimBlanks(text.substr(shape.valueStart));
        }
    }
    return shape;
}

std::optional<IniDocument::SectionRange> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t header = 0; header < lines_.size(); ++header) {
        const LineShape shape = ShapeOf(header);
        if (shape.kind != LineKind::Header || !NamesEqual(shape.name, section)) continue;
        std::size_t end = header + 1;
        while (end < lines_.size() && ShapeOf(end).kind != LineKind::Header) ++end;
        return SectionRange{header, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const SectionRange& range, std::string_view key) const {
    for (std::size_t index = range.header + 1; index < range.end; ++index) {
        const LineShape shape = ShapeOf(index);
        if (shape.kind == LineKind::Key && NamesEqual(shape.name, key)) return index;
    }
    return std::nullopt;
}

std::optional<std::string_view> IniDocument::FindValue(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto index = FindKey(*range, key);
    if (!index) return std::nullopt;
    return ShapeOf(*index).value;
}

std::vector<IniEntry> IniDocument::Entries(std::string_view section) const {
    std::vector<IniEntry> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    std::set<std::string> seen;
    for (std::size_t index = range->header + 1; index < range->end; ++index) {
        const LineShape shape = ShapeOf(index);
        if (shape.kind != LineKind::Key || !seen.insert(FoldCase(shape.name)).second) continue;
        entries.push_back({shape.name, shape.value});
    }
    return entries;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        // A blank line keeps the new section apart from what comes before it.
        if (!lines_.empty() && ShapeOf(lines_.size() - 1).kind != LineKind::Blank) InsertLine(lines_.size(), "");
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        InsertLine(lines_.size(), std::string(key) + "=" + std::string(value));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        // Whatever stands before the value (indentation, the key's spelling, blanks around "=") stays.
        std::string& text = lines_[*index].text;
        text = text.substr(0, ShapeOf(*index).valueStart) + std::string(value);
        return;
    }
    // After the section's last line of content, so that blank lines and comments leading into the next
    // section stay in front of it.
    std::size_t last = range->header;
    for (std::size_t index = range->header + 1; index < range->end; ++index) {
        const LineKind kind = ShapeOf(index).kind;
        if (kind != LineKind::Blank && kind != LineKind::Comment) last = index;
    }
    InsertLine(last + 1, std::string(key) + "=" + std::string(value));
}

void IniDocument::RemoveSection(std::string_view section) {
    while (const auto range = FindSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    }
}

void IniDocument::InsertLine(std::size_t index, std::string text) {
    if (index > 0 && lines_[index - 1].lineBreak.empty()) lines_[index - 1].lineBreak = newLineBreak_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(text), newLineBreak_});
}

}  // namespace settings
