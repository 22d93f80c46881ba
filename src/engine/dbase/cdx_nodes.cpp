#include "engine/dbase/cdx_nodes.h"

#include "engine/byte_reader.h"

namespace engine::dbase {

namespace {

constexpr std::uint16_t kAttributeLeaf = 0x02;
constexpr std::uint16_t kKnownAttributes = 0x03;  // root, leaf
constexpr std::size_t kInteriorKeysStart = 12;
constexpr std::size_t kLeafEntriesStart = 24;
constexpr std::size_t kInteriorPointersLength = 8;  // record number and child, both big-endian
constexpr std::size_t kMaxEntryBytes = 8;           // an entry is decoded as one 64-bit number

// width bits of value from bit offset on.
std::uint64_t BitField(std::uint64_t value, unsigned offset, unsigned width) {
    if (offset >= 64) return 0;
    value >>= offset;
    return width >= 64 ? value : value & ((std::uint64_t{1} << width) - 1);
}

Parsed<CdxNode> DecodeInterior(ByteReader& in, CdxNode node, std::size_t count, std::size_t keyLength) {
    const std::size_t entryLength = keyLength + kInteriorPointersLength;
    if (count * entryLength > kCdxNodeSize - kInteriorKeysStart)
        return ReadError::Malformed(std::to_string(count) + " keys of " + std::to_string(keyLength) +
                                    " bytes do not fit in an interior node");
    in.Seek(kInteriorKeysStart);
    for (std::size_t i = 0; i < count; ++i) {
        CdxKey key;
        const auto bytes = in.Bytes(keyLength);
        key.bytes.assign(bytes.begin(), bytes.end());
        key.value = in.U32BE();
        key.child = in.U32BE();
        node.keys.push_back(std::move(key));
    }
    return node;
}

// Each entry packs the record number, then how many leading bytes the key shares with the key before it, then
// how many trailing bytes are fill, into bit fields of the widths the node gives. The rest of each key is
// stored from the end of the node backwards.
Parsed<CdxNode> DecodeLeaf(ByteReader& in, CdxNode node, std::size_t count, std::size_t keyLength) {
    in.Seek(20);
    const unsigned recordBits = in.U8();
    const unsigned duplicateBits = in.U8();
    const unsigned trailBits = in.U8();
    const std::size_t entryBytes = in.U8();
    if (entryBytes == 0 || entryBytes > kMaxEntryBytes || recordBits + duplicateBits + trailBits > 8 * entryBytes)
        return ReadError::Malformed("leaf entries of " + std::to_string(entryBytes) + " bytes cannot hold fields of " +
                                    std::to_string(recordBits) + ", " + std::to_string(duplicateBits) + " and " +
                                    std::to_string(trailBits) + " bits");
    const std::size_t entriesEnd = kLeafEntriesStart + count * entryBytes;
    if (entriesEnd > kCdxNodeSize)
        return ReadError::Malformed(std::to_string(count) + " leaf entries of " + std::to_string(entryBytes) +
                                    " bytes do not fit in a node");

    std::size_t keyStart = kCdxNodeSize;
    std::string previous;
    for (std::size_t i = 0; i < count; ++i) {
        in.Seek(kLeafEntriesStart + i * entryBytes);
        std::uint64_t entry = 0;
        for (std::size_t b = 0; b < entryBytes; ++b) entry |= std::uint64_t{in.U8()} << (8 * b);
        const auto record = BitField(entry, 0, recordBits);
        const auto duplicates = static_cast<std::size_t>(BitField(entry, recordBits, duplicateBits));
        const auto trail = static_cast<std::size_t>(BitField(entry, recordBits + duplicateBits, trailBits));
        const auto described = "leaf key " + std::to_string(i + 1) + ": ";
        if (duplicates > previous.size() || duplicates + trail > keyLength)
            return ReadError::Malformed(described + std::to_string(duplicates) + " bytes shared and " +
                                        std::to_string(trail) + " bytes of fill do not fit a key of " +
                                        std::to_string(keyLength) + " bytes");
        const std::size_t stored = keyLength - duplicates - trail;
        if (stored > keyStart - entriesEnd)
            return ReadError::Malformed(described + "its bytes run into the entries of the node");
        keyStart -= stored;
        in.Seek(keyStart);
        const auto bytes = in.Bytes(stored);
        CdxKey key;
        key.bytes = previous.substr(0, duplicates);
        key.bytes.append(bytes.begin(), bytes.end());
        key.bytes.append(trail, ' ');
        key.value = static_cast<std::uint32_t>(record);
        previous = key.bytes;
        node.keys.push_back(std::move(key));
    }
    return node;
}

}  // namespace

Parsed<CdxNode> DecodeCdxNode(std::span<const std::uint8_t> bytes, std::size_t keyLength) {
    if (bytes.size() < kCdxNodeSize)
        return ReadError::Truncated("the node is " + std::to_string(bytes.size()) + " bytes long, not " +
                                    std::to_string(kCdxNodeSize));
    ByteReader in(bytes.first(kCdxNodeSize));
    const std::uint16_t attributes = in.U16LE();
    const std::size_t count = in.U16LE();
    in.Skip(4);  // left sibling: the tag list is read from left to right
    CdxNode node;
    node.rightSibling = in.U32LE();
    if ((attributes & ~kKnownAttributes) != 0)
        return ReadError::Malformed("node attributes " + std::to_string(attributes) + " are not known");
    node.leaf = (attributes & kAttributeLeaf) != 0;
    return node.leaf ? DecodeLeaf(in, std::move(node), count, keyLength)
                     : DecodeInterior(in, std::move(node), count, keyLength);
}

}  // namespace engine::dbase
