#pragma once

// What the flags of Visual FoxPro field descriptors say about each field.

#include <cstddef>
#include <vector>

#include "engine/dbase/dbf_header.h"
#include "engine/table_description.h"

namespace engine::dbase {

// One per field. A field marked nullable counts as nullable only when the table has its _NullFlags column, where
// the null bits are kept; binary is told only of character and memo data, the one kind a code page translates.
std::vector<FieldFlags> FieldFlagsOf(const std::vector<DbfField>& fields);

// The positions of fields marked nullable in a table without a _NullFlags column: a mark that cannot be true.
std::vector<std::size_t> NullableWithoutNullFlags(const std::vector<DbfField>& fields);

}  // namespace engine::dbase
