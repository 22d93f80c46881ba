#include "sql/sql_text.h"

namespace sql {

namespace {

// Length of the well-formed UTF-8 sequence at the start of text; 0 when its first byte starts none.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

// File names may hold bytes that are no UTF-8; a script is UTF-8 throughout, so they are written as \xNN.
std::string Utf8Only(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            const auto c = static_cast<unsigned char>(text[0]);
            out += {'\\', 'x', kHex[c >> 4], kHex[c & 0x0F]};
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

std::string Enclosed(std::string_view text, char quote) {
    std::string out(1, quote);
    for (char c : Utf8Only(text)) {
        out += c;
        if (c == quote) out += quote;
    }
    return out + quote;
}

}  // namespace

std::string QuoteIdentifier(std::string_view name) {
    return Enclosed(name, '"');
}

std::string QuoteString(std::string_view text) {
    return Enclosed(text, '\'');
}

std::string Comment(std::string_view text) {
    std::string out = "-- ";
    for (char c : Utf8Only(text)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    return out;
}

}  // namespace sql
