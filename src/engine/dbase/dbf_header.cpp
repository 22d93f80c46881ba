#include "engine/dbase/dbf_header.h"

#include <algorithm>
#include <string_view>

#include "engine/byte_reader.h"
#include "engine/dbase/hex_text.h"

namespace engine::dbase {

namespace {

constexpr std::uint8_t kDescriptorTerminator = 0x0D;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kLevel7DescriptorSize = 48;
constexpr std::size_t kDbaseIIDescriptorSize = 16;
constexpr std::uint8_t kFoxProSystemColumn = 0x01;
constexpr std::uint8_t kFoxProNullable = 0x02;
constexpr std::uint8_t kFoxProBinary = 0x04;
constexpr std::uint8_t kFoxProAutoIncrement = 0x0C;
// The header keeps years since 1900, and many writers that year modulo 100; no table was written before 1980, so
// smaller numbers count from 2000.
constexpr int kFirstDbaseYear = 80;
// Visual FoxPro keeps this many bytes after the descriptors' end mark for the path of its database container.
constexpr std::size_t kBacklinkLength = 263;

// Name bytes up to the first NUL, without trailing blanks.
std::string NameFrom(std::span<const std::uint8_t> bytes) {
    std::string name;
    for (std::uint8_t c : bytes) {
        if (c == 0) break;
        name.push_back(static_cast<char>(c));
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

DbfField ReadField(ByteReader& in, DbfFlavor flavor, bool visualFoxPro) {
    DbfField field;
    if (flavor == DbfFlavor::Level7) {
        field.rawName = NameFrom(in.Bytes(32));
        field.type = static_cast<char>(in.U8());
        field.width = in.U8();
        field.decimals = in.U8();
        in.Skip(kLevel7DescriptorSize - 35);
        return field;
    }
    field.rawName = NameFrom(in.Bytes(11));
    field.type = static_cast<char>(in.U8());
    in.Skip(4);
    field.width = in.U8();
    field.decimals = in.U8();
    const std::uint8_t flags = in.U8();
    const std::uint32_t next = in.U32LE();
    const std::uint8_t step = in.U8();
    in.Skip(kDescriptorSize - 24);
    // Clipper and FoxPro keep the high byte of a long character field's width in the decimals byte.
    if (field.type == 'C' && field.decimals != 0) {
        field.width = static_cast<std::uint16_t>(field.width + 256 * field.decimals);
        field.decimals = 0;
    }
    if (flavor == DbfFlavor::FoxPro) {
        field.systemColumn = (flags & kFoxProSystemColumn) != 0;
        // FoxPro 2 leaves these bits to writers that put anything there.
        field.nullable = visualFoxPro && (flags & kFoxProNullable) != 0;
        field.binary = visualFoxPro && (flags & kFoxProBinary) != 0;
        field.autoIncrement = (flags & kFoxProAutoIncrement) == kFoxProAutoIncrement;
        if (field.autoIncrement) {
            field.autoIncrementNext = next;
            field.autoIncrementStep = step;
        }
    }
    return field;
}

bool LooksLikeDbaseII(std::span<const std::uint8_t> head) {
    // dBASE II: version, record count, date, record length, then 16-byte descriptors from byte 8.
    if (head.size() < 8 + kDbaseIIDescriptorSize) return false;
    const std::uint8_t firstNameByte = head[8];
    const std::uint8_t firstType = head[8 + 11];
    return firstNameByte >= 'A' && firstNameByte <= 'Z' && (firstType == 'C' || firstType == 'N' || firstType == 'L');
}

}  // namespace

std::optional<DbfFlavor> FlavorOfVersion(std::uint8_t version) {
    switch (version) {
        case 0x02:
            return DbfFlavor::DbaseII;
        case 0x03:  // III+, IV, 5 without memo
        case 0x05:  // "dBASE V" without memo
        case 0x43:  // dBASE IV SQL table
        case 0x63:  // dBASE IV SQL system table
        case 0x7B:  // dBASE IV with memo
        case 0x83:  // III+ with memo
        case 0x8B:  // IV or 5 with memo
        case 0x8E:  // dBASE IV SQL table with memo
        case 0xCB:  // dBASE IV SQL table with memo
            return DbfFlavor::Dbase;
        case 0x04:  // level 7
        case 0x8C:  // level 7 with memo
        case 0xF4:  // level 7 SQL table with memo
            return DbfFlavor::Level7;
        case 0x30:  // Visual FoxPro
        case 0x31:  // Visual FoxPro with autoincrement
        case 0x32:  // Visual FoxPro with Varchar/Varbinary
        case 0xF5:  // FoxPro 2.x with memo
        case 0xFB:  // FoxBASE
            return DbfFlavor::FoxPro;
        default:
            return std::nullopt;
    }
}

bool IsVisualFoxPro(std::uint8_t version) {
    return version == 0x30 || version == 0x31 || version == 0x32;
}

bool LooksLikeDbf(std::span<const std::uint8_t> head) {
    if (head.empty()) return false;
    const auto flavor = FlavorOfVersion(head[0]);
    if (!flavor) return false;
    if (*flavor == DbfFlavor::DbaseII) return LooksLikeDbaseII(head);
    if (head.size() < kDbfFixedHeaderSize) return false;
    const unsigned recordLength = head[10] | (head[11] << 8);
    if (recordLength == 0) return false;
    // Memo files start with a block number too; a table's first descriptor (or its end mark) tells them apart.
    const bool level7 = *flavor == DbfFlavor::Level7;
    const std::size_t first = level7 ? kLevel7HeaderSize : kDbfFixedHeaderSize;
    const std::size_t typeOffset = first + (level7 ? 32 : 11);
    if (head.size() <= first) return true;
    if (head[first] == kDescriptorTerminator) return true;
    if (head[first] == 0) return false;
    if (head.size() <= typeOffset) return true;
    return std::string_view("CNFDLMBGIO+@YTPVQW0").find(static_cast<char>(head[typeOffset])) != std::string_view::npos;
}

// dBASE II keeps no date there; a file of its version that LooksLikeDbf does not take is something else.
bool StartsLikeDbf(std::span<const std::uint8_t> head) {
    if (head.size() < 4) return false;
    const auto flavor = FlavorOfVersion(head[0]);
    const std::uint8_t month = head[2];
    const std::uint8_t day = head[3];
    return flavor && *flavor != DbfFlavor::DbaseII && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::optional<std::uint16_t> DeclaredHeaderLength(std::span<const std::uint8_t> head) {
    if (head.size() < 10) return std::nullopt;
    return static_cast<std::uint16_t>(head[8] | (head[9] << 8));
}

Parsed<DbfHeader> ParseDbfHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kDbfFixedHeaderSize)
        return ReadError::Truncated("the file is " + std::to_string(bytes.size()) +
                                    " bytes long, shorter than the 32-byte table header");
    DbfHeader header;
    header.version = bytes[0];
    const auto flavor = FlavorOfVersion(header.version);
    if (!flavor) return ReadError::Foreign("version byte " + HexByte(header.version) + " is not a dBASE table's");
    if (*flavor == DbfFlavor::DbaseII)
        return ReadError::Unsupported("dBASE II tables (version byte 0x02) are not supported");
    header.flavor = *flavor;

    ByteReader in(bytes);
    in.Skip(1);  // version
    const int storedYear = in.U8();
    const int year = storedYear < kFirstDbaseYear ? 2000 + storedYear : 1900 + storedYear;
    const int month = in.U8();
    const int day = in.U8();
    if (DayNumber(year, month, day)) header.lastUpdate = CalendarDate{year, month, day};
    header.recordCount = in.U32LE();
    header.headerLength = in.U16LE();
    header.recordLength = in.U16LE();
    in.Skip(3);
    header.encrypted = in.U8() != 0;
    in.Skip(12);
    header.hasProductionIndex = (in.U8() & 0x01) != 0;
    header.languageDriverId = in.U8();
    in.Skip(2);

    const bool level7 = header.flavor == DbfFlavor::Level7;
    const std::size_t descriptorsStart = level7 ? kLevel7HeaderSize : kDbfFixedHeaderSize;
    if (header.headerLength < descriptorsStart)
        return ReadError::Malformed("header length " + std::to_string(header.headerLength) + " is shorter than the " +
                                    std::to_string(descriptorsStart) + "-byte table header");
    if (bytes.size() < header.headerLength)
        return ReadError::Truncated("the file ends at byte " + std::to_string(bytes.size()) +
                                    ", inside its header of " + std::to_string(header.headerLength) + " bytes");
    if (level7) {
        header.languageDriverName = NameFrom(in.Bytes(32));
        in.Skip(4);
    }

    const std::size_t descriptorSize = level7 ? kLevel7DescriptorSize : kDescriptorSize;
    std::size_t offset = descriptorsStart;
    bool terminated = false;
    while (offset < header.headerLength) {
        if (bytes[offset] == kDescriptorTerminator) {
            terminated = true;
            break;
        }
        if (offset + descriptorSize > header.headerLength) break;
        in.Seek(offset);
        header.fields.push_back(ReadField(in, header.flavor, IsVisualFoxPro(header.version)));
        offset += descriptorSize;
    }
    if (!terminated) {
        if (offset < header.headerLength)
            header.warnings.push_back("byte " + std::to_string(offset) + " ends the field descriptors with " +
                                      HexByte(bytes[offset]) + " instead of 0x0D");
        else
            header.warnings.push_back("no 0x0D byte ends the field descriptors within the header length " +
                                      std::to_string(header.headerLength));
    } else if (level7 && offset + 1 < header.headerLength) {
        header.propertiesOffset = offset + 1;
    } else if (IsVisualFoxPro(header.version)) {
        const std::size_t backlinkEnd = std::min<std::size_t>(offset + 1 + kBacklinkLength, header.headerLength);
        header.databaseContainer = NameFrom(bytes.subspan(offset + 1, backlinkEnd - (offset + 1)));
    }

    if (header.fields.empty()) header.warnings.push_back("the table has no fields");
    std::size_t widthSum = 1;  // the deletion flag
    for (const DbfField& field : header.fields) widthSum += field.width;
    if (!header.fields.empty() && widthSum != header.recordLength)
        header.warnings.push_back("record length " + std::to_string(header.recordLength) +
                                  " does not match the field widths (" + std::to_string(widthSum) + " bytes)");
    return header;
}

}  // namespace engine::dbase
