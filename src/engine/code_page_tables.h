#pragma once

#include <cstdint>

#include "engine/code_page.h"

namespace engine {

// The 128 code points of bytes 0x80-0xFF in a single-byte code page, or nullptr for a page without a table.
const std::uint16_t* SingleByteCodePageTable(int codePage);

}  // namespace engine
