#include "engine/dbase/dbase_table.h"

#include <algorithm>
#include <filesystem>

#include "engine/ascii_case.h"
#include "engine/dbase/cdx_index.h"
#include "engine/dbase/dbf_header.h"
#include "engine/dbase/field_properties.h"
#include "engine/dbase/field_types.h"
#include "engine/dbase/foxpro_fields.h"
#include "engine/dbase/hex_text.h"
#include "engine/dbase/language_drivers.h"
#include "engine/dbase/mdx_index.h"
#include "engine/dbase/memo_file.h"
#include "engine/dbase/native_facts.h"
#include "engine/shown_path.h"
#include "engine/table_text_codec.h"

namespace engine::dbase {

namespace {

// Text of tables without a language driver is taken as the engine's default, Windows ANSI.
constexpr int kDefaultCodePage = 1252;
constexpr std::uint32_t kKilobyte = 1024;

// A type letter in quotes, or the value of a byte that is no letter.
std::string TypeText(char type) {
    const std::string text = TypeLetterText(type);
    return text.size() == 1 ? "'" + text + "'" : text;
}

std::string CompanionName(const TableFiles& files, const std::string& extension) {
    return ShownPath(std::filesystem::path(files.TablePath()).stem().native()) + extension;
}

class DbaseTableReader {
  public:
    DbaseTableReader(TableFiles& files, const std::string& chosenEncoding)
        : files_(files), chosenEncoding_(chosenEncoding) {}

    Parsed<TableDescription> Read() {
        if (auto error = ReadHeader()) return *error;
        DescribeTable();
        DescribeFields();
        NoteDatabaseContainer();
        ReadMemoBlockSize();
        if (header_.hasProductionIndex) ReadProductionIndex();
        if (header_.propertiesOffset != 0) ReadProperties();
        description_.formatVersion = FormatVersionOf(header_, hasStructuralCdx_);
        description_.lastUpdate = header_.lastUpdate;
        return std::move(description_);
    }

  private:
    void Warn(Warning::Kind kind, const std::string& fileName, const std::string& text) {
        description_.warnings.push_back({kind, fileName, text});
    }

    // The table's own file: an error here is the table's.
    std::optional<ReadError> ReadHeader() {
        const auto opened = files_.OpenTable();
        if (!opened) return opened.defect();
        const ByteSource& file = **opened;
        headerBytes_ = file.ReadAt(0, kDbfFixedHeaderSize);
        const auto headerLength = DeclaredHeaderLength(headerBytes_);
        if (headerLength && *headerLength > headerBytes_.size()) headerBytes_ = file.ReadAt(0, *headerLength);
        auto parsed = ParseDbfHeader(headerBytes_);
        if (!parsed) return parsed.defect();
        header_ = std::move(*parsed);
        for (const std::string& warning : header_.warnings) Warn(Warning::Kind::Damaged, files_.FileName(), warning);

        const std::uint64_t needed =
            std::uint64_t{header_.headerLength} + std::uint64_t{header_.recordCount} * header_.recordLength;
        const std::uint64_t size = file.Size();
        if (size < needed)
            Warn(Warning::Kind::Damaged, files_.FileName(),
                 "the file is " + std::to_string(size) + " bytes long; its " + std::to_string(header_.recordCount) +
                     " records need " + std::to_string(needed));
        return std::nullopt;
    }

    void DescribeTable() {
        TableProperties& props = description_.properties;
        props.tableType = header_.flavor == DbfFlavor::FoxPro ? "FOXPRO" : "DBASE";
        props.physicalRecordSize = header_.recordLength;
        props.passwordCount = header_.encrypted ? 1 : 0;
        description_.recordCount = header_.recordCount;

        if (header_.flavor == DbfFlavor::Level7) {
            description_.hasLanguageDriver = !header_.languageDriverName.empty();
            description_.languageDriver.codePage = CodePageOfDriverName(header_.languageDriverName);
        } else if (auto driver = LanguageDriverFromId(header_.languageDriverId)) {
            description_.hasLanguageDriver = true;
            description_.languageDriver = *driver;
        } else if (header_.languageDriverId != 0) {
            Warn(Warning::Kind::NotRead, files_.FileName(),
                 "language driver id " + std::to_string(header_.languageDriverId) + " is not known");
        }
        text_ = ChooseTableTextCodec(chosenEncoding_, description_.languageDriver.codePage,
                                     *TextCodec::ForCodePage(kDefaultCodePage), files_.FileName(), description_);
        // A level-7 driver's name is text of the header like any other.
        if (header_.flavor == DbfFlavor::Level7)
            description_.languageDriver.name = text_.ToUtf8(header_.languageDriverName);
    }

