#pragma once

// The columns of one table: each field with the name it has in the script.

#include <string>
#include <string_view>
#include <vector>

#include "engine/described_table.h"

namespace sql {

struct Column {
    const engine::DescribedField* field = nullptr;
    std::string name;  // unquoted; differs from the field's name only where that had to be made unique or shorter
};

// The column of a field as an index names it: the exact name, else the name ignoring ASCII case (dBASE
// expressions write names in any case); nullptr when the table has no such field.
const Column* FindColumn(const std::vector<Column>& columns, std::string_view fieldName);

}  // namespace sql
