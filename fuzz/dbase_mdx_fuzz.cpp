// Fuzz target: the tag table and tag headers of a production index (.MDX).

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/byte_source.h"
#include "engine/dbase/mdx_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::dbase::ParseMdx(engine::MemorySource(std::span(data, size)));
    return 0;
}
