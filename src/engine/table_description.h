#pragma once

// Everything a file reader learns about a table from its headers and companion files.
// The format readers (paradox/, dbase/) fill it; Table serves it through the engine's calls.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "engine/warning.h"

namespace engine {

enum IndexOption : unsigned {
    kIndexPrimary = 1,
    kIndexUnique = 2,
    kIndexDescending = 4,
    kIndexCaseInsensitive = 8,
    kIndexExpression = 16,
};

struct IndexDef {
    std::string name;        // UTF-8
    std::string fields;      // key field names joined by ";"; empty for an expression index
    std::string expression;  // key expression of an expression index, else empty
    std::string filter;      // FOR condition of a dBASE tag, else empty
    unsigned options = 0;    // IndexOption bits
    bool maintained = true;
};

struct TableDescription {
    TableProperties properties;
    std::uint32_t recordCount = 0;
    bool hasLanguageDriver = false;
    LanguageDriverInfo languageDriver;
    std::vector<std::string> fieldNames;         // UTF-8, one per field in table order
    std::vector<FieldDescriptor> descriptors;    // parallel to fieldNames
    std::vector<bool> keyFields;                 // parallel: key field of the index the table is open on
    std::vector<IndexDef> indexes;               // the engine's order: primary first
    std::vector<ValidityCheck> validityChecks;   // properties.validityCheckCount == size()
    std::vector<Warning> warnings;               // defects of companion files, stale files, etc.
};

}  // namespace engine
