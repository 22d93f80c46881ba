#pragma once

// The production index (.MDX) of a dBASE IV, 5 or level-7 table: the tags it holds.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/dbase/parse_result.h"

namespace engine::dbase {

struct MdxTag {
    std::string name;           // in the table's code page
    std::string keyExpression;  // as written, trimmed
    std::string forCondition;   // the FOR clause, empty when the tag has none
    bool unique = false;
    bool descending = false;
};

// Reads count bytes at offset of the index file (fewer at its end).
using ReadAtFunction = std::function<std::vector<std::uint8_t>(std::uint64_t offset, std::size_t count)>;

// Every tag in use, in the order of the index's tag table.
Parsed<std::vector<MdxTag>> ParseMdx(const ReadAtFunction& readAt);

}  // namespace engine::dbase
