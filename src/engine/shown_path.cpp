#include "engine/shown_path.h"

#include <filesystem>

namespace engine {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

unsigned char ByteAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

bool ReadsAsEscape(std::string_view text, std::size_t at) {
    return at + 3 < text.size() && text[at] == '\\' && text[at + 1] == 'x' && HexValue(text[at + 2]) >= 0 &&
           HexValue(text[at + 3]) >= 0;
}

// The length of the UTF-8 sequence that starts at text[at]; 0 when none does there. Overlong forms,
// surrogates and code points past U+10FFFF are not UTF-8.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const unsigned char lead = ByteAt(text, at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (ByteAt(text, at + i) < low || ByteAt(text, at + i) > high) return 0;
    }
    return length;
}

}  // namespace

std::string ShownPath(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8Length(bytes, at);
        if (length == 0 || ReadsAsEscape(bytes, at)) {
            const unsigned char byte = ByteAt(bytes, at);
            shown += "\\x";
            shown += kHexDigits[byte >> 4];
            shown += kHexDigits[byte & 0x0F];
            ++at;
        } else {
            shown.append(bytes.substr(at, length));
            at += length;
        }
    }
    return shown;
}

std::string PathBytes(std::string_view shown) {
    std::string bytes;
    bytes.reserve(shown.size());
    for (std::size_t at = 0; at < shown.size();) {
        if (ReadsAsEscape(shown, at)) {
            bytes += static_cast<char>(HexValue(shown[at + 2]) * 16 + HexValue(shown[at + 3]));
            at += 4;
        } else {
            bytes += shown[at++];
        }
    }
    return bytes;
}

std::string ShownFileName(const std::string& path) {
    return ShownPath(std::filesystem::path(path).filename().native());
}

}  // namespace engine
