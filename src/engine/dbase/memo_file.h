#pragma once

// The header of a table's memo file, read only for its block size.

#include <cstdint>
#include <span>

#include "engine/read_error.h"

namespace engine::dbase {

enum class MemoFileKind {
    DbaseIII,  // .DBT of a dBASE III+ table: blocks of 512 bytes
    DbaseIV,   // .DBT of dBASE IV, 5 and level 7: block length in the header (where varies by writer)
    FoxPro,    // .FPT: big-endian block size in the header
};

inline constexpr std::size_t kMemoHeaderBytes = 22;

// The kind of memo file that the table with the given version byte keeps its memos in.
MemoFileKind MemoFileKindOf(std::uint8_t tableVersion);

// Block size in bytes, from the first bytes of the memo file.
Parsed<std::uint32_t> MemoBlockSize(std::span<const std::uint8_t> header, MemoFileKind kind);

}  // namespace engine::dbase
