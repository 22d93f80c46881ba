// Text from a table written into Markdown: what a renderer would read as markup is escaped, the rest left alone.

#include <gtest/gtest.h>

#include "cli/markdown_text.h"

namespace {

struct EscapeCase {
    const char* name;
    const char* text;
    const char* markdown;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkdownEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(MarkdownEscape, ShowsTheTextAsItIs) {
    EXPECT_EQ(cli::MarkdownText(GetParam().text), GetParam().markdown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkdownEscape,
    ::testing::Values(
        EscapeCase{"PlainTextStays", "Customer No 2.5 (old) - a+b! ok?", "Customer No 2.5 (old) - a+b! ok?"},
        EscapeCase{"NonAsciiTextStays", "Straße 名前", "Straße 名前"},
        EscapeCase{"APipeDoesNotEndTheCell", "a|b", "a\\|b"},
        EscapeCase{"ABackslashStaysOne", "C:\\DATA\\", "C:\\\\DATA\\\\"},
        EscapeCase{"HtmlIsNotMarkup", "<b>bold</b>", "&lt;b>bold&lt;/b>"},
        EscapeCase{"AnEntityIsNotDecoded", "&lt; &amp;", "&amp;lt; &amp;amp;"},
        EscapeCase{"ALeadingHashIsNoHeading", "# No", "\\# No"}, EscapeCase{"TrailingHashesStay", "No #", "No \\#"},
        EscapeCase{"EmphasisAndCode", "*a* **b** `c`", "\\*a\\* \\*\\*b\\*\\* \\`c\\`"},
        EscapeCase{"ALinkIsNoLink", "[x](http://y)", "\\[x\\](http://y)"},
        EscapeCase{"AnUnderscoreInsideAWordStays", "CUST_ID", "CUST_ID"},
        EscapeCase{"UnderscoresAroundAWordAreEscaped", "_a_ b_ _c", "\\_a\\_ b\\_ \\_c"},
        EscapeCase{"StrikeMathAndSuperscript", "~~x~~ $y$ ^z^", "&#126;&#126;x&#126;&#126; &#36;y&#36; &#94;z&#94;"},
        EscapeCase{"HeadingAttributes", "x {#id}", "x \\{\\#id\\}"},
        EscapeCase{"ControlCharactersAreShownByTheirPictures", "a\nb\tc\x7F",
                   "a\xE2\x90\x8A"
                   "b\xE2\x90\x89"
                   "c\xE2\x90\xA1"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
