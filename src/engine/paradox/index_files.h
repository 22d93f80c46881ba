#pragma once

// The headers of a table's index files: the primary index (.PX) and the secondary indexes (.Xnn, .XGn).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/paradox/header.h"
#include "engine/read_error.h"

namespace engine::paradox {

// What a secondary index header says, in terms of the table's fields.
struct SecondaryIndex {
    std::vector<std::uint16_t> fieldNumbers;  // 1-based table field numbers, in key order
    std::string name;                         // in the table's code page; empty for an unnamed single-field index
    bool composite = false;                   // a named index (.XGn)
    bool maintained = false;
    bool caseInsensitive = false;
    bool descending = false;
    bool unique = false;
};

// Checks that a .PX header belongs to the table: its fields are the table's key fields. Nothing when it does;
// else why not.
std::optional<ReadError> CheckPrimaryIndex(const Header& index, const Header& table);

// Reads a secondary index header against its table; the defect when it is not a secondary index of this table.
Parsed<SecondaryIndex> ReadSecondaryIndex(const Header& index, const Header& table);

}  // namespace engine::paradox
