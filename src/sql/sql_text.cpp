#include "sql/sql_text.h"

namespace sql {

namespace {

std::string Enclosed(std::string_view text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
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
    for (char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    return out;
}

}  // namespace sql
