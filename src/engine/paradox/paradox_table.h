#pragma once

#include <cstdint>
#include <span>

#include "engine/session.h"
#include "engine/table.h"
#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine::paradox {

// Cheap probe on the first bytes of a file: is this a Paradox table (.DB)?
bool LooksLikeParadoxTable(std::span<const std::uint8_t> head);

// Reads a Paradox table's description from its header and companion files.
// Throws EDatabaseError naming the file and the defect.
TableDescription ReadParadoxTable(const TableFiles& files, const Session& session, const OpenOptions& options);

}  // namespace engine::paradox
