#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/described_table.h"
#include "sql/columns.h"
#include "sql/dialect.h"
#include "sql/unique_names.h"

namespace sql {

// One table as the script writes it: its names, the parts of its CREATE TABLE, its indexes and what is not
// carried. Foreign keys, which need every table's names, are added to it afterwards.
struct TablePlan {
    std::string file;
    const engine::DescribedTable* table = nullptr;
    std::string name;  // unquoted
    std::vector<Column> columns;
    std::vector<const Column*> primaryKey;
    std::vector<std::string> elements;  // column definitions and constraints, as CREATE TABLE lists them
    std::vector<std::string> indexes;   // CREATE INDEX statements
    std::vector<std::string> notCarried;

    bool CreatesTable(Dialect dialect) const { return !elements.empty() || dialect == Dialect::PostgreSql; }
};

// Names one table and its columns and indexes. Tables and indexes share one namespace in PostgreSQL, so both take
// their names from scriptNames.
TablePlan PlanTable(const std::string& file, const engine::DescribedTable& table, Dialect dialect,
                    UniqueNames& scriptNames);

// Writes the CREATE TABLE and CREATE INDEX statements of one table, after a comment naming file and what is not
// carried.
void WriteTable(const TablePlan& plan, Dialect dialect, std::ostream& out);

}  // namespace sql
