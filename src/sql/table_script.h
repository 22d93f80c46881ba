#pragma once

#include <ostream>
#include <string>

#include "engine/described_table.h"
#include "sql/dialect.h"
#include "sql/unique_names.h"

namespace sql {

// Writes the CREATE TABLE and CREATE INDEX statements of one table, after a comment naming file and what is not
// carried. Tables and indexes share one namespace in PostgreSQL, so both take their names from scriptNames.
void WriteTable(const std::string& file, const engine::DescribedTable& table, Dialect dialect, UniqueNames& scriptNames,
                std::ostream& out);

}  // namespace sql
