#include <gtest/gtest.h>

#include "engine/code_page.h"
#include "engine/text_codec.h"

namespace {

using engine::TextCodec;

constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(CodePage, TextBecomesUtf8) {
    struct Case {
        std::string bytes;
        int codePage;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"plain", 1252, "plain"},
        {"Caf\xE9", 1252, "Caf\xC3\xA9"},
        {"\x80", 1252, "\xE2\x82\xAC"},  // euro sign
        {"\x82", 437, "\xC3\xA9"},       // é in the DOS page
        {"\x9C", 850, "\xC2\xA3"},       // pound sign
        {"\x81", 1252, kReplacement},    // undefined in 1252
        {"\xC0", engine::kCodePageRoman8, "\xC3\xA2"},
        // The double-byte pages of East Asia.
        {"\xC9\xE8\xBC\xC6\xB1\xE0\xBA\xC5", 936, "设计编号"},
        {"\xB9\x71\xB8\xDC", 950, "電話"},
        {"\x93\xFA\x96\x7B", 932, "日本"},
        {"\xC7\xD1\xB1\xB9", 949, "한국"},
        {"a\xB1z", 932, "a\xEF\xBD\xB1z"},  // a half-width katakana takes one byte
        {"a\xFF\xFFz", 936, std::string("a") + kReplacement + kReplacement + "z"},  // no character of the page
        {"ab\xC9", 936, std::string("ab") + kReplacement},                          // a lead byte cut off at the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        SCOPED_TRACE(c.bytes);
        const auto codec = TextCodec::ForCodePage(c.codePage);
        ASSERT_TRUE(codec);
        EXPECT_EQ(codec->ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(codec->Name(), "cp" + std::to_string(c.codePage));
    }
}

TEST(CodePage, TextOfNoKnownPageKeepsOnlyAscii) {
    EXPECT_EQ(TextCodec::Unknown().ToUtf8(std::string_view("a\xE9z")), std::string("a") + kReplacement + "z");
    EXPECT_EQ(engine::ToUtf8("a\xB0\xA1z", 0), std::string("a") + kReplacement + kReplacement + "z");
}

TEST(CodePage, EncodingsAreNamedAsIconvOrByNumber) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string utf8;  // empty: the name is not known
    };
    const std::vector<Case> cases = {
        {"BIG5", "\xB7\x4C\xB4\xB9\xA4\xF9", "微晶片"},
        {"big5", "\xB9\x71", "電"},
        {"GBK", "\xC9\xE8", "设"},
        {"950", "\xB9\x71", "電"},
        {"1252", "\xE9", "\xC3\xA9"},
        {"ISO-8859-7", "\xE1", "\xCE\xB1"},  // Greek alpha
        {"no-such-encoding", "", ""},
        {"0", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto codec = TextCodec::ForName(c.name);
        if (c.utf8.empty()) {
            EXPECT_FALSE(codec);
            continue;
        }
        ASSERT_TRUE(codec);
        EXPECT_EQ(codec->ToUtf8(c.bytes), c.utf8);
    }
}

TEST(CodePage, PagesThatNeitherWayConvertsAreRefused) {
    EXPECT_FALSE(TextCodec::ForCodePage(0));
    EXPECT_FALSE(TextCodec::ForCodePage(-1));
    EXPECT_FALSE(TextCodec::ForCodePage(99999));
}

// Long text passes the converter's output buffer more than once.
TEST(CodePage, LongTextConvertsWhole) {
    std::string bytes;
    std::string utf8;
    for (int i = 0; i < 1000; ++i) {
        bytes += "\xC9\xE8x";
        utf8 += "设x";
    }
    EXPECT_EQ(TextCodec::ForCodePage(936)->ToUtf8(bytes), utf8);
}

TEST(CodePage, TruncationKeepsWholeCharacters) {
    EXPECT_EQ(engine::TruncateUtf8("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(engine::TruncateUtf8("ab\xC3\xA9", 4), "ab\xC3\xA9");
    EXPECT_EQ(engine::TruncateUtf8("\xE2\x82\xAC", 2), "");
}

}  // namespace
