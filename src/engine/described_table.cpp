#include "engine/described_table.h"

#include <charconv>

#include "engine/errors.h"
#include "engine/field_type_names.h"
#include "engine/shown_path.h"

namespace engine {

namespace {

// Engine results are known by their hexadecimal form (0x2202).
void Require(EngineResult result, const Table& table, const std::string& what) {
    if (result == kEngineOk) return;
    char hex[8];
    const auto end = std::to_chars(hex, hex + sizeof hex, result, 16).ptr;
    throw EDatabaseError(ShownFileName(table.Path()) + ": " + what + " cannot be read (engine result 0x" +
                         std::string(hex, end) + ")");
}

TableFacts FactsOf(const Table& table, const TableProperties& properties) {
    TableFacts facts;
    facts.type = properties.tableType;
    LanguageDriverInfo driver;
    if (GetLanguageDriver(table, driver) == kEngineOk) facts.languageDriver = driver;
    facts.recordCount = table.RecordCount();
    facts.physicalRecordSize = properties.physicalRecordSize;
    facts.logicalRecordSize = properties.logicalRecordSize;
    facts.blockSizeKB = properties.blockSizeKB;
    facts.primaryKeySize = properties.primaryKeySize;
    facts.passwordCount = properties.passwordCount;
    facts.uniDirectional = properties.uniDirectional != 0;
    facts.strictIntegrity = properties.strictIntegrity != 0;
    facts.databaseContainer = table.Description().databaseContainer;
    facts.formatVersion = table.Description().formatVersion;
    facts.lastUpdate = table.Description().lastUpdate;
    facts.textEncoding = table.Description().textEncoding;
    facts.encodingChosen = table.Description().encodingChosen;
    return facts;
}

// The check's flags add to the field's; each value it carries replaces the field's.
void ApplyCheck(const ValidityCheck& check, DescribedField& field) {
    field.required = field.required || check.required;
    if (check.hasMinimum) field.minimum = DecodeCheckValue(field.type, check.minimum);
    if (check.hasMaximum) field.maximum = DecodeCheckValue(field.type, check.maximum);
    if (check.hasDefault) field.defaultValue = DecodeCheckValue(field.type, check.defaultValue);
}

DescribedField FieldOf(const Field& field, const std::vector<FieldDescriptor>& descriptors,
                       const std::vector<ValidityCheck>& checks, const TableDescription& description) {
    DescribedField described;
    const std::size_t position = field.fieldNumber - std::size_t{1};
    if (position < description.fieldFlags.size()) described.flags = description.fieldFlags[position];
    if (position < description.nativeFields.size()) {
        const NativeField& native = description.nativeFields[position];
        described.nativeType = native.type;
        described.width = native.width;
        described.decimals = native.decimals;
    }
    described.number = field.fieldNumber;
    described.name = field.FieldName;
    described.type = field.FieldType;
    described.size = field.size;
    described.indexed = field.isKeyField;
    for (const FieldDescriptor& descriptor : descriptors)
        if (descriptor.fieldNumber == field.fieldNumber) described.descriptor = descriptor;
    described.typeName = std::string(FieldTypeName(field.FieldType, described.descriptor.subType));
    for (const ValidityCheck& check : checks)
        if (check.fieldNumber == field.fieldNumber) ApplyCheck(check, described);
    return described;
}

std::vector<std::string> SplitFieldList(const std::string& joined) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (!joined.empty()) {
        const auto end = joined.find(';', start);
        names.push_back(joined.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

DescribedIndex IndexOf(const IndexDef& definition) {
    DescribedIndex index;
    index.name = definition.name;
    index.fields = SplitFieldList(definition.fields);
    index.expression = definition.expression;
    index.filter = definition.filter;
    index.primary = (definition.options & kIndexPrimary) != 0;
    index.unique = (definition.options & kIndexUnique) != 0;
    index.descending = (definition.options & kIndexDescending) != 0;
    index.caseInsensitive = (definition.options & kIndexCaseInsensitive) != 0;
    index.maintained = definition.maintained;
    return index;
}

}  // namespace

std::string DescribedIndex::JoinedFields() const {
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? ";" : "") + fields[i];
    return joined;
}

DescribedTable Describe(const Table& table) {
    TableProperties properties;
    Require(GetTableProperties(table, properties), table, "the table's properties");
    std::vector<FieldDescriptor> descriptors;
    Require(GetFieldDescriptors(table, descriptors), table, "the field descriptors");
    std::vector<ValidityCheck> checks;
    for (int number = 1; number <= properties.validityCheckCount; ++number) {
        ValidityCheck check;
        Require(GetValidityCheck(table, number, check), table,
                "validity check " + std::to_string(number) + " of " + std::to_string(properties.validityCheckCount));
        checks.push_back(check);
    }

    DescribedTable described;
    described.facts = FactsOf(table, properties);
    for (const Field& field : table.Fields())
        described.fields.push_back(FieldOf(field, descriptors, checks, table.Description()));
    for (const IndexDef& definition : table.IndexDefs()) described.indexes.push_back(IndexOf(definition));
    described.relations = table.Description().relations;
    described.warnings = table.Warnings();
    return described;
}

}  // namespace engine
