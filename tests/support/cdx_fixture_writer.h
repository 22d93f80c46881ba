#pragma once

// Writes small FoxPro compound indexes (.CDX) for tests: a tag directory, one or more leaves of tag names
// under an interior root when asked, and each tag's header with its expressions (every tag's own tree empty).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct CdxTagLayout {
    std::string name;
    std::string expression;
    std::string forCondition;
    bool unique = false;
    bool candidate = false;
    bool descending = false;
};

struct CdxLayout {
    std::vector<CdxTagLayout> tags;  // in the directory's order
    // 0: the directory is one node, root and leaf at once; otherwise leaves of this many names under a root.
    std::size_t namesPerLeaf = 0;
};

// The file and where its parts lie, for tests that damage one of them.
struct CdxFile {
    std::vector<std::uint8_t> bytes;
    std::size_t directoryRoot = 0;
    std::vector<std::size_t> directoryLeaves;
    std::vector<std::size_t> tagHeaders;
};

CdxFile BuildCdx(const CdxLayout& layout);

// Offsets inside a node or header, for damaging them.
inline constexpr std::size_t kCdxRightSibling = 8;
inline constexpr std::size_t kCdxFirstInteriorChild = 12 + 10 + 4;  // after the first name and its record number

}  // namespace testsupport
