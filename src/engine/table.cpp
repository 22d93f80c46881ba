#include "engine/table.h"

#include <charconv>
#include <string>

#include "engine/read_table.h"
#include "engine/table_files.h"

namespace engine {

namespace {

// Field objects of the table: one per descriptor whose engine type has one.
std::vector<Field> MakeFields(const TableDescription& description) {
    std::vector<Field> fields;
    for (std::size_t i = 0; i < description.descriptors.size(); ++i) {
        Field field;
        if (!FieldTypeFromDescriptor(description.descriptors[i], field.FieldType, field.size)) continue;
        field.FieldName = i < description.fieldNames.size() ? description.fieldNames[i] : std::string();
        field.isKeyField = i < description.keyFields.size() && description.keyFields[i];
        field.fieldNumber = description.descriptors[i].fieldNumber;
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

Table::Table(std::string path, TableDescription description)
    : path_(std::move(path)), description_(std::move(description)), fields_(MakeFields(description_)) {}

std::unique_ptr<Table> Table::Open(const std::string& path, const Session& session, const OpenOptions& options) {
    TableFiles files(path, session.Folders());
    return std::make_unique<Table>(path, ReadTable(files, session, options));
}

EngineResult GetTableProperties(const Table& table, TableProperties& properties) {
    properties = table.Description().properties;
    return kEngineOk;
}

EngineResult GetFieldDescriptors(const Table& table, std::vector<FieldDescriptor>& descriptors) {
    descriptors = table.Description().descriptors;
    return kEngineOk;
}

EngineResult GetLanguageDriver(const Table& table, LanguageDriverInfo& info) {
    if (!table.Description().hasLanguageDriver) return kEngineNoDriver;
    info = table.Description().languageDriver;
    return kEngineOk;
}

EngineResult GetValidityCheck(const Table& table, int checkNumber, ValidityCheck& check) {
    const auto& checks = table.Description().validityChecks;
    if (checkNumber < 1 || static_cast<std::size_t>(checkNumber) > checks.size()) return kEngineNotFound;
    check = checks[static_cast<std::size_t>(checkNumber - 1)];
    return kEngineOk;
}

EngineResult BcdToFloat(const ValueArea& bcd, double& value) {
    const unsigned precision = bcd[0];
    const unsigned places = bcd[1] & 0x3F;
    const bool negative = (bcd[1] & 0x80) != 0;
    if (precision == 0 || places > precision) return kEngineInvalidParam;
    std::string text = negative ? "-" : "";
    for (unsigned i = 0; i < precision; ++i) {
        const std::uint8_t byte = bcd[2 + i / 2];
        const unsigned digit = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (digit > 9) return kEngineInvalidParam;
        if (i == precision - places) text += '.';
        text += static_cast<char>('0' + digit);
    }
    // from_chars reads the same text whatever the process locale says about decimal separators.
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size()) return kEngineInvalidParam;
    value = parsed;
    return kEngineOk;
}

bool FieldTypeFromDescriptor(const FieldDescriptor& descriptor, engine::FieldType& type, std::uint16_t& size) {
    size = 0;
    switch (descriptor.engineType) {
        case kFldZString:
            type = FieldType::String;
            size = descriptor.units1;
            return true;
        case kFldDate:
            type = FieldType::Date;
            return true;
        case kFldBlob:
            type = descriptor.subType == kSubMemo      ? FieldType::Memo
                   : descriptor.subType == kSubGraphic ? FieldType::Graphic
                                                       : FieldType::Blob;
            size = descriptor.units1;
            return true;
        case kFldBool:
            type = FieldType::Boolean;
            return true;
        case kFldInt16:
            type = FieldType::SmallInt;
            return descriptor.length == 2;
        case kFldInt32:
            type = FieldType::Integer;
            return true;
        case kFldFloat:
            type = descriptor.subType == kSubMoney ? FieldType::Money : FieldType::Float;
            return true;
        case kFldBcd:
            type = FieldType::Bcd;
            size = descriptor.units2;
            return descriptor.units1 == 32;
        case kFldBytes:
            type = FieldType::Bytes;
            size = descriptor.units1;
            return true;
        case kFldTime:
            type = FieldType::Time;
            return true;
        case kFldTimestamp:
            type = FieldType::DateTime;
            return true;
        case kFldUInt16:
            type = FieldType::Word;
            return descriptor.length == 2;
        case kFldVarBytes:
            type = FieldType::VarBytes;
            size = descriptor.units1;
            return true;
        default:
            return false;
    }
}

}  // namespace engine
