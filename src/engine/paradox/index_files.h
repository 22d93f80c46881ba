#pragma once

// The headers of a table's index files: the primary index (.PX) and the secondary indexes (.Xnn, .XGn).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/paradox/header.h"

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

// Checks that a .PX header belongs to the table: its fields are the table's key fields.
// Throws EDatabaseError "<fileName>: <defect>" when it does not.
void CheckPrimaryIndex(const Header& index, const Header& table, const std::string& fileName);

// Reads a secondary index header against its table.
// Throws EDatabaseError "<fileName>: <defect>" when it is not a secondary index of this table.
SecondaryIndex ReadSecondaryIndex(const Header& index, const Header& table, const std::string& fileName);

}  // namespace engine::paradox
