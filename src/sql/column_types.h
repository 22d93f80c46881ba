#pragma once

// The column type that holds a field's values in the target database.

#include <string>

#include "engine/described_table.h"
#include "sql/dialect.h"

namespace sql {

std::string ColumnType(const engine::DescribedField& field, Dialect dialect);

// The field counts up by itself (Paradox and dBASE auto-increment, Visual FoxPro auto-increment integers).
bool CountsUpByItself(const engine::DescribedField& field);

// The field holds text that may be compared as text (not a memo, not bytes).
bool HoldsText(const engine::DescribedField& field);

}  // namespace sql
