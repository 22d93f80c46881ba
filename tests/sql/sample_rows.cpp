/*
 * Makes sample rows for a described table and the INSERT text to load them, for tests of the SQL a
 * table's checks become. RowInsideEveryCheck gives a literal per field that all checks allow.
 * RowsBreakingOneRule copies that row and changes one field each time, to empty, below its minimum
 * or above its maximum, recording which refusal the database should give. RefusalOf turns the
 * database's error text into one of those refusals, so each row's result can be compared with its
 * expected one.
 */
#include "sample_rows.h"

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "sql/column_types.h"
#include "sql/literals.h"
#include "sql/sql_text.h"

namespace sqltest {

namespace {

using engine::CheckValue;

// A check value that is std::monostate means the field has no such limit.
bool HasValue(const CheckValue& value) {
    return !std::holds_alternative<std::monostate>(value);
}

// Numeric types of every width get integer 0; types not listed, such as text, get "a".
CheckValue PlainValue(const engine::DescribedField& field) {
    using engine::FieldType;
    switch (field.type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Word:
        case FieldType::Float:
        case FieldType::Money:
        case FieldType::Bcd:
            return std::int64_t{0};
        case FieldType::Boolean:
            return true;
        case FieldType::Date:
            return engine::CalendarDate{2000, 1, 1};
        case FieldType::Time:
            return engine::TimeOfDay{0};
        case FieldType::DateTime:
            return engine::DateTime{{2000, 1, 1}, {0}};
        default:
            return std::string("a");
    }
}

CheckValue InsideValue(const engine::DescribedField& field) {
    // The minimum wins when set, then the maximum, then the default; for a Count between -5 and
    // 300 the row holds -5, which lies on the edge yet inside the check.
    for (const CheckValue* value : {&field.minimum, &field.maximum, &field.defaultValue})
        if (HasValue(*value)) return *value;
    return PlainValue(field);
}

// The integers a field's column holds, where that is narrower than 64 bits.
bool FitsColumn(const engine::DescribedField& field, std::int64_t value) {
    switch (field.type) {
        case engine::FieldType::SmallInt:
            return value >= std::numeric_limits<std::int16_t>::min() &&
                   value <= std::numeric_limits<std::int16_t>::max();
        case engine::FieldType::Word:
            // A Word column holds 0 to 65535.
            return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
        default:
            return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max();
    }
}

std::optional<engine::CalendarDate> DayAway(const engine::CalendarDate& date, int days) {
    // DayNumber gives nothing for a date it cannot number, and then no date beyond is made.
    const auto number = engine::DayNumber(date.year, date.month, date.day);
    if (!number) return std::nullopt;
    return engine::DateOfDayNumber(std::int64_t{*number} + days);
}

// The value one step beyond a check value (direction -1: below it, +1: above it), when the field can hold one.
std::optional<CheckValue> Beyond(const CheckValue& value, int direction, const engine::DescribedField& field) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        const std::int64_t next = *integer + direction;
        // Steps past the column's range make no row: a SmallInt maximum of 32767 would need 32768.
        return FitsColumn(field, next) ? std::optional<CheckValue>(next) : std::nullopt;
    }
    if (const auto* number = std::get_if<double>(&value))
        return CheckValue{*number + direction * std::max(1.0, std::fabs(*number))};
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag == (direction < 0) ? std::optional<CheckValue>(!*flag) : std::nullopt;
    if (const auto* date = std::get_if<engine::CalendarDate>(&value)) {
        const auto next = DayAway(*date, direction);
        return next ? std::optional<CheckValue>(*next) : std::nullopt;
    }
    if (const auto* time = std::get_if<engine::TimeOfDay>(&value)) {
        const std::int32_t next = time->milliseconds + direction;
        // Times do not wrap to another day, so nothing lies below midnight.
        if (next < 0 || next >= engine::kMillisecondsPerDay) return std::nullopt;
        return CheckValue{engine::TimeOfDay{next}};
    }
    if (const auto* dateTime = std::get_if<engine::DateTime>(&value)) {
        const std::int32_t next = dateTime->time.milliseconds + direction;
        if (next < 0 || next >= engine::kMillisecondsPerDay) return std::nullopt;
        // Only the time moves; the date is kept, so a date-time at midnight also has nothing
        // below.
        return CheckValue{engine::DateTime{dateTime->date, {next}}};
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Nothing sorts before the empty text; a longer text sorts after its own beginning.
        if (direction < 0) return text->empty() ? std::nullopt : std::optional<CheckValue>(std::string());
        // The appended character makes the text one longer, so it needs room in the field: "M" in
        // a 20-wide field gives "M~".
        return text->size() < field.size ? std::optional<CheckValue>(*text + "~") : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Refusal RefusalOf(const std::string& message) {
    if (message.empty()) return Refusal::None;
    // PostgreSQL's messages, then SQLite's.
    for (const auto& [words, refusal] : {std::pair{"violates check constraint", Refusal::Check},
                                         std::pair{"violates not-null constraint", Refusal::NotNull},
                                         std::pair{"violates unique constraint", Refusal::Unique},
                                         std::pair{"violates foreign key constraint", Refusal::ForeignKey},
                                         std::pair{"CHECK constraint failed", Refusal::Check},
                                         std::pair{"NOT NULL constraint failed", Refusal::NotNull},
                                         std::pair{"UNIQUE constraint failed", Refusal::Unique},
                                         std::pair{"FOREIGN KEY constraint failed", Refusal::ForeignKey}})
        if (message.find(words) != std::string::npos) return refusal;
    // Any other non-empty message.
    return Refusal::Other;
}

SampleRow RowInsideEveryCheck(const engine::DescribedTable& table, sql::Dialect dialect) {
    SampleRow row{"inside every check", {}, Refusal::None};
    for (const engine::DescribedField& field : table.fields)
        row.values.push_back(sql::Literal(InsideValue(field), dialect));
    return row;
}

std::vector<SampleRow> RowsBreakingOneRule(const engine::DescribedTable& table, sql::Dialect dialect) {
    const SampleRow inside = RowInsideEveryCheck(table, dialect);
    std::vector<SampleRow> rows;
    auto add = [&](std::size_t column, const std::string& what, const std::string& literal, Refusal refusal) {
        // Each broken row starts as a copy of the inside row, so exactly one value differs from a
        // row every check allows.
        SampleRow row = inside;
        row.what = table.fields[column].name + " " + what;
        row.values[column] = literal;
        row.expected = refusal;
        rows.push_back(std::move(row));
    };
    const bool visualFoxPro = table.facts.formatVersion == "Visual FoxPro";
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const engine::DescribedField& field = table.fields[i];
        // A Visual FoxPro field counts as required when its flags do not allow null, even without
        // the required mark.
        const bool required = field.required || (visualFoxPro && !field.flags.nullable);
        // SQLite fills an empty INTEGER PRIMARY KEY by itself.
        if (required && !sql::CountsUpByItself(field)) add(i, "empty", "NULL", Refusal::NotNull);
        // No row is made when nothing lies beyond the limit; a Count minimum of -5 gives "Count
        // below its minimum" with -6 and Refusal::Check.
        if (HasValue(field.minimum))
            if (const auto below = Beyond(field.minimum, -1, field))
                add(i, "below its minimum", sql::Literal(*below, dialect), Refusal::Check);
        if (HasValue(field.maximum))
            if (const auto above = Beyond(field.maximum, +1, field))
                add(i, "above its maximum", sql::Literal(*above, dialect), Refusal::Check);
    }
    return rows;
}

std::string InsertStatement(const std::string& table, const std::vector<std::string>& columns, const SampleRow& row) {
    std::string names, values;
    // Names and values pair up only as far as the shorter list reaches; names are quoted, and
    // values go in as the literals already are.
    for (std::size_t i = 0; i < columns.size() && i < row.values.size(); ++i) {
        names += (i ? ", " : "") + sql::QuoteIdentifier(columns[i]);
        values += (i ? ", " : "") + row.values[i];
    }
    return "INSERT INTO " + sql::QuoteIdentifier(table) + " (" + names + ") VALUES (" + values + ");";
}

}  // namespace sqltest
