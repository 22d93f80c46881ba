#include "paradox_writer.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "engine/paradox/password_checksum.h"
#include "scratch_directory.h"

namespace testsupport {

namespace {

constexpr std::uint8_t kBcdType = 0x17;
constexpr std::uint8_t kShortType = 0x03;
constexpr std::uint8_t kLongType = 0x04;
// A table with auxiliary passwords keeps this much crypt information between its field names and field numbers.
constexpr std::size_t kAuxPasswordCryptInfoSize = 256;
// A table lookup in the .VAL file: the lookup table's name, then its settings.
constexpr std::size_t kLookupTableNameSize = 26;
constexpr std::size_t kLookupSettingsSize = 54;
// Referential integrity: a rule of the child, and an entry of the parent's list of dependents.
constexpr std::size_t kRuleSize = 0x1E0;
constexpr std::size_t kDependentSize = 0x12A;

struct HeaderSpec {
    std::uint8_t fileType = 0;
    std::uint8_t versionId = 12;
    std::uint8_t blockSizeKB = 2;
    std::uint32_t recordCount = 0;
    std::vector<PxField> fields;
    bool withNames = true;
    std::uint16_t keyFieldCount = 0;
    std::uint32_t checksum = 0;
    std::uint8_t sortOrder = 0;
    std::uint8_t changeCounter = 0;
    std::uint8_t auxPasswords = 0;
    std::size_t cryptInfoSize = 0;
    std::uint8_t flags = 0;
    std::uint8_t firstIndexField = 0;
    std::uint16_t codePage = 0;
    std::uint32_t updateTime = 0;
    std::vector<std::uint16_t> fieldNumbers;
    std::string sortOrderName;
    bool withIndexName = false;
    std::string indexName;
};

class Bytes {
  public:
    explicit Bytes(std::size_t size = 0) : data(size) {}
    void U8At(std::size_t at, std::uint8_t v) {
        if (data.size() <= at) data.resize(at + 1);
        data[at] = v;
    }
    void U16At(std::size_t at, std::uint16_t v) {
        U8At(at, static_cast<std::uint8_t>(v & 0xFF));
        U8At(at + 1, static_cast<std::uint8_t>(v >> 8));
    }
    void U32At(std::size_t at, std::uint32_t v) {
        U16At(at, static_cast<std::uint16_t>(v & 0xFFFF));
        U16At(at + 2, static_cast<std::uint16_t>(v >> 16));
    }
    void U8(std::uint8_t v) { data.push_back(v); }
    void U16(std::uint16_t v) { U16At(data.size(), v); }
    void U32(std::uint32_t v) { U32At(data.size(), v); }
    void Zeros(std::size_t count) { data.resize(data.size() + count); }
    void Text(const std::string& text) { data.insert(data.end(), text.begin(), text.end()); }
    void TextAt(std::size_t at, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) U8At(at + i, static_cast<std::uint8_t>(text[i]));
    }
    void ZString(const std::string& text) {
        Text(text);
        U8(0);
    }
    void Append(const std::vector<std::uint8_t>& bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); }
    std::size_t Size() const { return data.size(); }

    std::vector<std::uint8_t> data;
};

std::uint16_t StoredSize(const PxField& field) {
    return field.type == kBcdType ? 17 : field.size;
}

bool IsIndexTree(std::uint8_t fileType) {
    return fileType == 1 || fileType == 4 || fileType == 7;
}

