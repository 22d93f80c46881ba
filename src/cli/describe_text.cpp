#include "cli/describe_text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace cli {

namespace {

using Row = std::vector<std::string>;

std::string YesNo(bool flag) {
    return flag ? "Yes" : "No";
}

std::string ValueText(const DescribedValue& value) {
    switch (value.kind) {
        case DescribedValue::Kind::Boolean:
            return value.boolean ? "true" : "false";
        case DescribedValue::Kind::Integer:
            return std::to_string(value.integer);
        case DescribedValue::Kind::Number: {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.number);
            return std::string(buffer, result.ptr);
        }
        case DescribedValue::Kind::Text:
            return value.text;
        default:
            return "";
    }
}

// Display width of UTF-8 text: one column per character.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void WriteColumns(const std::vector<Row>& rows, std::ostream& out) {
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    }
    for (const Row& row : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line += std::string(widths[i] - Width(row[i]) + 2, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    }
}

void WriteTable(const DescribedTable& table, std::ostream& out) {
    out << "Table: " << table.file << "\n";
    if (!table.error.empty()) {
        out << "  Error: " << table.error << "\n";
        return;
    }
    const auto& p = table.properties;
    const std::string driver = table.languageDriver ? table.languageDriver->name + " (code page " +
                                                          std::to_string(table.languageDriver->codePage) + ")"
                                                    : "Unknown";
    WriteColumns({{"Table type:", p.tableType},
                  {"Language driver:", driver},
                  {"Records:", std::to_string(table.recordCount)},
                  {"Record size:", std::to_string(p.physicalRecordSize) + " physical, " +
                                       std::to_string(p.logicalRecordSize) + " logical"},
                  {"Block size:", std::to_string(p.blockSizeKB) + " KB"},
                  {"Primary key size:", std::to_string(p.primaryKeySize)},
                  {"Passwords:", std::to_string(p.passwordCount) + (p.passwordCount > 0 ? " (protected)" : "")},
                  {"Uni-directional:", YesNo(p.uniDirectional != 0)},
                  {"Strict integrity:", YesNo(p.strictIntegrity != 0)}},
                 out);
    for (const auto& warning : table.warnings) out << "  Warning: " << warning.Text() << "\n";

    out << "\n  Fields\n";
    std::vector<Row> fields = {{"#", "Name", "Type", "Size", "Required", "Minimum", "Maximum", "Default", "Index"}};
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const DescribedField& f = table.fields[i];
        fields.push_back({std::to_string(i + 1), f.name, f.type, std::to_string(f.size), f.required ? "Yes" : "",
                          ValueText(f.minimum), ValueText(f.maximum), ValueText(f.defaultValue), f.indexed ? "*" : ""});
    }
    WriteColumns(fields, out);

    out << "\n  Indexes\n";
    if (table.indexes.empty()) {
        out << "  (none)\n";
        return;
    }
    std::vector<Row> indexes = {{"Name", "Fields", "Options"}};
    for (const DescribedIndex& index : table.indexes) {
        const auto& def = index.definition;
        std::string options;
        auto add = [&options](bool set, const char* word) {
            if (set) options += options.empty() ? word : std::string(", ") + word;
        };
        add(def.options & engine::kIndexPrimary, "primary");
        add(def.options & engine::kIndexUnique, "unique");
        add(def.options & engine::kIndexDescending, "descending");
        add(def.options & engine::kIndexCaseInsensitive, "case-insensitive");
        add(!def.maintained, "not maintained");
        if (!def.filter.empty()) options += (options.empty() ? "for " : ", for ") + def.filter;
        const std::string keys = def.expression.empty() ? def.fields : def.expression;
        indexes.push_back({def.name.empty() ? "(primary)" : def.name, keys, options});
    }
    WriteColumns(indexes, out);
}

}  // namespace

void WriteText(const std::vector<DescribedTable>& tables, std::ostream& out) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i) out << "\n";
        WriteTable(tables[i], out);
    }
}

}  // namespace cli
