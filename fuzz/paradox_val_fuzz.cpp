// Fuzz target: a .VAL file read against a table with one field of every type.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/paradox/field_types.h"
#include "engine/paradox/validity_file.h"
#include "engine/table.h"
#include "engine/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::paradox;
    static const std::vector<FieldSpec> fields = {
        {kAlpha, 20}, {kDate, 4},     {kShort, 2}, {kLong, 4},        {kMoney, 8},
        {kNumber, 8}, {kLogical, 1},  {kMemo, 20}, {kBinaryBlob, 10}, {kFormattedMemo, 10},
        {kOle, 10},   {kGraphic, 10}, {kTime, 4},  {kTimestamp, 8},   {kAutoIncrement, 4},
        {kBcd, 2},    {kBcd, 32},     {kBytes, 8},
    };
    const auto file = ParseValidityFile(std::span(data, size), fields, *engine::TextCodec::ForCodePage(1252));
    if (!file) return 0;
    for (const auto& check : file->checks) {
        double value = 0;
        engine::BcdToFloat(check.minimum, value);
        engine::BcdToFloat(check.defaultValue, value);
    }
    return 0;
}