std::vector<std::uint8_t> BuildHeader(const HeaderSpec& spec) {
    const bool v4Block = spec.withNames && spec.versionId >= 5;
    Bytes b(v4Block ? 0x78 : 0x58);
    std::uint16_t recordSize = IsIndexTree(spec.fileType) ? 6 : 0;
    for (const auto& field : spec.fields) recordSize = static_cast<std::uint16_t>(recordSize + StoredSize(field));
    const auto n = static_cast<std::uint16_t>(spec.fields.size());

    b.U16At(0x00, recordSize);
    b.U8At(0x04, spec.fileType);
    b.U8At(0x05, spec.blockSizeKB);
    b.U32At(0x06, spec.recordCount);
    b.U8At(0x15, spec.firstIndexField);
    b.U16At(0x21, n);
    b.U16At(0x23, spec.keyFieldCount);
    b.U32At(0x25, v4Block ? 0xFF00FF00u : spec.checksum);
    b.U8At(0x29, spec.sortOrder);
    b.U8At(0x2E, spec.changeCounter);
    b.U8At(0x39, spec.versionId);
    b.U8At(0x3D, spec.auxPasswords);
    b.U8At(0x55, spec.flags);
    if (v4Block) {
        b.U16At(0x58, static_cast<std::uint16_t>(0x100 + spec.versionId));
        b.U16At(0x5A, static_cast<std::uint16_t>(0x100 + spec.versionId));
        b.U32At(0x5C, spec.checksum);
        b.U32At(0x60, spec.updateTime);
        b.U16At(0x64, static_cast<std::uint16_t>(n + 1));
        b.U16At(0x6A, spec.codePage);
    }
    for (const auto& field : spec.fields) {
        b.U8(field.type);
        b.U8(field.size);
    }
    b.U32(0);  // in-memory pointer to the table name
    if (spec.withNames) b.Zeros(4u * n);
    std::string tableName = "fixture.db";
    tableName.resize(spec.versionId >= 12 ? 261 : 79, '\0');
    b.Text(tableName);
    if (spec.withNames) {
        for (const auto& field : spec.fields) b.ZString(field.name);
        if (spec.versionId >= 5) {
            b.Zeros(spec.cryptInfoSize);
            for (std::uint16_t number : spec.fieldNumbers) b.U16(number);
            b.ZString(spec.sortOrderName);
            if (spec.withIndexName) b.ZString(spec.indexName);
        }
    }
    if (v4Block) b.U16At(0x51, static_cast<std::uint16_t>(b.Size()));
    // Paradox 3.0 headers end where their structure ends; later ones fill whole 2 KB units.
    const std::size_t headerSize = spec.versionId <= 3 ? b.Size() : (b.Size() + 2047) / 2048 * 2048;
    b.data.resize(headerSize);
    b.U16At(0x02, static_cast<std::uint16_t>(headerSize));
    return b.data;
}

HeaderSpec CommonSpec(const PxTable& table) {
    HeaderSpec spec;
    spec.versionId = table.versionId;
    spec.blockSizeKB = table.blockSizeKB;
    spec.recordCount = table.recordCount;
    spec.sortOrder = table.sortOrder;
    spec.changeCounter = table.changeCounter;
    spec.codePage = table.codePage;
    spec.sortOrderName = table.sortOrderName;
    return spec;
}

std::vector<std::uint8_t> EncodeBigEndian(std::uint64_t value, std::size_t size) {
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = size; i-- > 0; value >>= 8) out[i] = static_cast<std::uint8_t>(value & 0xFF);
    return out;
}

}  // namespace

std::vector<std::uint8_t> ParadoxTableHeader(const PxTable& table) {
    HeaderSpec spec = CommonSpec(table);
    spec.fileType = table.keyFields > 0 ? 0 : 2;
    spec.fields = table.fields;
    spec.keyFieldCount = table.keyFields;
    spec.updateTime = table.updateTime;
    spec.checksum = engine::paradox::PasswordChecksum(table.password);
    spec.auxPasswords = table.auxPasswords;
    if (!table.password.empty() && table.auxPasswords > 0) spec.cryptInfoSize = kAuxPasswordCryptInfoSize;
    for (std::uint16_t i = 1; i <= table.fields.size(); ++i) spec.fieldNumbers.push_back(i);
    return BuildHeader(spec);
}

std::vector<std::uint8_t> ParadoxPrimaryIndexHeader(const PxTable& table) {
    HeaderSpec spec = CommonSpec(table);
    spec.fileType = 1;
    spec.withNames = false;
    spec.fields.assign(table.fields.begin(), table.fields.begin() + table.keyFields);
    spec.changeCounter = 0;
    return BuildHeader(spec);
}

std::vector<std::uint8_t> ParadoxSecondaryIndexHeader(const PxTable& table, const PxIndex& index) {
    HeaderSpec spec = CommonSpec(table);
    const bool named = !index.name.empty();
    spec.fileType = named ? (index.maintained ? 8 : 6) : (index.maintained ? 5 : 3);
    spec.flags = index.flags;
    spec.firstIndexField = static_cast<std::uint8_t>(index.fieldNumbers.front());
    spec.withIndexName = true;
    spec.indexName = index.name;
    for (std::size_t i = 0; i < index.fieldNumbers.size(); ++i) {
        const std::uint16_t number = index.fieldNumbers[i];
        spec.fields.push_back(table.fields[number - 1u]);
        spec.fieldNumbers.push_back(
            static_cast<std::uint16_t>(number | (i == 0 && index.descendingFieldMark ? 0x8000 : 0)));
    }
    if (table.keyFields > 0) {
        for (std::uint16_t k = 0; k < table.keyFields; ++k) spec.fields.push_back(table.fields[k]);
        spec.fields.push_back({"Blk Num", kShortType, 2});
        spec.keyFieldCount = static_cast<std::uint16_t>(index.fieldNumbers.size() + table.keyFields);
    } else {
        spec.fields.push_back({"Tup No", kLongType, 4});
        spec.fields.push_back({"Blk Num", kShortType, 2});
        spec.fields.push_back({"Tup Offset", kShortType, 2});
        spec.keyFieldCount = static_cast<std::uint16_t>(index.fieldNumbers.size() + 2);
    }
    // The trailing fields are numbered by their place in the index record.
    while (spec.fieldNumbers.size() < spec.fields.size())
        spec.fieldNumbers.push_back(static_cast<std::uint16_t>(spec.fieldNumbers.size() + 1));
    return BuildHeader(spec);
}

