#include "sql/literals.h"

#include <variant>

#include "engine/check_value_text.h"
#include "sql/sql_text.h"

namespace sql {

namespace {

// PostgreSQL reads typed text; SQLite takes the text as it is.
std::string Typed(const char* postgreSqlType, const std::string& text, Dialect dialect) {
    return dialect == Dialect::PostgreSql ? std::string(postgreSqlType) + " " + QuoteString(text) : QuoteString(text);
}

}  // namespace

std::string Literal(const engine::CheckValue& value, Dialect dialect) {
    const std::string text = engine::CheckValueText(value);
    if (const bool* flag = std::get_if<bool>(&value))
        return dialect == Dialect::PostgreSql ? (*flag ? "TRUE" : "FALSE") : (*flag ? "1" : "0");
    if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value)) return text;
    if (std::holds_alternative<engine::CalendarDate>(value)) return Typed("DATE", text, dialect);
    if (std::holds_alternative<engine::TimeOfDay>(value)) return Typed("TIME", text, dialect);
    if (std::holds_alternative<engine::DateTime>(value)) {
        std::string spaced = text;
        spaced[spaced.find('T')] = ' ';
        return Typed("TIMESTAMP", spaced, dialect);
    }
    return QuoteString(text);
}

}  // namespace sql
