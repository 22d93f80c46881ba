// Names, literals and comments from table files: each stays one name, one literal, one comment line.

#include <gtest/gtest.h>

#include "sql/sql_text.h"
#include "sql/unique_names.h"

namespace {

struct TextCase {
    const char* text;
    const char* identifier;
    const char* literal;
    const char* comment;
};

TEST(SqlText, QuotesDoubleTheirOwnQuoteAndCommentsStayOnOneLine) {
    const TextCase cases[] = {
        {"Name", "\"Name\"", "'Name'", "-- Name"},
        {"first name", "\"first name\"", "'first name'", "-- first name"},
        {"select", "\"select\"", "'select'", "-- select"},
        {"say \"hi\"", "\"say \"\"hi\"\"\"", "'say \"hi\"'", "-- say \"hi\""},
        {"O'Brien", "\"O'Brien\"", "'O''Brien'", "-- O'Brien"},
        {"a\nDROP TABLE t;\r--", "\"a\nDROP TABLE t;\r--\"", "'a\nDROP TABLE t;\r--'", "-- a DROP TABLE t; --"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "\"\xE4\xB8\xAD\xE6\x96\x87\"", "'\xE4\xB8\xAD\xE6\x96\x87'",
         "-- \xE4\xB8\xAD\xE6\x96\x87"},
        {"", "\"\"", "''", "-- "},
        {"caf\xE9\xC3", "\"caf\\xE9\\xC3\"", "'caf\\xE9\\xC3'", "-- caf\\xE9\\xC3"},
        {"\xED\xA0\x80\xC0\xAF", "\"\\xED\\xA0\\x80\\xC0\\xAF\"", "'\\xED\\xA0\\x80\\xC0\\xAF'",
         "-- \\xED\\xA0\\x80\\xC0\\xAF"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sql::QuoteIdentifier(c.text), c.identifier);
        EXPECT_EQ(sql::QuoteString(c.text), c.literal);
        EXPECT_EQ(sql::Comment(c.text), c.comment);
    }
}

TEST(UniqueNames, ATakenNameGetsANumberIgnoringCaseAndLongNamesAreCutAtACharacter) {
    sql::UniqueNames names;
    EXPECT_EQ(names.Take("Name"), "Name");
    EXPECT_EQ(names.Take("NAME"), "NAME_2");
    EXPECT_EQ(names.Take("name"), "name_3");
    EXPECT_EQ(names.Take("Name_2"), "Name_2_2");
    const std::string longName = std::string(62, 'a') + "\xC3\xA9";  // 64 bytes, the last character two of them
    EXPECT_EQ(names.Take(longName), std::string(62, 'a'));
    EXPECT_EQ(names.Take(longName), std::string(61, 'a') + "_2");
}

}  // namespace
