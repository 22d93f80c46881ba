#pragma once

// The single-byte code pages the program converts with its own tables (text_codec.h converts the others).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// HP Roman-8. Tables of the BLROM800 driver store code page 0, so the reader names this page itself.
inline constexpr int kCodePageRoman8 = 1051;

// True when ToUtf8 has a table for the page.
bool IsKnownCodePage(int codePage);

// Converts text in codePage to UTF-8. Bytes below 0x80 are taken as ASCII in every page. In a page
// without a table, and for bytes a page leaves undefined, each byte above 0x7F becomes U+FFFD.
std::string ToUtf8(std::span<const std::uint8_t> text, int codePage);
std::string ToUtf8(std::string_view text, int codePage);

// Cuts UTF-8 text to at most maxBytes without splitting a character.
std::string TruncateUtf8(std::string text, std::size_t maxBytes);

}  // namespace engine
