#pragma once

// The key of an index as CREATE INDEX and PRIMARY KEY write it.

#include <string>
#include <vector>

#include "engine/described_table.h"
#include "sql/columns.h"
#include "sql/dialect.h"

namespace sql {

struct IndexKey {
    std::string sql;      // what stands between the parentheses; empty when the index is not carried
    std::string problem;  // why it is not carried
};

// Descending indexes keep their direction; a case-insensitive index compares its text keys as the target
// ignores case (PostgreSQL: lower(), SQLite: COLLATE NOCASE). A FOR condition is not translated.
IndexKey KeyOf(const engine::DescribedIndex& index, const std::vector<Column>& columns, Dialect dialect);

}  // namespace sql
