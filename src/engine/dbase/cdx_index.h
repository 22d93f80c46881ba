#pragma once

// The compound index (.CDX) of a FoxPro or Visual FoxPro table: the tags it holds.

#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/read_error.h"

namespace engine::dbase {

struct CdxTag {
    std::string name;           // in the table's code page
    std::string keyExpression;  // as written, trimmed
    std::string forCondition;   // the FOR clause, empty when the tag has none
    bool unique = false;        // INDEX ... UNIQUE: one record per key value
    bool candidate = false;     // Visual FoxPro candidate (and primary) keys: duplicates are refused
    bool descending = false;
};

// Every tag, in the order of the file's tag directory (FoxPro keeps it sorted by name); reads the directory's
// nodes and each tag's header.
Parsed<std::vector<CdxTag>> ParseCdx(const ByteSource& file);

}  // namespace engine::dbase
