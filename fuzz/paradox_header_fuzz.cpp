// Fuzz target: the header of a Paradox table (.DB), with what the table layer derives from it, and the probe
// that takes a damaged header for a Paradox file's.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/paradox/field_types.h"
#include "engine/paradox/header.h"
#include "engine/paradox/language_drivers.h"
#include "engine/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::paradox;
    StartsLikeHeader(std::span(data, size));
    const auto header = ParseHeader(std::span(data, size));
    if (!header) return 0;
    const auto driver = LanguageDriverOf(*header);
    const auto text =
        engine::TextCodec::ForCodePage(driver ? TextCodePage(*driver) : 0).value_or(engine::TextCodec::Unknown());
    for (const FieldSpec& field : header->fields)
        if (!EngineDescriptor(field)) return 0;
    for (const std::string& name : header->fieldNames) text.ToUtf8(name);
    return 0;
}
