// dBASE and FoxPro key expressions: the simple ones in SQL, the others with the reason they are not.

#include <gtest/gtest.h>

#include "sql/key_expression.h"

namespace {

// Each case pairs an expression with its expected SQL, or, when sql is empty, with words that must
// appear in the reason it was refused.
struct ExpressionCase {
    const char* expression;
    const char* sql;      // empty: not translated
    const char* problem;  // part of the reason
};

// Field names are spelled in mixed case so the cases show that names match whatever their case
// ("city" finds City) and the SQL uses the field's own spelling.
TEST(KeyExpressions, FieldNamesPlusOfTextAndUpperAreTranslatedAndNothingElse) {
    std::vector<engine::DescribedField> fields(5);
    fields[0].name = "NAME";
    fields[0].type = engine::FieldType::String;
    fields[1].name = "City";
    fields[1].type = engine::FieldType::String;
    fields[2].name = "QTY";
    fields[2].type = engine::FieldType::Integer;
    fields[3].name = "SINCE";
    fields[3].type = engine::FieldType::Date;
    fields[4].name = "\xE5\x90\x8D\xE7\xA7\xB0";  // Chinese "name"
    fields[4].type = engine::FieldType::String;
    std::vector<sql::Column> columns;
    // Each column keeps the address of its field, so fields must not grow or move while columns is
    // in use.
    for (const auto& field : fields) columns.push_back({&field, field.name});

    // '+' becomes || only when every operand is text; anything outside field names, '+',
    // parentheses and UPPER() is refused with a reason.
    const ExpressionCase cases[] = {
        {"NAME+CITY", "\"NAME\" || \"City\"", ""},
        {"upper(name) + city", "upper(\"NAME\") || \"City\"", ""},
        {"UPPER(NAME+City)", "upper(\"NAME\" || \"City\")", ""},
        {"(NAME)+(UPPER(CITY))", "(\"NAME\") || (upper(\"City\"))", ""},
        {"QTY", "\"QTY\"", ""},
        {"UPPER(\xE5\x90\x8D\xE7\xA7\xB0)+NAME", "upper(\"\xE5\x90\x8D\xE7\xA7\xB0\") || \"NAME\"", ""},
        {"QTY+NAME", "", "'+' of values that are not all text"},
        {"UPPER(QTY)", "", "UPPER() of a value that is not text"},
        {"DTOS(SINCE)+NAME", "", "the function DTOS() is not translated"},
        {"STR(QTY,5)", "", "the function STR() is not translated"},
        {"NAME-CITY", "", "'-' is not translated"},
        {"NAME+", "", "it ends too early"},
        {"UPPER(NAME", "", "it ends too early"},
        {"CUST->NAME", "", "'CUST' is not a field of the table"},
        {"NOTE", "", "'NOTE' is not a field of the table"},
        {"NAME+'x'", "", "''' is not translated"},
        {"NAME\n;DROP", "", "';' is not translated"},
    };
    for (const ExpressionCase& c : cases) {
        SCOPED_TRACE(c.expression);
        const sql::KeyExpression translated = sql::TranslateKeyExpression(c.expression, columns);
        EXPECT_EQ(translated.sql, c.sql);
        // The reason is matched as a substring, so it may say more than the case; a translated
        // case must have no reason at all.
        if (*c.problem)
            EXPECT_NE(translated.problem.find(c.problem), std::string::npos) << translated.problem;
        else
            EXPECT_EQ(translated.problem, "");
    }
}

}  // namespace
