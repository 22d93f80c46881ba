// Fuzz target: the header of a primary or secondary index (.PX, .Xnn, .XGn), checked against a keyed and an
// unkeyed table.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/paradox/header.h"
#include "engine/paradox/index_files.h"

namespace {

engine::paradox::Header Table(bool keyed) {
    using namespace engine::paradox;
    Header table;
    table.fileType = keyed ? kKeyedTable : kUnkeyedTable;
    table.keyFieldCount = keyed ? 1 : 0;
    table.fields = {{kLong, 4}, {kAlpha, 5}, {kAlpha, 3}, {kShort, 2}, {kAlpha, 10}};
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::paradox;
    static const Header keyed = Table(true);
    static const Header unkeyed = Table(false);
    const auto index = ParseHeader(std::span(data, size));
    if (!index) return 0;
    for (const Header* table : {&keyed, &unkeyed}) {
        if (index->fileType == kPrimaryIndex)
            CheckPrimaryIndex(*index, *table);
        else
            ReadSecondaryIndex(*index, *table);
    }
    return 0;
}
