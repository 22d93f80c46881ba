#include "engine/paradox/paradox_table.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/ascii_case.h"
#include "engine/paradox/header.h"
#include "engine/paradox/index_files.h"
#include "engine/paradox/integrity_block.h"
#include "engine/paradox/language_drivers.h"
#include "engine/paradox/native_facts.h"
#include "engine/paradox/password_checksum.h"
#include "engine/paradox/relations.h"
#include "engine/paradox/validity_file.h"
#include "engine/shown_path.h"
#include "engine/table_text_codec.h"

namespace engine::paradox {

namespace {

// A .VAL file keeps its checks first: at most 255 of them, each with its lookup, three values of at most
// 255 bytes and a picture of at most 255 bytes. Nothing after them is needed.
constexpr std::size_t kMaxValidityChecksBytes = 0x35 + 255 * (0x1C + 80 + 4 * 255);

std::uint16_t ClampToU16(std::size_t value) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(value, 0xFFFF));
}

// The header of a companion file; its defect, or the reason the file cannot be opened, is a warning.
std::optional<Header> ReadCompanionHeader(TableFiles& files, const std::string& path, TableDescription& description) {
    const auto file = files.Open(path);
    auto header = file ? ReadHeader(**file) : Parsed<Header>(file.defect());
    if (!header) {
        description.warnings.push_back(DamagedFileWarning(ShownFileName(path), header.defect()));
        return std::nullopt;
    }
    return std::move(*header);
}

std::optional<ReadError> RequirePassword(const TableFiles& files, std::uint32_t checksum, const Session& session) {
    for (const std::string& password : session.Passwords())
        if (PasswordChecksum(password) == checksum) return std::nullopt;
    if (const PasswordPrompt& prompt = session.GetPasswordPrompt()) {
        while (auto answer = prompt(files.TablePath()))
            if (PasswordChecksum(*answer) == checksum) return std::nullopt;
    }
    return ReadError::NoPassword("the table is protected by a password, and no password given matches it");
}

std::string JoinFieldNames(const std::vector<std::uint16_t>& numbers, const std::vector<std::string>& names) {
    std::string joined;
    for (std::uint16_t number : numbers) {
        if (!joined.empty()) joined += ';';
        joined += names[number - 1u];
    }
    return joined;
}

IndexDef PrimaryIndexDef(const Header& table, const std::vector<std::string>& names) {
    IndexDef primary;
    std::vector<std::uint16_t> keys;
    for (std::uint16_t i = 1; i <= table.keyFieldCount; ++i) keys.push_back(i);
    primary.fields = JoinFieldNames(keys, names);
    primary.options = kIndexPrimary | kIndexUnique;
    primary.maintained = true;
    return primary;
}

IndexDef SecondaryIndexDef(const SecondaryIndex& index, const std::vector<std::string>& names, const TextCodec& text) {
    IndexDef def;
    // An unnamed single-field index goes by the name of its field.
    def.name = index.name.empty() ? names[index.fieldNumbers.front() - 1u] : text.ToUtf8(index.name);
    def.fields = JoinFieldNames(index.fieldNumbers, names);
    if (index.unique) def.options |= kIndexUnique;
    if (index.descending) def.options |= kIndexDescending;
    if (index.caseInsensitive) def.options |= kIndexCaseInsensitive;
    def.maintained = index.maintained;
    return def;
}

std::string UpperExtension(const std::string& path) {
    return AsciiUpper(std::filesystem::path(path).extension().string());
}

// .Xnn (nn: the field number in hex) or .XGn; other files such as .XLS are no indexes.
bool IsSecondaryIndexExtension(const std::string& extension) {
    if (extension.size() != 4) return false;
    if (extension[2] == 'G') return std::isdigit(static_cast<unsigned char>(extension[3])) != 0;
    return std::isxdigit(static_cast<unsigned char>(extension[2])) &&
           std::isxdigit(static_cast<unsigned char>(extension[3]));
}

// Secondary index files in the engine's order: unnamed ones by field number, then named ones by ordinal.
std::vector<std::string> SecondaryIndexFiles(const TableFiles& files) {
    std::vector<std::string> found;
    for (std::string& path : files.Companions(".X??"))
        if (IsSecondaryIndexExtension(UpperExtension(path))) found.push_back(std::move(path));
    auto sortKey = [](const std::string& path) {
        const std::string extension = UpperExtension(path);
        return std::make_pair(extension[2] == 'G', extension);
    };
    std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return sortKey(a) < sortKey(b); });
    return found;
}

void ReadPrimaryIndex(TableFiles& files, const Header& table, TableDescription& description) {
    const auto path = files.Companion(".PX");
    if (!path) {
        description.warnings.push_back(
            {Warning::Kind::MissingFile, files.FileName(), "the primary index file (.PX) is missing"});
        return;
    }
    const auto index = ReadCompanionHeader(files, *path, description);
    if (!index) return;
    if (const auto mismatch = CheckPrimaryIndex(*index, table))
        description.warnings.push_back(DamagedFileWarning(ShownFileName(*path), *mismatch));
}

void ReadSecondaryIndexes(TableFiles& files, const Header& table, const TextCodec& text,
                          TableDescription& description) {
    for (const std::string& path : SecondaryIndexFiles(files)) {
        const auto header = ReadCompanionHeader(files, path, description);
        if (!header) continue;
        const auto index = ReadSecondaryIndex(*header, table);
        if (!index) {
            description.warnings.push_back(DamagedFileWarning(ShownFileName(path), index.defect()));
            continue;
        }
        description.indexes.push_back(SecondaryIndexDef(*index, description.fieldNames, text));
        // The index's entries live in its tree file: .Xnn goes with .Ynn, .XGn with .YGn.
        std::string treeExtension = std::filesystem::path(path).extension().string();
        treeExtension[1] = treeExtension[1] == 'x' ? 'y' : 'Y';
        if (!files.Companion(treeExtension))
            description.warnings.push_back(
                {Warning::Kind::MissingFile, ShownFileName(path), "its tree file (" + treeExtension + ") is missing"});
    }
}

