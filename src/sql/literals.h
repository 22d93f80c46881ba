#pragma once

// Validity-check values as SQL literals of the target's column types (column_types.h).

#include <string>

#include "engine/check_value.h"
#include "sql/dialect.h"

namespace sql {

// The literal of a value; value must hold one (not std::monostate). SQLite keeps dates and times as ISO 8601
// text (a blank between date and time, as its own date functions write them) and Booleans as 1 and 0.
std::string Literal(const engine::CheckValue& value, Dialect dialect);

}  // namespace sql
