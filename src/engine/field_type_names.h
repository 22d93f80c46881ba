#pragma once

#include <cstdint>
#include <string_view>

#include "engine/table.h"

namespace engine {

// The name a field type is known by in reports: "String", "Small Integer", ... An Integer field whose
// descriptor has the auto-increment subtype is an "Auto-Inc" field.
std::string_view FieldTypeName(FieldType type, std::uint16_t subType);

}  // namespace engine
