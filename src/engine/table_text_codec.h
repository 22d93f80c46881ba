#pragma once

// Which encoding a table's text is read in: the one the user chose, else the table's own code page.

#include <string>

#include "engine/table_description.h"
#include "engine/text_codec.h"

namespace engine {

// chosenEncoding (empty: none) overrides tableCodePage (0: the table declares none). Text that can be read
// neither way is read with fallback, and a warning on fileName says so. The description records the choice.
TextCodec ChooseTableTextCodec(const std::string& chosenEncoding, int tableCodePage, const TextCodec& fallback,
                               const std::string& fileName, TableDescription& description);

}  // namespace engine