std::vector<std::uint8_t> ParadoxIndexTreeHeader(const PxTable& table, const PxIndex& index) {
    HeaderSpec spec = CommonSpec(table);
    spec.fileType = index.name.empty() ? 4 : 7;
    spec.withNames = false;
    spec.changeCounter = 0;
    for (std::uint16_t number : index.fieldNumbers) spec.fields.push_back(table.fields[number - 1u]);
    for (std::uint16_t k = 0; k < table.keyFields; ++k) spec.fields.push_back(table.fields[k]);
    return BuildHeader(spec);
}

std::string SecondaryIndexExtension(const PxIndex& index, int namedOrdinal) {
    char extension[16];
    if (index.name.empty())
        std::snprintf(extension, sizeof extension, ".X%02X", index.fieldNumbers.front());
    else
        std::snprintf(extension, sizeof extension, ".XG%d", namedOrdinal);
    return extension;
}

// The referential-integrity block: the child's rules, then the parent's part with its dependents.
void WriteIntegrityBlock(const PxTable& table, Bytes& b) {
    b.U32At(0x0D, static_cast<std::uint32_t>(b.Size()));
    b.U16(static_cast<std::uint16_t>(table.references.size()));
    for (const PxReference& reference : table.references) {
        const std::size_t start = b.Size();
        b.Zeros(kRuleSize);
        b.TextAt(start, reference.name);
        b.TextAt(start + 0x40, reference.name);  // the child's index on the rule's fields
        b.TextAt(start + 0xD4, reference.parentTable);
        b.U32At(start + 0x19A, reference.storedUpdateRule.value_or(reference.cascade ? 1 : 0));
        b.U16At(start + 0x19E, static_cast<std::uint16_t>(reference.fields.size()));
        for (std::size_t i = 0; i < reference.fields.size(); ++i) {
            b.U16At(start + 0x1A0 + 2 * i, reference.fields[i]);
            b.U16At(start + 0x1C0 + 2 * i, reference.parentFields[i]);
        }
    }
    b.U16(table.dependents.empty() ? 0 : 1);
    if (table.dependents.empty()) return;
    const std::size_t parentPart = b.Size() - 2;
    b.Zeros(0xB8 - 2);
    // The parent's key fields.
    b.U16At(parentPart + 0x96, table.keyFields);
    for (std::uint16_t i = 1; i <= table.keyFields; ++i) b.U16At(parentPart + 0x96 + 2u * i, i);
    b.U16(static_cast<std::uint16_t>(table.dependents.size()));
    for (const PxDependent& dependent : table.dependents) {
        const std::size_t start = b.Size();
        b.Zeros(kDependentSize);
        b.TextAt(start, dependent.name);
        b.TextAt(start + 0x40, dependent.childTable);
        for (std::size_t i = 0; i < dependent.childFields.size(); ++i)
            b.U16At(start + 0x10A + 2 * i, dependent.childFields[i]);
    }
}