    void DescribeFields() {
        unsigned logicalSize = 0;
        for (std::size_t i = 0; i < header_.fields.size(); ++i) {
            const DbfField& field = header_.fields[i];
            const auto descriptor = DescribeField(field, header_.flavor, static_cast<std::uint16_t>(i + 1));
            std::string name = text_.ToUtf8(field.rawName);
            if (descriptor.engineType == kFldUnknown && !field.systemColumn)
                Warn(Warning::Kind::NotRead, files_.FileName(),
                     "field " + name + " has type " + TypeText(field.type) +
                         ", which has no engine type; it is left out");
            if (descriptor.engineType == kFldBlob) hasMemoFields_ = true;
            logicalSize += descriptor.length;
            description_.fieldNames.push_back(std::move(name));
            description_.descriptors.push_back(descriptor);
            description_.keyFields.push_back(false);
            description_.nativeFields.push_back(NativeFieldOf(field, header_.flavor));
        }
        description_.properties.logicalRecordSize = static_cast<std::uint16_t>(std::min(logicalSize, 0xFFFFu));
        description_.fieldFlags = FieldFlagsOf(header_.fields);
        for (std::size_t i : NullableWithoutNullFlags(header_.fields))
            Warn(Warning::Kind::Damaged, files_.FileName(),
                 "field " + description_.fieldNames[i] +
                     " is marked nullable, but the table has no _NullFlags column to keep its nulls; it is taken as "
                     "not nullable");
    }

    // The container is named by a path relative to the table's folder, written on Windows; only its file name
    // is looked for beside the table. The warning is the table's: the container is not one of its own files.
    void NoteDatabaseContainer() {
        if (header_.databaseContainer.empty()) return;
        description_.databaseContainer = text_.ToUtf8(header_.databaseContainer);
        const std::string& path = header_.databaseContainer;
        const std::string name = path.substr(path.find_last_of("\\/") + 1);
        if (!files_.InSameFolder(name))
            Warn(Warning::Kind::MissingFile, files_.FileName(),
                 "the database container it belongs to, " + text_.ToUtf8(name) + ", is missing");
    }

    void ReadMemoBlockSize() {
        if (!hasMemoFields_) return;
        const bool foxPro = header_.flavor == DbfFlavor::FoxPro;
        const std::string extension = foxPro ? ".FPT" : ".DBT";
        const auto memoPath = files_.Companion(extension);
        if (!memoPath) {
            Warn(Warning::Kind::MissingFile, CompanionName(files_, extension), "the memo file is missing");
            return;
        }
        const auto memoFile = files_.Open(*memoPath);
        const auto blockSize =
            memoFile ? MemoBlockSize((*memoFile)->ReadAt(0, kMemoHeaderBytes), MemoFileKindOf(header_.version))
                     : Parsed<std::uint32_t>(memoFile.defect());
        if (!blockSize) {
            description_.warnings.push_back(DamagedFileWarning(ShownFileName(*memoPath), blockSize.defect()));
        } else if (*blockSize == 0) {
            Warn(Warning::Kind::Damaged, ShownFileName(*memoPath), "the memo file gives a block size of 0");
        } else {
            // Whole kilobytes, rounded up: a 512-byte block must not read as "no memo file".
            description_.properties.blockSizeKB = static_cast<std::uint16_t>((*blockSize + kKilobyte - 1) / kKilobyte);
        }
    }

