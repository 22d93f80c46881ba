#include "cli/describe_json.h"

#include <charconv>
#include <string>

namespace cli {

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

std::string NumberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText(const DescribedValue& value) {
    switch (value.kind) {
        case DescribedValue::Kind::Boolean:
            return Bool(value.boolean);
        case DescribedValue::Kind::Integer:
            return std::to_string(value.integer);
        case DescribedValue::Kind::Number:
            return NumberText(value.number);
        case DescribedValue::Kind::Text:
            return Quoted(value.text);
        default:
            return "null";
    }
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

std::string FieldObject(const DescribedField& field) {
    const auto& d = field.descriptor;
    return "{\"name\": " + Quoted(field.name) + ", \"type\": " + Quoted(field.type) +
           ", \"size\": " + std::to_string(field.size) + ", \"engineType\": " + std::to_string(d.engineType) +
           ", \"subType\": " + std::to_string(d.subType) + ", \"units1\": " + std::to_string(d.units1) +
           ", \"units2\": " + std::to_string(d.units2) + ", \"required\": " + Bool(field.required) +
           ", \"min\": " + ValueText(field.minimum) + ", \"max\": " + ValueText(field.maximum) +
           ", \"default\": " + ValueText(field.defaultValue) + ", \"indexed\": " + Bool(field.indexed) + "}";
}

std::string IndexObject(const DescribedIndex& index) {
    const auto& def = index.definition;
    const std::string expression = def.expression.empty() ? "null" : Quoted(def.expression);
    const std::string filter = def.filter.empty() ? "null" : Quoted(def.filter);
    return "{\"name\": " + Quoted(def.name) + ", \"fields\": " + StringArray(index.fields) +
           ", \"expression\": " + expression + ", \"primary\": " + Bool(def.options & engine::kIndexPrimary) +
           ", \"unique\": " + Bool(def.options & engine::kIndexUnique) +
           ", \"descending\": " + Bool(def.options & engine::kIndexDescending) +
           ", \"caseInsensitive\": " + Bool(def.options & engine::kIndexCaseInsensitive) +
           ", \"maintained\": " + Bool(def.maintained) + ", \"filter\": " + filter + "}";
}

template <class T, class F>
std::string ObjectArray(const std::vector<T>& items, F toJson) {
    if (items.empty()) return "[]";
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += std::string(i ? "," : "") + "\n      " + toJson(items[i]);
    return out + "\n    ]";
}

void WriteTable(const DescribedTable& table, std::ostream& out) {
    ObjectWriter object(out, 2);
    object.Member("file", Quoted(table.file));
    if (!table.error.empty()) {
        object.Member("error", Quoted(table.error));
        object.End();
        return;
    }
    const auto& p = table.properties;
    object.Member("tableType", Quoted(p.tableType));
    object.Member("languageDriver", table.languageDriver ? Quoted(table.languageDriver->name) : "null");
    object.Member("codePage", table.languageDriver ? std::to_string(table.languageDriver->codePage) : "null");
    object.Member("recordCount", std::to_string(table.recordCount));
    object.Member("physicalRecordSize", std::to_string(p.physicalRecordSize));
    object.Member("logicalRecordSize", std::to_string(p.logicalRecordSize));
    object.Member("blockSizeKB", std::to_string(p.blockSizeKB));
    object.Member("primaryKeySize", std::to_string(p.primaryKeySize));
    object.Member("passwordCount", std::to_string(p.passwordCount));
    object.Member("protected", Bool(p.passwordCount > 0));
    object.Member("uniDirectional", Bool(p.uniDirectional != 0));
    object.Member("strictIntegrity", Bool(p.strictIntegrity != 0));
    object.Member("warnings", StringArray(WarningTexts(table.warnings)));
    object.Member("fields", ObjectArray(table.fields, FieldObject));
    object.Member("indexes", ObjectArray(table.indexes, IndexObject));
    object.End();
}

}  // namespace

void WriteJson(const std::vector<DescribedTable>& tables, std::ostream& out) {
    out << "[";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        out << (i ? ",\n  " : "\n  ");
        WriteTable(tables[i], out);
    }
    out << (tables.empty() ? "]\n" : "\n]\n");
}

}  // namespace cli
