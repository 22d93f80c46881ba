#pragma once

// The .VAL file of a Paradox table: validity checks (required, minimum, maximum, default, picture, lookup).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "engine/paradox/field_types.h"
#include "engine/read_error.h"
#include "engine/text_codec.h"

namespace engine::paradox {

// A field filled from the first field of another table of the folder.
struct TableLookup {
    std::uint16_t fieldNumber = 0;  // 1-based
    std::string table;              // the lookup table's file name, as stored
    bool allCorrespondingFields = false;
    bool help = false;
};

struct ValidityFile {
    std::uint8_t changeCounter = 0;  // equals the table header's counter when the file is up to date
    std::vector<ValidityCheck> checks;
    std::vector<TableLookup> lookups;
};

// Reads the checks of a .VAL file against the fields of its table, whose values it decodes into the engine's
// native forms (text through the codec). Checks that set nothing are left out.
// A file that is cut short or names fields the table lacks gives the defect.
Parsed<ValidityFile> ParseValidityFile(std::span<const std::uint8_t> bytes, const std::vector<FieldSpec>& tableFields,
                                       const TextCodec& text);

}  // namespace engine::paradox
