#include "cli/markdown_text.h"

namespace cli {

namespace {

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An underscore between two letters or digits never starts or ends emphasis; left bare, names such as CUST_ID
// stay readable in the Markdown source.
bool IsInsideWord(std::string_view text, std::size_t at) {
    return at > 0 && at + 1 < text.size() && IsAsciiAlphanumeric(text[at - 1]) && IsAsciiAlphanumeric(text[at + 1]);
}

// U+2400 to U+241F picture the control characters 0 to 31, U+2421 the delete character.
std::string ControlPicture(unsigned char c) {
    const unsigned codePoint = c == 0x7F ? 0x2421 : 0x2400 + c;
    return {static_cast<char>(0xE0 | (codePoint >> 12)), static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
            static_cast<char>(0x80 | (codePoint & 0x3F))};
}

}  // namespace

std::string MarkdownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
            case '`':
            case '*':
            case '[':
            case ']':
            case '{':  // attributes in Pandoc and Python-Markdown headings
            case '}':
            case '#':
            case '|':
                out += '\\';
                out += c;
                break;
            case '_':
                if (!IsInsideWord(text, i)) out += '\\';
                out += '_';
                break;
            // HTML and entities; then characters that some renderers read as strike-through, math or superscript
            // and not all of them let a backslash escape.
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '~':
                out += "&#126;";
                break;
            case '$':
                out += "&#36;";
                break;
            case '^':
                out += "&#94;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    out += ControlPicture(static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out;
}

}  // namespace cli
