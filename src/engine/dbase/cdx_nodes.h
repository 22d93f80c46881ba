#pragma once

// The nodes of a FoxPro compact index tree, as every tree of a compound index (.CDX) is built, its tag
// directory included: interior nodes hold whole keys with child pointers, leaf nodes hold keys compressed
// against the key before them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/read_error.h"

namespace engine::dbase {

inline constexpr std::size_t kCdxNodeSize = 512;
// A sibling pointer that points nowhere.
inline constexpr std::uint32_t kCdxNoNode = 0xFFFFFFFF;

struct CdxKey {
    std::string bytes;        // the whole key; a leaf's trailing fill comes back as blanks
    std::uint32_t value = 0;  // the record number; in a tag directory, the file offset of the tag's header
    std::uint32_t child = 0;  // interior nodes only: the file offset of the node below
};

struct CdxNode {
    bool leaf = false;
    std::uint32_t rightSibling = kCdxNoNode;
    std::vector<CdxKey> keys;
};

// Decodes one node of kCdxNodeSize bytes whose keys are keyLength bytes long.
Parsed<CdxNode> DecodeCdxNode(std::span<const std::uint8_t> node, std::size_t keyLength);

}  // namespace engine::dbase
