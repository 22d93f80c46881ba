#pragma once

// The referential-integrity block of a .VAL file (version 9 and later): the rules whose child the table is,
// then, when other tables depend on it, the rules whose parent it is.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/read_error.h"

namespace engine::paradox {

struct IntegrityRule {
    std::string name;                         // in the table's code page
    std::string parentTable;                  // a file name in the table's folder, as stored
    bool cascade = false;                     // 1: a changed parent key reaches the child; 0: the change is refused
    std::vector<std::uint16_t> fields;        // the child's field numbers, 1-based
    std::vector<std::uint16_t> parentFields;  // the parent's, paired with fields
};

struct DependentRule {
    std::string name;
    std::string childTable;
    std::vector<std::uint16_t> childFields;
};

struct IntegrityBlock {
    std::vector<IntegrityRule> rules;
    std::vector<DependentRule> dependents;
};

// Reads the block the header of the .VAL points to; an empty block for files without one (version 1 files,
// offset 0). A block cut short, or one whose counts cannot be right, gives the defect.
Parsed<IntegrityBlock> ReadIntegrityBlock(const ByteSource& file);

}  // namespace engine::paradox
