#pragma once

// One column of CREATE TABLE: name, type, identity, NOT NULL, DEFAULT and CHECK.

#include <string>
#include <vector>

#include "sql/columns.h"
#include "sql/dialect.h"

namespace sql {

struct ColumnRole {
    bool inPrimaryKey = false;
    bool onlyPrimaryKeyColumn = false;  // the primary key is this column alone
    bool refusesNull = false;           // Visual FoxPro: the field is not marked as nullable
};

// The column's definition; what of the field it cannot carry is added to notCarried, one sentence each.
std::string ColumnDefinition(const Column& column, ColumnRole role, Dialect dialect,
                             std::vector<std::string>& notCarried);

}  // namespace sql
