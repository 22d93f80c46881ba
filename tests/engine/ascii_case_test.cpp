// The engine folds the case of ASCII letters only, whatever the process's locale says about other bytes.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/ascii_case.h"

namespace {

struct FoldCase {
    std::string text;
    std::string lower;
    std::string upper;
};

const FoldCase kCases[] = {
    {"Orders.Px", "orders.px", "ORDERS.PX"},
    {"A-Z a-z 0-9 @[`{", "a-z a-z 0-9 @[`{", "A-Z A-Z 0-9 @[`{"},
    // Code page bytes above 0x7F: Latin-1 A and a with diaeresis, UTF-8 of the same, a DOS box corner.
    {"\xC4\xE4 \xC3\x84 \xC9", "\xC4\xE4 \xC3\x84 \xC9", "\xC4\xE4 \xC3\x84 \xC9"},
};

void ExpectAsciiFolding() {
    for (const auto& c : kCases) {
        EXPECT_EQ(engine::AsciiLower(c.text), c.lower);
        EXPECT_EQ(engine::AsciiUpper(c.text), c.upper);
        EXPECT_TRUE(engine::EqualNoCase(c.text, c.upper));
    }
    EXPECT_FALSE(engine::EqualNoCase("\xC4", "\xE4"));
    EXPECT_FALSE(engine::EqualNoCase("NAME", "NAMES"));
}

TEST(AsciiCase, OnlyAsciiLettersAreFolded) {
    ExpectAsciiFolding();
}

// In a single-byte locale the C library folds Latin-1 letters too; the engine must not follow it.
TEST(AsciiCase, ASingleByteLocaleChangesNothing) {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    bool found = false;
    for (const char* name : {"de_DE.ISO-8859-1", "de_DE.ISO8859-1", "en_US.ISO-8859-1", "en_US.ISO8859-1", "de_DE"})
        if (std::setlocale(LC_CTYPE, name)) {
            found = true;
            break;
        }
    if (!found) GTEST_SKIP() << "no single-byte locale is installed";
    ExpectAsciiFolding();
    std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace
