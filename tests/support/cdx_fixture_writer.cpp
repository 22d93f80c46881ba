#include "cdx_fixture_writer.h"

#include <algorithm>

#include "byte_put.h"

namespace testsupport {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeaderSize = 1024;
constexpr std::size_t kNodeSize = 512;
constexpr std::size_t kNameLength = 10;
constexpr std::uint32_t kNoNode = 0xFFFFFFFF;
constexpr std::uint16_t kRoot = 0x01;
constexpr std::uint16_t kLeaf = 0x02;
// Leaf entries of four bytes: 24 bits of record number, 4 of shared bytes, 4 of trailing blanks.
constexpr unsigned kRecordBits = 24;
constexpr unsigned kCountBits = 4;
constexpr std::size_t kEntryBytes = 4;

std::string PaddedName(const std::string& name) {
    std::string padded = name.substr(0, kNameLength);
    padded.resize(kNameLength, ' ');
    return padded;
}

void PutHeader(Bytes& out, std::size_t at, std::uint32_t root, std::uint8_t options) {
    PutU32(out, at, root);
    PutU32(out, at + 4, kNoNode);
    PutU16(out, at + 12, kNameLength);
    out[at + 14] = static_cast<std::uint8_t>(0x60 | options);  // compact, compound
    out[at + 15] = 1;
}

void PutNodeHead(Bytes& out, std::size_t at, std::uint16_t attributes, std::size_t count, std::uint32_t left,
                 std::uint32_t right) {
    PutU16(out, at, attributes);
    PutU16(out, at + 2, static_cast<unsigned>(count));
    PutU32(out, at + 4, left);
    PutU32(out, at + 8, right);
}

struct LeafEntry {
    std::string key;
    std::uint32_t value = 0;
};

void PutLeaf(Bytes& out, std::size_t at, std::uint16_t attributes, const std::vector<LeafEntry>& entries,
             std::uint32_t left, std::uint32_t right) {
    PutNodeHead(out, at, attributes, entries.size(), left, right);
    PutU32(out, at + 14, (1u << kRecordBits) - 1);
    out[at + 18] = (1u << kCountBits) - 1;
    out[at + 19] = (1u << kCountBits) - 1;
    out[at + 20] = kRecordBits;
    out[at + 21] = kCountBits;
    out[at + 22] = kCountBits;
    out[at + 23] = kEntryBytes;
    std::size_t keyStart = at + kNodeSize;
    std::string previous;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& key = entries[i].key;
        const std::size_t trail = key.size() - (key.find_last_not_of(' ') + 1);
        std::size_t shared = 0;
        while (shared < previous.size() && shared + trail < key.size() && previous[shared] == key[shared]) ++shared;
        const std::string stored = key.substr(shared, key.size() - shared - trail);
        keyStart -= stored.size();
        PutText(out, keyStart, stored, stored.size());
        const std::uint32_t entry = entries[i].value | static_cast<std::uint32_t>(shared) << kRecordBits |
                                    static_cast<std::uint32_t>(trail) << (kRecordBits + kCountBits);
        PutU32(out, at + 24 + kEntryBytes * i, entry);
        previous = key;
    }
    PutU16(out, at + 12, static_cast<unsigned>(keyStart - (at + 24 + kEntryBytes * entries.size())));
}

void PutTagHeader(Bytes& out, std::size_t at, const CdxTagLayout& tag, std::uint32_t ownRoot) {
    const bool hasFor = !tag.forCondition.empty();
    PutHeader(out, at, ownRoot,
              static_cast<std::uint8_t>((tag.unique ? 0x01 : 0) | (tag.candidate ? 0x04 : 0) | (hasFor ? 0x08 : 0)));
    PutU16(out, at + 502, tag.descending ? 1 : 0);
    PutU16(out, at + 506, static_cast<unsigned>(tag.forCondition.size() + 1));
    PutU16(out, at + 510, static_cast<unsigned>(tag.expression.size() + 1));
    PutText(out, at + 512, tag.expression, kHeaderSize - 512 - 2);
    const std::size_t forAt = 512 + std::min(tag.expression.size() + 1, kHeaderSize - 512 - 1);
    PutText(out, at + forAt, tag.forCondition, kHeaderSize - forAt - 1);
}

}  // namespace

CdxFile BuildCdx(const CdxLayout& layout) {
    const auto& tags = layout.tags;
    const std::size_t perLeaf = layout.namesPerLeaf == 0 ? std::max<std::size_t>(tags.size(), 1) : layout.namesPerLeaf;
    const std::size_t leafCount = std::max<std::size_t>((tags.size() + perLeaf - 1) / perLeaf, 1);
    const bool oneNode = layout.namesPerLeaf == 0;

    CdxFile file;
    std::size_t next = kHeaderSize;
    for (std::size_t i = 0; i < leafCount; ++i, next += kNodeSize) file.directoryLeaves.push_back(next);
    file.directoryRoot = oneNode ? file.directoryLeaves.front() : next;
    if (!oneNode) next += kNodeSize;
    for (std::size_t i = 0; i < tags.size(); ++i, next += kHeaderSize + kNodeSize) file.tagHeaders.push_back(next);
    file.bytes.assign(next, 0);
    Bytes& out = file.bytes;

    PutHeader(out, 0, static_cast<std::uint32_t>(file.directoryRoot), 0);
    std::vector<LeafEntry> lastOfLeaf;
    for (std::size_t leaf = 0; leaf < leafCount; ++leaf) {
        std::vector<LeafEntry> entries;
        for (std::size_t i = leaf * perLeaf; i < std::min(tags.size(), (leaf + 1) * perLeaf); ++i)
            entries.push_back({PaddedName(tags[i].name), static_cast<std::uint32_t>(file.tagHeaders[i])});
        const auto left = leaf == 0 ? kNoNode : static_cast<std::uint32_t>(file.directoryLeaves[leaf - 1]);
        const auto right = leaf + 1 == leafCount ? kNoNode : static_cast<std::uint32_t>(file.directoryLeaves[leaf + 1]);
        PutLeaf(out, file.directoryLeaves[leaf], oneNode ? kRoot | kLeaf : kLeaf, entries, left, right);
        lastOfLeaf.push_back(entries.empty() ? LeafEntry{} : entries.back());
    }
    if (!oneNode) {
        PutNodeHead(out, file.directoryRoot, kRoot, leafCount, kNoNode, kNoNode);
        for (std::size_t leaf = 0; leaf < leafCount; ++leaf) {
            const std::size_t at = file.directoryRoot + 12 + (kNameLength + 8) * leaf;
            PutText(out, at, lastOfLeaf[leaf].key, kNameLength);
            PutU32BE(out, at + kNameLength, lastOfLeaf[leaf].value);
            PutU32BE(out, at + kNameLength + 4, static_cast<std::uint32_t>(file.directoryLeaves[leaf]));
        }
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::size_t ownRoot = file.tagHeaders[i] + kHeaderSize;
        PutTagHeader(out, file.tagHeaders[i], tags[i], static_cast<std::uint32_t>(ownRoot));
        PutLeaf(out, ownRoot, kRoot | kLeaf, {}, kNoNode, kNoNode);
    }
    return file;
}

}  // namespace testsupport
