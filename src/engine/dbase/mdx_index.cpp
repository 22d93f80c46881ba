#include "engine/dbase/mdx_index.h"

#include <algorithm>

#include "engine/byte_reader.h"
#include "engine/dbase/index_text.h"

namespace engine::dbase {

namespace {

constexpr std::size_t kPageSize = 512;
constexpr std::size_t kFileHeaderSize = 32;
constexpr std::size_t kMaxTags = 48;  // tag slots of an .MDX
constexpr std::size_t kLevel4EntryLength = 32;
constexpr std::size_t kLevel7EntryLength = 43;
constexpr std::size_t kExpressionOffset = 24;
constexpr std::size_t kExpressionLength = 220;
constexpr std::size_t kHasForOffset = 245;
constexpr std::size_t kForOffset = 762;
constexpr std::size_t kTagHeaderSize = kForOffset + kExpressionLength;
constexpr std::uint8_t kFlagDescending = 0x08;
constexpr std::uint8_t kFlagUnique = 0x40;
constexpr std::size_t kUniqueByteOffset = 23;

std::string TextAt(ByteReader& in, std::size_t offset, std::size_t maxLength) {
    in.Seek(offset);
    return TrimmedIndexText(in.ZString(maxLength));
}

Parsed<MdxTag> ReadTagHeader(const ByteSource& file, std::uint32_t page, std::string name) {
    const auto described = "tag " + name + ": ";
    if (page == 0) return ReadError::Malformed(described + "its header points to the file header");
    const auto bytes = file.ReadAt(std::uint64_t{page} * kPageSize, kTagHeaderSize);
    if (bytes.size() < kHasForOffset + 1)
        return ReadError::Truncated(described + "its header at page " + std::to_string(page) +
                                    " lies beyond the end of the file");
    ByteReader in(bytes);
    MdxTag tag;
    tag.name = std::move(name);
    in.Seek(8);
    const std::uint8_t flags = in.U8();
    tag.descending = (flags & kFlagDescending) != 0;
    tag.unique = (flags & kFlagUnique) != 0 || bytes[kUniqueByteOffset] != 0;
    tag.keyExpression = TextAt(in, kExpressionOffset, kExpressionLength);
    if (tag.keyExpression.empty()) return ReadError::Malformed(described + "its key expression is empty");
    if (bytes[kHasForOffset] != 0 && bytes.size() > kForOffset)
        tag.forCondition = TextAt(in, kForOffset, kExpressionLength);
    return tag;
}

}  // namespace

Parsed<std::vector<MdxTag>> ParseMdx(const ByteSource& file) {
    const auto head = file.ReadAt(0, kPageSize + kLevel7EntryLength * (kMaxTags + 1));
    if (head.size() < kFileHeaderSize)
        return ReadError::Truncated("the file is " + std::to_string(head.size()) +
                                    " bytes long, shorter than its header");
    ByteReader in(head);
    const std::uint8_t version = in.U8();
    if (version != 2 && version != 3)
        return ReadError::Foreign("version byte " + std::to_string(version) + " is not a production index's");
    in.Seek(25);
    const std::size_t slots = in.U8();
    const std::size_t entryLength = in.U8();
    in.Seek(28);
    const std::size_t tagsInUse = in.U16LE();
    if (entryLength != kLevel4EntryLength && entryLength != kLevel7EntryLength)
        return ReadError::Unsupported("tag entries of " + std::to_string(entryLength) + " bytes are not known");
    if (tagsInUse > kMaxTags || tagsInUse > slots)
        return ReadError::Malformed(std::to_string(tagsInUse) + " tags in use, more than its " +
                                    std::to_string(std::min(slots, kMaxTags)) + " slots");

    const std::size_t nameLength = entryLength == kLevel4EntryLength ? 11 : 33;
    // The slot before the first entry is unused, so the table starts one entry after the header page.
    const std::size_t tableStart = kPageSize + entryLength;
    std::vector<MdxTag> tags;
    for (std::size_t i = 0; i < tagsInUse; ++i) {
        in.Seek(tableStart + i * entryLength);
        const std::uint32_t page = in.U32LE();
        std::string name = TrimmedIndexText(in.ZString(nameLength));
        if (!in.ok()) return ReadError::Truncated("the tag table ends inside entry " + std::to_string(i + 1));
        auto tag = ReadTagHeader(file, page, std::move(name));
        if (!tag) return tag.defect();
        tags.push_back(std::move(*tag));
    }
    return tags;
}

}  // namespace engine::dbase
