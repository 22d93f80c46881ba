#pragma once

// The production index (.MDX) of a dBASE IV, 5 or level-7 table: the tags it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/read_error.h"

namespace engine::dbase {

struct MdxTag {
    std::string name;           // in the table's code page
    std::string keyExpression;  // as written, trimmed
    std::string forCondition;   // the FOR clause, empty when the tag has none
    bool unique = false;
    bool descending = false;
};

// Every tag in use, in the order of the index's tag table; reads the file header and each tag's header.
Parsed<std::vector<MdxTag>> ParseMdx(const ByteSource& file);

}  // namespace engine::dbase
