#include <gtest/gtest.h>

#include "engine/code_page.h"

namespace {

TEST(CodePage, TextBecomesUtf8) {
    struct Case {
        std::string bytes;
        int codePage;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"plain", 1252, "plain"},
        {"Caf\xE9", 1252, "Caf\xC3\xA9"},
        {"\x80", 1252, "\xE2\x82\xAC"},         // euro sign
        {"\x82", 437, "\xC3\xA9"},              // é in the DOS page
        {"\x9C", 850, "\xC2\xA3"},              // pound sign
        {"\x81", 1252, "\xEF\xBF\xBD"},         // undefined in 1252
        {"a\xE9z", 0, "a\xEF\xBF\xBDz"},        // no code page known
        {"a\xB0\xA1z", 936, "a\xEF\xBF\xBDz"},  // one double-byte character
        {"a\xB1z", 932, "a\xEF\xBF\xBDz"},      // a half-width katakana takes one byte
        {"\xC0", engine::kCodePageRoman8, "\xC3\xA2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(engine::ToUtf8(c.bytes, c.codePage), c.utf8);
    }
}

TEST(CodePage, TruncationKeepsWholeCharacters) {
    EXPECT_EQ(engine::TruncateUtf8("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(engine::TruncateUtf8("ab\xC3\xA9", 4), "ab\xC3\xA9");
    EXPECT_EQ(engine::TruncateUtf8("\xE2\x82\xAC", 2), "");
}

}  // namespace
