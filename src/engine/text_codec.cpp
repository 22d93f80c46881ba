#include "engine/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "engine/code_page.h"

namespace engine {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
// A UTF-8 character takes at most four bytes for each byte it comes from.
constexpr std::size_t kUtf8BytesPerByte = 4;

std::shared_ptr<void> OpenConverter(const std::string& fromEncoding) {
    iconv_t converter = iconv_open("UTF-8", fromEncoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return std::shared_ptr<void>(converter, [](void* open) { iconv_close(static_cast<iconv_t>(open)); });
}

std::optional<int> CodePageNumber(const std::string& name) {
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    if (error != std::errc() || stop != end || number <= 0) return std::nullopt;
    return number;
}

std::string IconvToUtf8(iconv_t converter, std::span<const std::uint8_t> text) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size();
    std::string chunk(std::max<std::size_t>(inLeft * kUtf8BytesPerByte, 16), '\0');
    while (inLeft > 0) {
        char* outStart = chunk.data();
        std::size_t outLeft = chunk.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &outStart, &outLeft);
        out.append(chunk.data(), chunk.size() - outLeft);
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // An undefined byte (EILSEQ) is replaced and passed; a character cut at the end (EINVAL) ends the text.
        out += kReplacementUtf8;
        if (errno == EINVAL) break;
        ++in;
        --inLeft;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace

TextCodec::TextCodec(std::string name, int tablePage, std::shared_ptr<void> converter)
    : name_(std::move(name)), tablePage_(tablePage), converter_(std::move(converter)) {}

std::optional<TextCodec> TextCodec::ForCodePage(int codePage) {
    const std::string name = "cp" + std::to_string(codePage);
    if (IsKnownCodePage(codePage)) return TextCodec(name, codePage, nullptr);
    if (codePage <= 0) return std::nullopt;
    if (auto converter = OpenConverter("CP" + std::to_string(codePage))) return TextCodec(name, 0, converter);
    return std::nullopt;
}

std::optional<TextCodec> TextCodec::ForName(const std::string& name) {
    if (const auto number = CodePageNumber(name)) return ForCodePage(*number);
    if (name.empty()) return std::nullopt;
    if (auto converter = OpenConverter(name)) return TextCodec(name, 0, converter);
    return std::nullopt;
}

TextCodec TextCodec::Unknown() {
    return TextCodec("ascii", 0, nullptr);
}

std::string TextCodec::ToUtf8(std::span<const std::uint8_t> text) const {
    if (converter_) return IconvToUtf8(static_cast<iconv_t>(converter_.get()), text);
    return engine::ToUtf8(text, tablePage_);
}

std::string TextCodec::ToUtf8(std::string_view text) const {
    return ToUtf8(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
