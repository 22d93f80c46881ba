#include "cli/describe_json.h"

#include <optional>
#include <string>
#include <variant>

#include "engine/check_value_text.h"

namespace cli {

using engine::CheckValueText;

namespace {

std::string Quoted(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0x0F];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string Bool(bool flag) {
    return flag ? "true" : "false";
}

// Booleans and numbers stand bare, dates, times and texts as strings.
std::string ValueJson(const engine::CheckValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return "null";
    const bool bare = std::holds_alternative<bool>(value) || std::holds_alternative<std::int64_t>(value) ||
                      std::holds_alternative<double>(value);
    return bare ? CheckValueText(value) : Quoted(CheckValueText(value));
}

// Writes "key": value pairs of one object, one per line at the given indentation.
class ObjectWriter {
  public:
    ObjectWriter(std::ostream& stream, int indentation) : out(stream), indent(indentation) { out << "{"; }
    void Member(const std::string& key, const std::string& jsonValue) {
        out << (first ? "\n" : ",\n") << std::string(static_cast<std::size_t>(indent + 2), ' ') << Quoted(key) << ": "
            << jsonValue;
        first = false;
    }
    void End() { out << "\n" << std::string(static_cast<std::size_t>(indent), ' ') << "}"; }

  private:
    std::ostream& out;
    int indent;
    bool first = true;
};

std::string StringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + Quoted(items[i]);
    return out + "]";
}

std::vector<std::string> WarningTexts(const std::vector<engine::Warning>& warnings) {
    std::vector<std::string> texts;
    for (const auto& warning : warnings) texts.push_back(warning.Text());
    return texts;
}

// Bumped when a key changes its name or meaning; keys added beside the others leave it as it is.
constexpr int kSchemaVersion = 2;

template <class T>
std::string NumberOrNull(const std::optional<T>& number) {
    return number ? std::to_string(*number) : "null";
}

std::string AutoIncrementJson(const engine::FieldFlags& flags) {
    if (!flags.autoIncrement) return "null";
    return "{\"next\": " + std::to_string(flags.nextValue) + ", \"step\": " + std::to_string(flags.step) + "}";
}

// Flags of Visual FoxPro fields; null for formats that keep none.
std::string FieldFlagsJson(const engine::DescribedField& field, bool keepsFlags) {
    const engine::FieldFlags& flags = field.flags;
    return ", \"nullable\": " + (keepsFlags ? Bool(flags.nullable) : "null") +
           ", \"binary\": " + (keepsFlags ? Bool(flags.binary) : "null") +
           ", \"autoIncrement\": " + (keepsFlags ? AutoIncrementJson(flags) : "null");
}

std::string FieldObject(const engine::DescribedField& field, bool keepsFlags) {
    const auto& d = field.descriptor;
    return "{\"name\": " + Quoted(field.name) + ", \"type\": " + Quoted(field.typeName) +
           ", \"size\": " + std::to_string(field.size) + ", \"engineType\": " + std::to_string(d.engineType) +
           ", \"subType\": " + std::to_string(d.subType) + ", \"units1\": " + std::to_string(d.units1) +
           ", \"units2\": " + std::to_string(d.units2) + ", \"required\": " + Bool(field.required) +
           ", \"min\": " + ValueJson(field.minimum) + ", \"max\": " + ValueJson(field.maximum) +
           ", \"default\": " + ValueJson(field.defaultValue) + ", \"indexed\": " + Bool(field.indexed) +
           ", \"nativeType\": " + (field.nativeType ? Quoted(*field.nativeType) : "null") +
           ", \"width\": " + NumberOrNull(field.width) + ", \"decimals\": " + NumberOrNull(field.decimals) +
           FieldFlagsJson(field, keepsFlags) + "}";
}

std::string IndexObject(const engine::DescribedIndex& index) {
    const std::string expression = index.expression.empty() ? "null" : Quoted(index.expression);
    const std::string filter = index.filter.empty() ? "null" : Quoted(index.filter);
    return "{\"name\": " + Quoted(index.name) + ", \"fields\": " + StringArray(index.fields) +
           ", \"expression\": " + expression + ", \"primary\": " + Bool(index.primary) +
           ", \"unique\": " + Bool(index.unique) + ", \"descending\": " + Bool(index.descending) +
           ", \"caseInsensitive\": " + Bool(index.caseInsensitive) + ", \"maintained\": " + Bool(index.maintained) +
           ", \"filter\": " + filter + "}";
}

std::string ReferenceObject(const engine::Reference& reference) {
    return "{\"name\": " + Quoted(reference.name) + ", \"fields\": " + StringArray(reference.fields) +
           ", \"table\": " + Quoted(reference.table) + ", \"parentFields\": " + StringArray(reference.parentFields) +
           ", \"onUpdate\": " + Quoted(reference.cascade ? "cascade" : "restrict") + "}";
}

std::string DependentObject(const engine::Dependent& dependent) {
    return "{\"name\": " + Quoted(dependent.name) + ", \"table\": " + Quoted(dependent.table) +
           ", \"fields\": " + StringArray(dependent.fields) + "}";
}

std::string LookupObject(const engine::Lookup& lookup) {
    return "{\"field\": " + Quoted(lookup.field) + ", \"table\": " + Quoted(lookup.table) +
           ", \"fields\": " + StringArray(lookup.fields) + "}";
}

template <class T, class F>
std::string ObjectArray(const std::vector<T>& items, F toJson) {
    if (items.empty()) return "[]";
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += std::string(i ? "," : "") + "\n      " + toJson(items[i]);
    return out + "\n    ]";
}

void WriteTable(const DescribeEntry& entry, std::ostream& out) {
    ObjectWriter object(out, 2);
    object.Member("file", Quoted(entry.file));
    if (entry.fileNameEscaped) object.Member("fileNameEscaped", "true");
    if (!entry.table) {
        object.Member("error", Quoted(entry.error));
        object.End();
        return;
    }
    const engine::DescribedTable& table = *entry.table;
    const engine::TableFacts& facts = table.facts;
    object.Member("tableType", Quoted(facts.type));
    object.Member("schemaVersion", std::to_string(kSchemaVersion));
    object.Member("languageDriver", facts.languageDriver ? Quoted(facts.languageDriver->name) : "null");
    object.Member("codePage", facts.languageDriver ? std::to_string(facts.languageDriver->codePage) : "null");
    object.Member("textEncoding", Quoted(facts.textEncoding));
    object.Member("encodingChosen", Bool(facts.encodingChosen));
    object.Member("recordCount", std::to_string(facts.recordCount));
    object.Member("physicalRecordSize", std::to_string(facts.physicalRecordSize));
    object.Member("logicalRecordSize", std::to_string(facts.logicalRecordSize));
    object.Member("blockSizeKB", std::to_string(facts.blockSizeKB));
    object.Member("primaryKeySize", std::to_string(facts.primaryKeySize));
    object.Member("passwordCount", std::to_string(facts.passwordCount));
    object.Member("protected", Bool(facts.passwordCount > 0));
    object.Member("uniDirectional", Bool(facts.uniDirectional));
    object.Member("strictIntegrity", Bool(facts.strictIntegrity));
    object.Member("formatVersion", Quoted(facts.formatVersion));
    object.Member("lastUpdate", facts.lastUpdate ? Quoted(CheckValueText(*facts.lastUpdate)) : "null");
    object.Member("databaseContainer", facts.databaseContainer.empty() ? "null" : Quoted(facts.databaseContainer));
    object.Member("warnings", StringArray(WarningTexts(table.warnings)));
    object.Member("fields", ObjectArray(table.fields, [&facts](const engine::DescribedField& field) {
                      return FieldObject(field, facts.KeepsFieldFlags());
                  }));
    object.Member("indexes", ObjectArray(table.indexes, IndexObject));
    // Relations are listed only for tables that have them.
    const engine::TableRelations& relations = table.relations;
    if (!relations.references.empty()) object.Member("references", ObjectArray(relations.references, ReferenceObject));
    if (!relations.lookups.empty()) object.Member("lookups", ObjectArray(relations.lookups, LookupObject));
    if (!relations.dependents.empty()) object.Member("dependents", ObjectArray(relations.dependents, DependentObject));
    object.End();
}

}  // namespace

void WriteJson(const std::vector<DescribeEntry>& tables, std::ostream& out) {
    out << "[";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        out << (i ? ",\n  " : "\n  ");
        WriteTable(tables[i], out);
    }
    out << (tables.empty() ? "]\n" : "\n]\n");
}

}  // namespace cli
