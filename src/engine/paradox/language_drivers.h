#pragma once

// The language driver of a Paradox table: its symbol (what the engine reported as the driver's name)
// and the code page of the table's text.

#include <cstdint>
#include <optional>

#include "engine/engine_records.h"
#include "engine/paradox/header.h"

namespace engine::paradox {

// The driver of a table: from the sort order name and code page of a version 4+ header, from the sort order
// byte of an older one. Nothing when the header names no driver that we know.
std::optional<LanguageDriverInfo> LanguageDriverOf(const Header& header);

// The code page to read the table's text with; differs from the driver's code page where the driver stores
// none (ROMAN8). 0 when not known.
int TextCodePage(const LanguageDriverInfo& driver);

}  // namespace engine::paradox
