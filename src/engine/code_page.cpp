#include "engine/code_page.h"

#include "engine/code_page_tables.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

bool IsKnownCodePage(int codePage) {
    return SingleByteCodePageTable(codePage) != nullptr;
}

std::string ToUtf8(std::span<const std::uint8_t> text, int codePage) {
    const std::uint16_t* table = SingleByteCodePageTable(codePage);
    std::string out;
    out.reserve(text.size());
    for (const std::uint8_t byte : text) {
        if (byte < 0x80) {
            AppendUtf8(out, byte);
        } else if (table) {
            AppendUtf8(out, table[byte - 0x80]);
        } else {
            AppendUtf8(out, kReplacement);
        }
    }
    return out;
}

std::string ToUtf8(std::string_view text, int codePage) {
    return ToUtf8(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), codePage);
}

std::string TruncateUtf8(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so that the cut falls before a lead byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

}  // namespace engine
