// Fuzz target: the tag table and tag headers of a production index (.MDX).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/dbase/mdx_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::dbase::ParseMdx([data, size](std::uint64_t offset, std::size_t count) {
        if (offset >= size) return std::vector<std::uint8_t>{};
        const std::size_t available = std::min<std::uint64_t>(count, size - offset);
        return std::vector<std::uint8_t>(data + offset, data + offset + available);
    });
    return 0;
}
