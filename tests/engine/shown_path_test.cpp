// File names as the file system gives them: bytes that are not UTF-8 are shown as \xHH, and every shown path
// leads back to the bytes it was made of.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/shown_path.h"

namespace {

TEST(ShownPath, EscapesWhatIsNotUtf8AndKeepsTheRest) {
    const struct {
        const char* label;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"plain", "/data/CUSTOMER.DB", "/data/CUSTOMER.DB"},
        {"UTF-8 kept",
         "K\xC3\xBC"
         "che.dbf",
         "K\xC3\xBC"
         "che.dbf"},
        {"four-byte UTF-8 kept", "\xF0\x9F\x93\x81.db", "\xF0\x9F\x93\x81.db"},
        {"Latin-1 byte",
         "K\xFC"
         "che.dbf",
         "K\\xFCche.dbf"},
        {"lead byte at the end", "T\xC3", "T\\xC3"},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         "a\\xC0\\xAFb"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a backslash that would read as an escape", "a\\xFC.db", "a\\x5CxFC.db"},
        {"backslashes that would not", "a\\xfc\\x1\\b", "a\\xfc\\x1\\b"},
        {"backslash before a stray byte", "\\\xFF", "\\\\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(engine::ShownPath(c.bytes), c.shown);
        EXPECT_EQ(engine::PathBytes(c.shown), c.bytes);
    }
}

TEST(ShownPath, EveryByteStringComesBackFromWhatIsShown) {
    std::mt19937 random(20261213);
    // Bytes drawn mostly from those that make escapes and UTF-8 sequences, to meet their edges often.
    const std::string alphabet = "\\xAF09\xC3\xBC\xE2\x82\xAC\xF0\x9F\xFF\x80/.";
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 12, '\0');
        for (char& c : bytes) c = alphabet[random() % alphabet.size()];
        const std::string shown = engine::ShownPath(bytes);
        ASSERT_EQ(engine::PathBytes(shown), bytes) << shown;
        ASSERT_EQ(engine::ShownPath(engine::PathBytes(shown)), shown);
    }
}

TEST(ShownPath, AFileNameIsTheLastPartShown) {
    EXPECT_EQ(engine::ShownFileName("/old/media/K\xFC"
                                    "che.dbf"),
              "K\\xFCche.dbf");
    EXPECT_EQ(engine::ShownFileName("T.DB"), "T.DB");
}

}  // namespace