    // dBASE keeps the index that opens with a table in an .MDX, FoxPro in a structural .CDX. FoxPro 2 tables
    // without memo fields carry dBASE III's version byte, so a dBASE table without an .MDX may have a .CDX.
    void ReadProductionIndex() {
        const bool foxPro = header_.flavor == DbfFlavor::FoxPro;
        if (const auto mdxPath = foxPro ? std::nullopt : files_.Companion(".MDX")) {
            ReadIndexFile(*mdxPath, "production index", ParseMdx);
        } else if (const auto cdxPath = files_.Companion(".CDX")) {
            hasStructuralCdx_ = true;
            ReadIndexFile(*cdxPath, "structural index", ParseCdx);
        } else {
            Warn(Warning::Kind::MissingFile, CompanionName(files_, foxPro ? ".CDX" : ".MDX"),
                 std::string(foxPro ? "the structural index" : "the production index") +
                     " is missing; the table's indexes are not listed");
        }
    }

    template <class Tags>
    void ReadIndexFile(const std::string& path, const std::string& role, Tags (*parse)(const ByteSource&)) {
        const auto index = files_.Open(path);
        if (!index) {
            description_.warnings.push_back(DamagedFileWarning(ShownFileName(path), index.defect()));
            return;
        }
        const auto tags = parse(**index);
        if (!tags) {
            Warn(Warning::Kind::Damaged, ShownFileName(path),
                 "the " + role + " is damaged (" + tags.defect().detail + "); the table's indexes are not listed");
            return;
        }
        for (const auto& tag : *tags) AddIndex(tag);
    }

    void AddIndex(const MdxTag& tag) {
        AddIndex(tag.name, tag.keyExpression, tag.forCondition,
                 (tag.unique ? kIndexUnique : 0u) | (tag.descending ? kIndexDescending : 0u));
    }

    // A candidate key refuses duplicate values, so it counts as unique.
    void AddIndex(const CdxTag& tag) {
        AddIndex(tag.name, tag.keyExpression, tag.forCondition,
                 (tag.unique || tag.candidate ? kIndexUnique : 0u) | (tag.descending ? kIndexDescending : 0u));
    }

    // A tag keyed on one field alone lists that field and marks it; any other key is an expression.
    void AddIndex(const std::string& name, const std::string& keyExpression, const std::string& forCondition,
                  unsigned options) {
        IndexDef index;
        index.name = text_.ToUtf8(name);
        const std::string expression = text_.ToUtf8(keyExpression);
        const auto& names = description_.fieldNames;
        const auto keyField = std::find_if(names.begin(), names.end(),
                                           [&](const std::string& field) { return EqualNoCase(field, expression); });
        if (keyField != names.end()) {
            index.fields = *keyField;
            description_.keyFields[static_cast<std::size_t>(keyField - names.begin())] = true;
        } else {
            index.expression = expression;
            options |= kIndexExpression;
        }
        index.options = options;
        index.filter = text_.ToUtf8(forCondition);
        description_.indexes.push_back(std::move(index));
    }

    void ReadProperties() {
        const std::size_t start = header_.propertiesOffset;
        const auto area = std::span<const std::uint8_t>(headerBytes_).subspan(start, header_.headerLength - start);
        auto properties = ReadFieldProperties(area, header_.fields, text_);
        if (!properties) {
            Warn(Warning::Kind::Damaged, files_.FileName(),
                 properties.defect().detail + "; the field properties are not used");
            return;
        }
        for (const std::string& warning : properties->warnings)
            Warn(Warning::Kind::Damaged, files_.FileName(), warning);
        description_.validityChecks = std::move(properties->checks);
        description_.properties.validityCheckCount = static_cast<std::int16_t>(description_.validityChecks.size());
    }

    TableFiles& files_;
    std::vector<std::uint8_t> headerBytes_;
    DbfHeader header_;
    const std::string& chosenEncoding_;
    TableDescription description_;
    TextCodec text_ = TextCodec::Unknown();
    bool hasMemoFields_ = false;
    bool hasStructuralCdx_ = false;
};

}  // namespace

bool LooksLikeDbaseTable(std::span<const std::uint8_t> head) {
    return LooksLikeDbf(head);
}

Parsed<TableDescription> ReadDbaseTable(TableFiles& files, const std::string& chosenEncoding) {
    return DbaseTableReader(files, chosenEncoding).Read();
}

}  // namespace engine::dbase
