#pragma once

// Names the tables and fields that a table's .VAL ties it to, reading the headers of the other tables of its
// folder. A table or field that is not there is a warning of the description, not a failure.

#include <string>
#include <vector>

#include "engine/paradox/integrity_block.h"
#include "engine/paradox/validity_file.h"
#include "engine/table_files.h"
#include "engine/table_relations.h"
#include "engine/text_codec.h"
#include "engine/warning.h"

namespace engine::paradox {

struct RelationsSource {
    const IntegrityBlock& block;
    const std::vector<TableLookup>& lookups;
    const std::vector<std::string>& fieldNames;  // the table's, UTF-8
    const TextCodec& text;                       // of the names stored in the .VAL
    std::string validityFileName;                // for warnings
};

TableRelations ResolveRelations(TableFiles& files, const RelationsSource& source, std::vector<Warning>& warnings);

}  // namespace engine::paradox
