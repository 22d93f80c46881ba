// Fuzz target: the tag directory and tag headers of a FoxPro compound index (.CDX).

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/byte_source.h"
#include "engine/dbase/cdx_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::dbase::ParseCdx(engine::MemorySource(std::span(data, size)));
    return 0;
}
