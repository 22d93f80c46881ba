#pragma once

// The structure of tables as one SQL script that creates them all or, failing anywhere, none.

#include <ostream>
#include <string>
#include <vector>

#include "engine/described_table.h"
#include "sql/dialect.h"

namespace sql {

struct SourceTable {
    std::string file;                               // the table's file, as the user named it
    const engine::DescribedTable* table = nullptr;  // nullptr when the table could not be read
    std::string error;                              // why it could not be read
};

// One CREATE TABLE per readable table, named after its file, with its indexes; a table that could not be read
// is a comment in its place. Every table starts with a comment naming its file and what it has that the
// script does not carry. The ties between the tables are foreign keys: inside CREATE TABLE for SQLite, added after
// every table is created for PostgreSQL, so that the script loads whatever the order of the tables.
void WriteScript(const std::vector<SourceTable>& tables, Dialect dialect, std::ostream& out);

}  // namespace sql
