#pragma once

// Rows for a table that a script has created, made from the table's description: one inside every check,
// and rows that each break one rule of one field.

#include <string>
#include <vector>

#include "engine/described_table.h"
#include "sql/dialect.h"

namespace sqltest {

// What a database said when it refused a row, read from its message.
enum class Refusal { None, Check, NotNull, Unique, ForeignKey, Other };
Refusal RefusalOf(const std::string& databaseMessage);

struct SampleRow {
    std::string what;                 // which field and rule, for a failed test's message
    std::vector<std::string> values;  // an SQL literal per field, in table order
    Refusal expected = Refusal::None;
};

// Every field at its minimum, else its maximum, else its default, else a plain value of its type.
SampleRow RowInsideEveryCheck(const engine::DescribedTable& table, sql::Dialect dialect);

// That row with one field below its minimum, above its maximum, or empty where it is required (Visual FoxPro:
// where it is not nullable).
std::vector<SampleRow> RowsBreakingOneRule(const engine::DescribedTable& table, sql::Dialect dialect);

// INSERT INTO table (every column) VALUES (the row's values).
std::string InsertStatement(const std::string& table, const std::vector<std::string>& columns, const SampleRow& row);

}  // namespace sqltest