std::vector<std::uint8_t> ParadoxValidityFile(const PxTable& table) {
    Bytes b(0x35);
    b.U8At(0x00, table.validityChangeCounter);
    b.U8At(0x01, table.versionId <= 4 ? 1 : 11);
    b.U8At(0x02, static_cast<std::uint8_t>(table.checks.size()));
    for (const PxCheck& check : table.checks) {
        b.U8(check.fieldIndex);
        b.U8(static_cast<std::uint8_t>(check.picture.empty() ? 0 : check.picture.size() + 1));
        b.U8(check.required ? 1 : 0);
        const bool hasLookup = !check.lookupTable.empty();
        b.U8(hasLookup ? check.lookupFlags : 0);
        b.U32(hasLookup ? 1 : 0);
        b.U32(0);
        // Presence words are pointers in the writing program; only zero or not matters.
        b.U32(check.minimum.empty() ? 0 : 1);
        b.U32(check.maximum.empty() ? 0 : 1);
        b.U32(check.defaultValue.empty() ? 0 : 1);
        b.U32(check.picture.empty() ? 0 : 1);
        if (hasLookup) {
            std::string tableName = check.lookupTable;
            tableName.resize(kLookupTableNameSize, '\0');
            b.Text(tableName);
            b.Zeros(kLookupSettingsSize);
        }
        b.Append(check.minimum);
        b.Append(check.maximum);
        b.Append(check.defaultValue);
        if (!check.picture.empty()) b.ZString(check.picture);
    }
    if (table.versionId > 4 && (!table.references.empty() || !table.dependents.empty())) WriteIntegrityBlock(table, b);
    if (table.versionId > 4) {
        // Footer: the table's fields as the file knows them.
        b.U32At(0x09, static_cast<std::uint32_t>(b.Size()));
        b.U16(static_cast<std::uint16_t>(table.fields.size()));
        b.U32(0);
        for (std::uint16_t i = 1; i <= table.fields.size(); ++i) b.U16(i);
        for (const auto& field : table.fields) {
            b.U8(field.type);
            b.U8(field.size);
        }
        std::string tableName = "fixture.db";
        tableName.resize(79, '\0');
        b.Text(tableName);
        for (const auto& field : table.fields) b.ZString(field.name);
    }
    return b.data;
}

std::string WriteParadoxTable(const ScratchDirectory& dir, const std::string& stem, const PxTable& table) {
    const std::string tablePath = dir.Write(stem + ".DB", ParadoxTableHeader(table));
    if (table.keyFields > 0 && table.writePrimaryIndex) dir.Write(stem + ".PX", ParadoxPrimaryIndexHeader(table));
    if (!table.checks.empty() || !table.references.empty() || !table.dependents.empty())
        dir.Write(stem + ".VAL", ParadoxValidityFile(table));
    int namedOrdinal = 0;
    for (const PxIndex& index : table.indexes) {
        const std::string extension = SecondaryIndexExtension(index, namedOrdinal);
        if (!index.name.empty()) ++namedOrdinal;
        dir.Write(stem + extension, ParadoxSecondaryIndexHeader(table, index));
        if (table.writeIndexTrees) dir.Write(stem + ".Y" + extension.substr(2), ParadoxIndexTreeHeader(table, index));
    }
    const bool hasBlobs = std::any_of(table.fields.begin(), table.fields.end(),
                                      [](const PxField& field) { return field.type >= 0x0C && field.type <= 0x10; });
    // A blob file starts with a 4 KB header block of type 0; no blob is stored.
    if (hasBlobs && table.writeBlobFile) dir.Write(stem + ".MB", std::vector<std::uint8_t>(4096, 0));
    return tablePath;
}

std::vector<std::uint8_t> EncodeAlpha(const std::string& bytes, std::uint8_t size) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> EncodeShort(std::int16_t value) {
    return EncodeBigEndian(static_cast<std::uint16_t>(value) ^ 0x8000u, 2);
}

std::vector<std::uint8_t> EncodeLong(std::int32_t value) {
    return EncodeBigEndian(static_cast<std::uint32_t>(value) ^ 0x80000000u, 4);
}

std::vector<std::uint8_t> EncodeNumber(double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    bits = (bits >> 63) ? ~bits : bits | (std::uint64_t{1} << 63);
    return EncodeBigEndian(bits, 8);
}

std::vector<std::uint8_t> EncodeLogical(bool value) {
    return {static_cast<std::uint8_t>(value ? 0x81 : 0x80)};
}

std::vector<std::uint8_t> EncodeBcd(bool negative, const std::string& digits, std::uint8_t decimals) {
    std::vector<std::uint8_t> out(17);
    out[0] = static_cast<std::uint8_t>((negative ? 0 : 0x80) | decimals);
    for (std::size_t i = 0; i < 32 && i < digits.size(); ++i) {
        std::uint8_t nibble = static_cast<std::uint8_t>(digits[i] - '0');
        if (negative) nibble ^= 0x0F;
        const std::size_t at = i + 2;
        out[at / 2] = static_cast<std::uint8_t>(out[at / 2] | (at % 2 == 0 ? nibble << 4 : nibble));
    }
    return out;
}

}  // namespace testsupport
