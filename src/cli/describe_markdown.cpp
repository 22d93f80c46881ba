#include "cli/describe_markdown.h"

#include <filesystem>
#include <string>

#include "cli/markdown_text.h"
#include "engine/check_value_text.h"

namespace cli {

namespace {

using engine::CheckValueText;
using Row = std::vector<std::string>;

enum class Align { Left, Right, Center };

// Every block of the document (table, heading, paragraph) begins with the blank line that parts it from the one
// before. Cells are written as they are: texts from the table pass through MarkdownText first.
void WriteTable(const Row& headings, const std::vector<Align>& alignment, const std::vector<Row>& rows,
                std::ostream& out) {
    const auto writeRow = [&out](const Row& cells) {
        for (const std::string& cell : cells) out << "| " << cell << " ";
        out << "|\n";
    };
    out << "\n";
    writeRow(headings);
    for (const Align align : alignment)
        out << (align == Align::Right ? "| ---: " : align == Align::Center ? "| :---: " : "| --- ");
    out << "|\n";
    for (const Row& row : rows) writeRow(row);
}

// As the printed information block says them.
std::string CountText(std::size_t n) {
    return n > 0 ? std::to_string(n) : "None";
}

std::string YesNo(bool flag) {
    return flag ? "Yes" : "No";
}

std::string Mark(bool flag) {
    return flag ? MarkdownText("*") : "";
}

void WriteInformation(const std::string& file, const engine::DescribedTable& table, std::ostream& out) {
    const engine::TableFacts& f = table.facts;
    const std::string driver = f.languageDriver ? MarkdownText(f.languageDriver->name) : "Unknown";
    // The printed block's left column, then its right one.
    WriteTable({"Information", "Value"}, {Align::Left, Align::Left},
               {{"Name of table", MarkdownText(std::filesystem::path(file).filename().string())},
                {"Type of table", MarkdownText(f.type)},
                {"Language Driver", driver},
                {"Used Fields", std::to_string(table.fields.size())},
                {"Used Indexes", CountText(table.indexes.size())},
                {"Used Passwords", CountText(f.passwordCount)},
                {"Phy. Recordsize", std::to_string(f.physicalRecordSize) + " Bytes"},
                {"Log. Recordsize", std::to_string(f.logicalRecordSize) + " Bytes"},
                {"File Blocksize", std::to_string(f.blockSizeKB) + " KBytes"},
                {"Primary Keysize", std::to_string(f.primaryKeySize) + " Bytes"},
                {"Uni-directional", YesNo(f.uniDirectional)},
                {"Strict integrity", YesNo(f.strictIntegrity)}},
               out);
    // The printed block does not name the encoding; a reader of the text must know when it was not the table's own.
    if (f.encodingChosen) out << "\nText read in the chosen encoding " << MarkdownText(f.textEncoding) << ".\n";
    for (const auto& warning : table.warnings) out << "\n**Warning:** " << MarkdownText(warning.Text()) << "\n";
}

void WriteFields(const engine::DescribedTable& table, std::ostream& out) {
    out << "\n### Fields\n";
    std::vector<Row> rows;
    for (const engine::DescribedField& field : table.fields) {
        rows.push_back({std::to_string(field.number), MarkdownText(field.name), MarkdownText(field.typeName),
                        std::to_string(field.size), MarkdownText(CheckValueText(field.minimum)),
                        MarkdownText(CheckValueText(field.maximum)), MarkdownText(CheckValueText(field.defaultValue)),
                        Mark(field.indexed)});
    }
    WriteTable(
        {"No.", "Name", "Type", "Size", "Min.Val", "Max.Val", "Default", "Index"},
        {Align::Right, Align::Left, Align::Left, Align::Right, Align::Left, Align::Left, Align::Left, Align::Center},
        rows, out);
}

// The indexes as the printed report lists them: every tag of a dBASE or FoxPro table; of other tables the
// secondary indexes, the primary one showing in the field list's index marks.
void WriteIndexes(const engine::DescribedTable& table, std::ostream& out) {
    out << "\n### Indexes\n";
    const bool dbase = table.facts.type == "DBASE" || table.facts.type == "FOXPRO";
    const auto& indexes = table.indexes;
    const std::size_t first = !dbase && !indexes.empty() && indexes.front().primary ? 1 : 0;
    if (indexes.size() <= first) {
        out << "\nNone\n";
        return;
    }
    std::vector<Row> rows;
    for (std::size_t i = first; i < indexes.size(); ++i) {
        const engine::DescribedIndex& index = indexes[i];
        std::string keys = index.expression.empty() ? index.JoinedFields() : index.expression;
        if (!index.filter.empty()) keys += " FOR " + index.filter;
        rows.push_back({MarkdownText(index.name), MarkdownText(keys), Mark(dbase ? index.unique : index.maintained),
                        Mark(dbase ? index.descending : !index.caseInsensitive)});
    }
    const std::vector<Align> alignment{Align::Left, Align::Left, Align::Center, Align::Center};
    if (dbase)
        WriteTable({"Indexes", "Used Field(s) or Expression", "Unique", "Desc."}, alignment, rows, out);
    else
        WriteTable({"Sec. Indexes", "Used Field(s)", "Maintained", "Cased"}, alignment, rows, out);
}

std::string NameList(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + MarkdownText(name);
    return joined;
}

// "TABLE (FIELD, FIELD)"; the table alone when its fields are not known.
std::string TableAndFields(const std::string& table, const std::vector<std::string>& fields) {
    return MarkdownText(table) + (fields.empty() ? "" : " (" + NameList(fields) + ")");
}

// The ties to other tables, only for a table that has some: the printed report has no place for them.
void WriteRelations(const engine::TableRelations& relations, std::ostream& out) {
    if (relations.references.empty() && relations.dependents.empty() && relations.lookups.empty()) return;
    out << "\n### Relations\n\n";
    for (const engine::Reference& reference : relations.references)
        out << "- Reference \"" << MarkdownText(reference.name) << "\": " << NameList(reference.fields) << " → "
            << TableAndFields(reference.table, reference.parentFields) << ", on update "
            << (reference.cascade ? "cascade" : "restrict") << "\n";
    for (const engine::Dependent& dependent : relations.dependents)
        out << "- Dependent \"" << MarkdownText(dependent.name)
            << "\": " << TableAndFields(dependent.table, dependent.fields) << "\n";
    for (const engine::Lookup& lookup : relations.lookups)
        out << "- Lookup: " << MarkdownText(lookup.field) << " ← " << TableAndFields(lookup.table, lookup.fields)
            << "\n";
}

void WriteSection(const DescribeEntry& entry, std::ostream& out) {
    out << "\n## " << MarkdownText(entry.file) << "\n";
    if (!entry.table) {
        out << "\n**Error:** " << MarkdownText(entry.error) << "\n";
        return;
    }
    WriteInformation(entry.file, *entry.table, out);
    WriteFields(*entry.table, out);
    WriteIndexes(*entry.table, out);
    WriteRelations(entry.table->relations, out);
}

}  // namespace

void WriteMarkdown(const std::vector<DescribeEntry>& tables, std::ostream& out) {
    out << "# Table structures\n";
    for (const DescribeEntry& entry : tables) WriteSection(entry, out);
}

}  // namespace cli
