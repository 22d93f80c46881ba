#include "cli/describe_text.h"

#include <algorithm>
#include <string>

#include "engine/check_value_text.h"

namespace cli {

using engine::CheckValueText;

namespace {

using Row = std::vector<std::string>;

std::string YesNo(bool flag) {
    return flag ? "Yes" : "No";
}

// The blocks of East Asian characters that a terminal shows two columns wide.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Display width of UTF-8 text: one column per character, two for a wide one.
std::size_t Width(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += IsWide(c) ? 2 : 1;
        i += length;
    }
    return width;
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

// The type as the table's format declares it: "N(8,2)", "C(30)", "alpha(20)", "bcd (2 decimals)"; Visual FoxPro
// flags after it.
std::string NativeTypeText(const engine::DescribedField& field, bool keepsFlags) {
    std::string text = field.nativeType.value_or("");
    if (field.width) {
        text += "(" + std::to_string(*field.width);
        if (field.decimals) text += "," + std::to_string(*field.decimals);
        text += ")";
    } else if (field.decimals) {
        text += " (" + std::to_string(*field.decimals) + " decimals)";
    }
    if (!keepsFlags) return text;
    const engine::FieldFlags& flags = field.flags;
    if (flags.nullable) text += ", nullable";
    if (flags.binary) text += ", binary";
    if (flags.autoIncrement)
        text +=
            ", auto-increment (next " + std::to_string(flags.nextValue) + ", step " + std::to_string(flags.step) + ")";
    return text;
}

void WriteIndexes(const std::vector<engine::DescribedIndex>& indexes, std::ostream& out) {
    out << "\n  Indexes\n";
    if (indexes.empty()) {
        out << "  (none)\n";
        return;
    }
    std::vector<Row> rows = {{"Name", "Fields", "Options"}};
    for (const engine::DescribedIndex& index : indexes) {
        std::string options;
        auto add = [&options](bool set, const char* word) {
            if (set) options += options.empty() ? word : std::string(", ") + word;
        };
        add(index.primary, "primary");
        add(index.unique, "unique");
        add(index.descending, "descending");
        add(index.caseInsensitive, "case-insensitive");
        add(!index.maintained, "not maintained");
        if (!index.filter.empty()) options += (options.empty() ? "for " : ", for ") + index.filter;
        const std::string keys = index.expression.empty() ? index.JoinedFields() : index.expression;
        rows.push_back({index.name.empty() ? "(primary)" : index.name, keys, options});
    }
    WriteColumns(rows, out);
}

// Lists joined by ", " for one cell.
std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

// Each kind of relation in a section of its own, only when the table has some.
void WriteRelations(const engine::TableRelations& relations, std::ostream& out) {
    if (!relations.references.empty()) {
        out << "\n  References\n";
        std::vector<Row> rows = {{"Name", "Fields", "Table", "Parent fields", "On update"}};
        for (const engine::Reference& reference : relations.references)
            rows.push_back({reference.name, Joined(reference.fields), reference.table, Joined(reference.parentFields),
                            reference.cascade ? "cascade" : "restrict"});
        WriteColumns(rows, out);
    }
    if (!relations.lookups.empty()) {
        out << "\n  Lookups\n";
        std::vector<Row> rows = {{"Field", "Table", "Fills from", "Options"}};
        for (const engine::Lookup& lookup : relations.lookups) {
            std::string options = lookup.allCorrespondingFields ? "all corresponding fields" : "";
            if (lookup.help) options += options.empty() ? "help" : ", help";
            rows.push_back({lookup.field, lookup.table, Joined(lookup.fields), options});
        }
        WriteColumns(rows, out);
    }
    if (!relations.dependents.empty()) {
        out << "\n  Dependents\n";
        std::vector<Row> rows = {{"Name", "Table", "Fields"}};
        for (const engine::Dependent& dependent : relations.dependents)
            rows.push_back({dependent.name, dependent.table, Joined(dependent.fields)});
        WriteColumns(rows, out);
    }
}

void WriteTable(const DescribeEntry& entry, std::ostream& out) {
    out << "Table: " << entry.file << "\n";
    if (!entry.table) {
        out << "  Error: " << entry.error << "\n";
        return;
    }
    const engine::DescribedTable& table = *entry.table;
    const engine::TableFacts& f = table.facts;
    const std::string driver =
        f.languageDriver ? f.languageDriver->name + " (code page " + std::to_string(f.languageDriver->codePage) + ")"
                         : "Unknown";
    std::vector<Row> information = {
        {"Table type:", f.type},
        {"Format:", f.formatVersion},
        {"Last update:", f.lastUpdate ? CheckValueText(*f.lastUpdate) : "Unknown"},
        {"Language driver:", driver},
        {"Text encoding:", f.textEncoding + (f.encodingChosen ? " (chosen)" : "")},
        {"Records:", std::to_string(f.recordCount)},
        {"Record size:",
         std::to_string(f.physicalRecordSize) + " physical, " + std::to_string(f.logicalRecordSize) + " logical"},
        {"Block size:", std::to_string(f.blockSizeKB) + " KB"},
        {"Primary key size:", std::to_string(f.primaryKeySize)},
        {"Passwords:", std::to_string(f.passwordCount) + (f.passwordCount > 0 ? " (protected)" : "")},
        {"Uni-directional:", YesNo(f.uniDirectional)},
        {"Strict integrity:", YesNo(f.strictIntegrity)}};
    if (!f.databaseContainer.empty()) information.push_back({"Database container:", f.databaseContainer});
    WriteColumns(information, out);
    for (const auto& warning : table.warnings) out << "  Warning: " << warning.Text() << "\n";

    out << "\n  Fields\n";
    std::vector<Row> fields = {
        {"#", "Name", "Type", "Size", "Native type", "Required", "Minimum", "Maximum", "Default", "Index"}};
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const engine::DescribedField& field = table.fields[i];
        fields.push_back({std::to_string(i + 1), field.name, field.typeName, std::to_string(field.size),
                          NativeTypeText(field, f.KeepsFieldFlags()), field.required ? "Yes" : "",
                          CheckValueText(field.minimum), CheckValueText(field.maximum),
                          CheckValueText(field.defaultValue), field.indexed ? "*" : ""});
    }
    WriteColumns(fields, out);

    WriteIndexes(table.indexes, out);
    WriteRelations(table.relations, out);
}

}  // namespace

void WriteText(const std::vector<DescribeEntry>& tables, std::ostream& out) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i) out << "\n";
        WriteTable(tables[i], out);
    }
}

}  // namespace cli
