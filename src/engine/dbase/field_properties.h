#pragma once

// The field properties of a level-7 table (required, minimum, maximum, default), as validity checks.

#include <span>
#include <string>
#include <vector>

#include "engine/dbase/dbf_header.h"
#include "engine/engine_records.h"
#include "engine/read_error.h"
#include "engine/text_codec.h"

namespace engine::dbase {

struct FieldProperties {
    std::vector<ValidityCheck> checks;  // one per field with a property, in field order
    std::vector<std::string> warnings;  // properties that could not be used
};

// area: the properties structure, from its start to the end of the header. Values arrive in the
// field's record form and leave in the engine's native form; text is converted by the codec.
Parsed<FieldProperties> ReadFieldProperties(std::span<const std::uint8_t> area, const std::vector<DbfField>& fields,
                                            const TextCodec& text);

}  // namespace engine::dbase
