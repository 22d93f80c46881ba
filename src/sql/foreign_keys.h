#pragma once

// The ties between the tables of one script: each referential-integrity rule of a Paradox table, and each table
// lookup whose lookup table's key is exactly the fields it fills, as a foreign key.

#include <string>
#include <vector>

#include "sql/table_script.h"

namespace sql {

struct ForeignKey {
    std::string table;   // the child, as the script names it
    std::string clause;  // CONSTRAINT ... FOREIGN KEY ... REFERENCES ..., as CREATE and ALTER TABLE take it
};

// The foreign keys of child to the tables of plans, under the names the script gave those tables and columns. A
// tie the script cannot carry (its parent is not in the script, or lacks a key on the referenced fields) is added
// to child.notCarried instead.
std::vector<ForeignKey> ForeignKeysOf(TablePlan& child, const std::vector<TablePlan>& plans, Dialect dialect);

}  // namespace sql
