#include "dbase_fixture_writer.h"

#include <algorithm>

#include "byte_put.h"

namespace testsupport {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMdxPage = 512;
constexpr std::size_t kVisualFoxProBacklink = 263;

bool IsVisualFoxPro(std::uint8_t version) {
    return version >= 0x30 && version <= 0x32;
}

Bytes PropertiesArea(const std::vector<DbfProperty>& properties) {
    if (properties.empty()) return {};
    const std::size_t entriesStart = 16;
    const std::size_t dataStart = entriesStart + 15 * properties.size();
    std::size_t total = dataStart;
    for (const auto& p : properties) total += p.data.size();
    Bytes area(total, 0);
    PutU16(area, 0, static_cast<unsigned>(properties.size()));
    PutU16(area, 2, entriesStart);
    PutU16(area, 6, static_cast<unsigned>(total));   // no custom properties
    PutU16(area, 10, static_cast<unsigned>(total));  // no referential integrity
    PutU16(area, 12, static_cast<unsigned>(dataStart));
    PutU16(area, 14, static_cast<unsigned>(total));
    std::size_t data = dataStart;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const auto& p = properties[i];
        const std::size_t at = entriesStart + 15 * i;
        PutU16(area, at, p.generation);
        PutU16(area, at + 2, p.fieldNumber);
        area[at + 4] = p.property;
        area[at + 6] = 0x02;
        PutU16(area, at + 11, p.data.empty() ? 0 : static_cast<unsigned>(data));
        PutU16(area, at + 13, static_cast<unsigned>(p.data.size()));
        std::copy(p.data.begin(), p.data.end(), area.begin() + static_cast<std::ptrdiff_t>(data));
        data += p.data.size();
    }
    return area;
}

}  // namespace

bool IsLevel7(std::uint8_t version) {
    return (version & 7) == 4;
}

Bytes BuildDbf(const DbfLayout& layout) {
    const bool level7 = IsLevel7(layout.version);
    const std::size_t start = level7 ? 68 : 32;
    const std::size_t descriptorSize = level7 ? 48 : 32;
    const Bytes properties = PropertiesArea(layout.properties);
    std::size_t headerLength = start + descriptorSize * layout.fields.size() + (layout.terminator ? 1 : 0) +
                               properties.size() + (IsVisualFoxPro(layout.version) ? kVisualFoxProBacklink : 0);
    std::size_t recordLength = 1;
    for (const auto& f : layout.fields) recordLength += f.width;

    Bytes out(headerLength, 0);
    out[0] = layout.version;
    std::copy(layout.lastUpdate.begin(), layout.lastUpdate.end(), out.begin() + 1);
    PutU32(out, 4, layout.recordCount);
    PutU16(out, 8, static_cast<unsigned>(headerLength));
    PutU16(out, 10, static_cast<unsigned>(recordLength));
    out[15] = layout.encrypted ? 1 : 0;
    out[28] = layout.productionIndex ? 1 : 0;
    out[29] = layout.languageDriverId;
    if (level7) PutText(out, 32, layout.level7DriverName, 32);

    std::size_t at = start;
    for (const auto& f : layout.fields) {
        if (level7) {
            PutText(out, at, f.name, 31);
            out[at + 32] = static_cast<std::uint8_t>(f.type);
            out[at + 33] = f.width;
            out[at + 34] = f.decimals;
        } else {
            PutText(out, at, f.name, 10);
            out[at + 11] = static_cast<std::uint8_t>(f.type);
            out[at + 16] = f.width;
            out[at + 17] = f.decimals;
            out[at + 18] = f.foxProFlags;
            PutU32(out, at + 19, f.autoIncrementNext);
            out[at + 23] = f.autoIncrementStep;
        }
        at += descriptorSize;
    }
    if (layout.terminator) out[at++] = *layout.terminator;
    if (IsVisualFoxPro(layout.version)) PutText(out, at, layout.databaseContainer, kVisualFoxProBacklink);
    std::copy(properties.begin(), properties.end(), out.begin() + static_cast<std::ptrdiff_t>(at));

    out.insert(out.end(), recordLength * layout.recordCount, ' ');
    out.push_back(0x1A);
    return out;
}

Bytes BuildMdx(const std::vector<MdxTagLayout>& tags) {
    // Page 0 is the file header with the tag table; each tag's header takes the two pages of one block.
    const std::size_t firstTagPage = 4;
    const std::size_t pages = firstTagPage + 2 * tags.size();
    Bytes out(pages * kMdxPage, 0);
    out[0] = 2;
    PutU16(out, 20, 2);
    PutU16(out, 22, 1024);
    out[24] = 1;
    out[25] = 48;
    out[26] = 32;
    PutU16(out, 28, static_cast<unsigned>(tags.size()));
    PutU32(out, 32, static_cast<std::uint32_t>(pages));
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto& tag = tags[i];
        const std::size_t entry = 544 + 32 * i;
        const std::size_t page = firstTagPage + 2 * i;
        PutU32(out, entry, static_cast<std::uint32_t>(page));
        PutText(out, entry + 4, tag.name, 10);
        out[entry + 15] = 0x10;
        out[entry + 20] = 'C';
        const std::size_t header = page * kMdxPage;
        out[header + 8] = static_cast<std::uint8_t>(0x10 | (tag.descending ? 0x08 : 0) | (tag.unique ? 0x40 : 0));
        out[header + 9] = 'C';
        out[header + 23] = tag.uniqueByte;
        PutText(out, header + 24, tag.expression, 219);
        if (!tag.forCondition.empty()) {
            out[header + 245] = 1;
            PutText(out, header + 762, tag.forCondition, 219);
        }
    }
    return out;
}

Bytes BuildDbt(std::uint16_t blockSize) {
    Bytes out(512, 0);
    PutU32(out, 0, 1);
    PutU16(out, 20, blockSize);
    return out;
}

Bytes BuildFpt(std::uint16_t blockSize) {
    Bytes out(512, 0);
    out[3] = 8;
    out[6] = static_cast<std::uint8_t>(blockSize >> 8);
    out[7] = static_cast<std::uint8_t>(blockSize);
    return out;
}

}  // namespace testsupport
