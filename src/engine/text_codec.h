#pragma once

// How a table's text becomes UTF-8: the single-byte code pages through the program's own tables, every other
// page (the double-byte pages of East Asia among them) and any encoding the user names through the C library's
// iconv.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Holds an iconv converter, which keeps state while it converts: not for use from several threads at once.
class TextCodec {
  public:
    // The code page a table declares; nothing when neither the tables nor iconv can convert it.
    static std::optional<TextCodec> ForCodePage(int codePage);
    // An encoding the user names: a code-page number ("950") or any name iconv knows ("BIG5", "gbk");
    // nothing when it is neither.
    static std::optional<TextCodec> ForName(const std::string& name);
    // Text whose code page is not known: bytes above 0x7F become U+FFFD.
    static TextCodec Unknown();

    // Always valid UTF-8: each byte the encoding leaves undefined, and a character cut at the end, becomes U+FFFD.
    std::string ToUtf8(std::span<const std::uint8_t> text) const;
    std::string ToUtf8(std::string_view text) const;

    // As descriptions name it: "cp1252", or the user's name as given.
    const std::string& Name() const { return name_; }

  private:
    TextCodec(std::string name, int tablePage, std::shared_ptr<void> converter);

    std::string name_;
    int tablePage_ = 0;                // a page of the program's tables, used when there is no converter
    std::shared_ptr<void> converter_;  // an iconv_t to UTF-8
};

}  // namespace engine
