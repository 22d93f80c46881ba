#include "sql/unique_names.h"

#include <algorithm>

namespace sql {

namespace {

// The longest start of text within maxBytes that does not split a UTF-8 sequence.
std::string Cut(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

std::string UniqueNames::Take(std::string_view wanted) {
    std::string name = Cut(wanted, kMaxNameBytes);
    for (int number = 2; taken.contains(Folded(name)); ++number) {
        const std::string suffix = "_" + std::to_string(number);
        name = Cut(wanted, kMaxNameBytes - suffix.size()) + suffix;
    }
    taken.insert(Folded(name));
    return name;
}

}  // namespace sql
