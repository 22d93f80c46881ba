#include "engine/dbase/cdx_index.h"

#include <set>

#include "engine/byte_reader.h"
#include "engine/dbase/cdx_nodes.h"
#include "engine/dbase/hex_text.h"
#include "engine/dbase/index_text.h"

namespace engine::dbase {

namespace {

// The file starts with the header of its tag directory; each tag has a header of the same layout, the
// fixed part followed by its expression pool.
constexpr std::size_t kHeaderSize = 1024;
constexpr std::size_t kKeyLengthOffset = 12;
constexpr std::size_t kOptionsOffset = 14;
constexpr std::size_t kOrderOffset = 502;
constexpr std::size_t kPoolOffset = 512;
constexpr std::uint8_t kOptionUnique = 0x01;
constexpr std::uint8_t kOptionCandidate = 0x04;
constexpr std::uint8_t kOptionHasFor = 0x08;
constexpr std::uint8_t kOptionCompound = 0x40;
constexpr std::size_t kMaxKeyLength = 240;  // FoxPro's longest index key
// Far more tags than any table has; keeps a damaged directory from growing the list without end.
constexpr std::size_t kMaxTags = 4096;
// A directory of kMaxTags names in nodes of at least two keys is never deeper.
constexpr int kMaxDepth = 16;

Parsed<CdxNode> ReadNode(const ByteSource& file, std::uint32_t offset, std::size_t keyLength) {
    const auto where = "the tag directory's node at offset " + std::to_string(offset);
    const auto bytes = file.ReadAt(offset, kCdxNodeSize);
    if (bytes.size() < kCdxNodeSize) return ReadError::Truncated(where + " lies beyond the end of the file");
    auto node = DecodeCdxNode(bytes, keyLength);
    if (!node) return ReadError{node.defect().kind, where + ": " + node.defect().detail};
    return node;
}

// Follows the first key of each interior node down to the leftmost leaf.
Parsed<std::uint32_t> FirstLeafOffset(const ByteSource& file, std::uint32_t root, std::size_t keyLength) {
    std::uint32_t offset = root;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        const auto node = ReadNode(file, offset, keyLength);
        if (!node) return node.defect();
        if (node->leaf) return offset;
        if (node->keys.empty())
            return ReadError::Malformed("the tag directory's interior node at offset " + std::to_string(offset) +
                                        " holds no keys");
        offset = node->keys.front().child;
    }
    return ReadError::Malformed("the tag directory is more than " + std::to_string(kMaxDepth) + " levels deep");
}

Parsed<CdxTag> ReadTagHeader(const ByteSource& file, const CdxKey& entry) {
    CdxTag tag;
    tag.name = TrimmedIndexText(entry.bytes);
    if (tag.name.empty()) return ReadError::Malformed("a tag in the directory has no name");
    const auto described = "tag " + tag.name + ": ";
    if (entry.value == 0) return ReadError::Malformed(described + "its header points to the file header");
    const auto bytes = file.ReadAt(entry.value, kHeaderSize);
    if (bytes.size() < kHeaderSize)
        return ReadError::Truncated(described + "its header at offset " + std::to_string(entry.value) +
                                    " lies beyond the end of the file");
    ByteReader in(bytes);
    in.Seek(kOptionsOffset);
    const std::uint8_t options = in.U8();
    tag.unique = (options & kOptionUnique) != 0;
    tag.candidate = (options & kOptionCandidate) != 0;
    in.Seek(kOrderOffset);
    tag.descending = in.U16LE() != 0;
    // The pool holds the key expression, then the FOR expression, each ending in a zero.
    in.Seek(kPoolOffset);
    tag.keyExpression = TrimmedIndexText(in.ZString(kHeaderSize - kPoolOffset));
    if (tag.keyExpression.empty()) return ReadError::Malformed(described + "its key expression is empty");
    if ((options & kOptionHasFor) != 0) tag.forCondition = TrimmedIndexText(in.ZString(in.remaining()));
    return tag;
}

}  // namespace

Parsed<std::vector<CdxTag>> ParseCdx(const ByteSource& file) {
    const auto head = file.ReadAt(0, kHeaderSize);
    if (head.size() < kHeaderSize)
        return ReadError::Truncated("the file is " + std::to_string(head.size()) + " bytes long, shorter than its " +
                                    std::to_string(kHeaderSize) + "-byte header");
    ByteReader in(head);
    const std::uint32_t root = in.U32LE();
    in.Seek(kKeyLengthOffset);
    const std::size_t keyLength = in.U16LE();
    const std::uint8_t options = in.U8();
    if ((options & kOptionCompound) == 0)
        return ReadError::Foreign("index options " + HexByte(options) + " do not mark a compound index");
    if (keyLength == 0 || keyLength > kMaxKeyLength)
        return ReadError::Malformed("tag names of " + std::to_string(keyLength) + " bytes are not possible");

    const auto firstLeaf = FirstLeafOffset(file, root, keyLength);
    if (!firstLeaf) return firstLeaf.defect();
    std::set<std::uint32_t> leavesRead;
    std::vector<CdxTag> tags;
    for (std::uint32_t offset = *firstLeaf;;) {
        const auto leaf = ReadNode(file, offset, keyLength);
        if (!leaf) return leaf.defect();
        if (!leaf->leaf)
            return ReadError::Malformed("the tag directory's node at offset " + std::to_string(offset) +
                                        " follows a leaf but is not one");
        for (const CdxKey& entry : leaf->keys) {
            if (tags.size() == kMaxTags)
                return ReadError::Malformed("the tag directory lists more than " + std::to_string(kMaxTags) + " tags");
            auto tag = ReadTagHeader(file, entry);
            if (!tag) return tag.defect();
            tags.push_back(std::move(*tag));
        }
        leavesRead.insert(offset);
        const std::uint32_t next = leaf->rightSibling;
        if (next == kCdxNoNode) break;
        if (leavesRead.count(next) != 0)
            return ReadError::Malformed("the tag directory's leaves loop back to offset " + std::to_string(next));
        if (leavesRead.size() == kMaxTags)
            return ReadError::Malformed("the tag directory has more than " + std::to_string(kMaxTags) + " leaves");
        offset = next;
    }
    return tags;
}

}  // namespace engine::dbase
