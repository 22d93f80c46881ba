#pragma once

// Data blocks for a Paradox table header made by the writer, so that the table holds its records as real
// files do: each block starts with its next and previous block numbers and the offset of its last record.

#include <cstdint>
#include <vector>

namespace testsupport {

// Appends blocks holding `records` records (blank, or `record` repeated) to header and sets the header's
// block counts; the header's record count is left as written. Throws when the records need over 65,535 blocks.
std::vector<std::uint8_t> WithDataBlocks(std::vector<std::uint8_t> header, std::uint32_t records,
                                         const std::vector<std::uint8_t>& record = {});

}  // namespace testsupport