void CheckBlobFile(const TableFiles& files, const Header& table, TableDescription& description) {
    const bool hasBlobs = std::any_of(table.fields.begin(), table.fields.end(), [](FieldSpec field) {
        return field.type == kMemo || field.type == kBinaryBlob || field.type == kFormattedMemo || field.type == kOle ||
               field.type == kGraphic;
    });
    if (hasBlobs && !files.Companion(".MB"))
        description.warnings.push_back(
            {Warning::Kind::MissingFile, files.FileName(), "the blob file (.MB) is missing"});
}

// The checks, table lookups and referential-integrity rules of the .VAL file. The rules lie behind the checks;
// a defect of theirs leaves the checks in place.
void ReadValidityFile(TableFiles& files, const Header& table, const TextCodec& text, TableDescription& description) {
    const auto path = files.Companion(".VAL");
    if (!path) return;
    const std::string name = ShownFileName(*path);
    const auto file = files.Open(*path);
    if (!file) {
        description.warnings.push_back(DamagedFileWarning(name, file.defect()));
        return;
    }
    const auto bytes = (*file)->ReadAt(0, kMaxValidityChecksBytes);
    if (!bytes.empty() && bytes[0] != table.changeCounter) {
        description.warnings.push_back({Warning::Kind::OutOfDate, name,
                                        "out of date (written for another state of the table); "
                                        "its validity checks are not used"});
        return;
    }
    auto validity = ParseValidityFile(bytes, table.fields, text);
    if (!validity) {
        description.warnings.push_back(DamagedFileWarning(name, validity.defect()));
        return;
    }
    description.validityChecks = std::move(validity->checks);

    auto block = ReadIntegrityBlock(**file);
    if (!block) description.warnings.push_back(DamagedFileWarning(name, block.defect()));
    const IntegrityBlock noRules;
    description.relations = ResolveRelations(
        files, {block ? *block : noRules, validity->lookups, description.fieldNames, text, name}, description.warnings);
}

}  // namespace

bool LooksLikeParadoxTable(std::span<const std::uint8_t> head) {
    if (!LooksLikeHeader(head) || !IsTable(head[4])) return false;
    // The first field entry settles it where the probe has read that far: other formats hold no field type there.
    const std::size_t firstField = head[0x39] >= 5 ? kHeaderProbeSize : kFixedHeaderSize;
    return head.size() < firstField + 2 || IsValidField({head[firstField], head[firstField + 1]});
}

Parsed<TableDescription> ReadParadoxTable(TableFiles& files, const Session& session,
                                          const std::string& chosenEncoding) {
    const auto file = files.OpenTable();
    if (!file) return file.defect();
    const auto header = ReadHeader(**file);
    if (!header) return header.defect();
    const Header& table = *header;
    if (!IsTable(table.fileType)) return ReadError::Foreign("is a Paradox index file, not a table");
    // Nothing of a protected table is reported without its password.
    if (table.passwordChecksum != 0)
        if (auto refused = RequirePassword(files, table.passwordChecksum, session)) return *refused;

    TableDescription description;
    int codePage = 0;
    if (auto driver = LanguageDriverOf(table)) {
        description.hasLanguageDriver = true;
        description.languageDriver = *driver;
        codePage = TextCodePage(*driver);
    }
    // Without a code page, characters beyond ASCII are unknown.
    const TextCodec text =
        ChooseTableTextCodec(chosenEncoding, codePage, TextCodec::Unknown(), files.FileName(), description);

    const std::size_t keyFields = table.fileType == kKeyedTable ? table.keyFieldCount : 0;
    std::size_t logicalRecordSize = 0;
    std::size_t primaryKeySize = 0;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        FieldDescriptor descriptor = *EngineDescriptor(table.fields[i]);
        descriptor.fieldNumber = static_cast<std::uint16_t>(i + 1);
        logicalRecordSize += descriptor.length;
        if (i < keyFields) primaryKeySize += StoredSize(table.fields[i]);
        description.descriptors.push_back(descriptor);
        description.fieldNames.push_back(text.ToUtf8(table.fieldNames[i]));
        description.keyFields.push_back(i < keyFields);
        description.nativeFields.push_back(NativeFieldOf(table.fields[i]));
    }

    if (keyFields > 0) {
        description.indexes.push_back(PrimaryIndexDef(table, description.fieldNames));
        ReadPrimaryIndex(files, table, description);
    }
    ReadSecondaryIndexes(files, table, text, description);
    CheckBlobFile(files, table, description);
    ReadValidityFile(files, table, text, description);

    TableProperties& properties = description.properties;
    properties.tableType = "PARADOX";
    properties.physicalRecordSize = table.recordSize;
    properties.logicalRecordSize = ClampToU16(logicalRecordSize);
    properties.primaryKeySize = ClampToU16(primaryKeySize);
    properties.validityCheckCount = static_cast<std::int16_t>(description.validityChecks.size());
    properties.passwordCount = table.passwordChecksum != 0 ? static_cast<std::uint16_t>(1 + table.auxPasswords) : 0;
    properties.blockSizeKB = table.blockSizeKB;
    description.recordCount = table.recordCount;
    description.formatVersion = FormatVersionOf(table.versionId);
    description.lastUpdate = LastUpdateOf(table);
    return description;
}

}  // namespace engine::paradox
