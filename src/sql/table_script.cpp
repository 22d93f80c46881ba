#include "sql/table_script.h"

#include <algorithm>
#include <filesystem>

#include "sql/column_definition.h"
#include "sql/index_key.h"
#include "sql/sql_text.h"

namespace sql {

namespace {

std::string TableNameWanted(const std::string& file) {
    const std::string stem = std::filesystem::path(file).stem().string();
    return stem.empty() ? "table" : stem;
}

std::vector<Column> ColumnsOf(const engine::DescribedTable& table, std::vector<std::string>& notCarried) {
    std::vector<Column> columns;
    UniqueNames names;
    for (const engine::DescribedField& field : table.fields) {
        const std::string wanted = field.name.empty() ? "field" + std::to_string(field.number) : field.name;
        Column column{&field, names.Take(wanted)};
        if (column.name != field.name)
            notCarried.push_back("the name of field " + std::to_string(field.number) + " ('" + field.name +
                                 "'), which is the column " + column.name + " here");
        columns.push_back(std::move(column));
    }
    return columns;
}

const engine::DescribedIndex* PrimaryIndex(const engine::DescribedTable& table) {
    const auto primary =
        std::find_if(table.indexes.begin(), table.indexes.end(), [](const auto& index) { return index.primary; });
    return primary == table.indexes.end() ? nullptr : &*primary;
}

// The primary key's columns; none when it names a field the table lacks.
std::vector<const Column*> PrimaryKeyColumns(const engine::DescribedIndex* primary, const std::vector<Column>& columns,
                                             std::vector<std::string>& notCarried) {
    std::vector<const Column*> key;
    if (!primary) return key;
    for (const std::string& name : primary->fields) {
        const Column* column = FindColumn(columns, name);
        if (!column) {
            notCarried.push_back("the primary key, whose field '" + name + "' is not a field of the table");
            return {};
        }
        key.push_back(column);
    }
    return key;
}

std::string IndexName(const std::string& tableName, const engine::DescribedIndex& index, std::size_t position) {
    return tableName + "_" + (index.name.empty() ? "index" + std::to_string(position + 1) : index.name);
}

std::vector<std::string> TableNotes(const engine::DescribedTable& table) {
    std::vector<std::string> notes;
    if (table.facts.passwordCount > 0) notes.push_back("its password protection");
    if (!table.facts.databaseContainer.empty())
        notes.push_back("what its database container " + table.facts.databaseContainer + " says about it");
    return notes;
}

// The column definitions and the primary key, as CREATE TABLE lists them.
std::vector<std::string> TableElements(const engine::DescribedTable& table, const std::vector<Column>& columns,
                                       const std::vector<const Column*>& primaryKey, Dialect dialect,
                                       std::vector<std::string>& notCarried) {
    // Only Visual FoxPro marks the fields that may be empty; in the other formats any field may be.
    const bool marksNullable = table.facts.formatVersion == "Visual FoxPro";
    std::vector<std::string> elements;
    for (const Column& column : columns) {
        const bool inKey = std::find(primaryKey.begin(), primaryKey.end(), &column) != primaryKey.end();
        const ColumnRole role{inKey, inKey && primaryKey.size() == 1, marksNullable && !column.field->flags.nullable};
        elements.push_back(ColumnDefinition(column, role, dialect, notCarried));
    }
    if (!primaryKey.empty()) {
        std::string key;
        for (const Column* column : primaryKey) key += (key.empty() ? "" : ", ") + QuoteIdentifier(column->name);
        elements.push_back("PRIMARY KEY (" + key + ")");
    }
    return elements;
}

std::vector<std::string> IndexStatements(const engine::DescribedTable& table, const std::string& tableName,
                                         const std::vector<Column>& columns, Dialect dialect, UniqueNames& scriptNames,
                                         std::vector<std::string>& notCarried) {
    std::vector<std::string> statements;
    for (std::size_t i = 0; i < table.indexes.size(); ++i) {
        const engine::DescribedIndex& index = table.indexes[i];
        if (index.primary) continue;
        const IndexKey key = KeyOf(index, columns, dialect);
        if (!key.problem.empty()) {
            notCarried.push_back("the index " + (index.name.empty() ? std::to_string(i + 1) : index.name) + ": " +
                                 key.problem);
            continue;
        }
        statements.push_back(std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX " +
                             QuoteIdentifier(scriptNames.Take(IndexName(tableName, index, i))) + " ON " +
                             QuoteIdentifier(tableName) + " (" + key.sql + ");");
    }
    return statements;
}

void WriteHeader(const TablePlan& plan, std::ostream& out) {
    out << Comment("Table " + plan.name + " from " + plan.file + " (" + plan.table->facts.formatVersion + ")") << "\n";
    for (const std::string& note : plan.notCarried) out << Comment("Not carried: " + note + ".") << "\n";
    for (const engine::Warning& warning : plan.table->warnings) out << Comment("Warning: " + warning.Text()) << "\n";
}

}  // namespace

TablePlan PlanTable(const std::string& file, const engine::DescribedTable& table, Dialect dialect,
                    UniqueNames& scriptNames) {
    TablePlan plan;
    plan.file = file;
    plan.table = &table;
    plan.notCarried = TableNotes(table);
    const std::string wantedName = TableNameWanted(file);
    plan.name = scriptNames.Take(wantedName);
    if (plan.name != wantedName)
        plan.notCarried.push_back("the name " + wantedName +
                                  ", which another table of this script has or which is too long");
    plan.columns = ColumnsOf(table, plan.notCarried);
    plan.primaryKey = PrimaryKeyColumns(PrimaryIndex(table), plan.columns, plan.notCarried);
    plan.elements = TableElements(table, plan.columns, plan.primaryKey, dialect, plan.notCarried);
    plan.indexes = IndexStatements(table, plan.name, plan.columns, dialect, scriptNames, plan.notCarried);
    // SQLite knows no table without columns.
    if (!plan.CreatesTable(dialect)) plan.notCarried.push_back("the table itself, which has no fields");
    return plan;
}

void WriteTable(const TablePlan& plan, Dialect dialect, std::ostream& out) {
    WriteHeader(plan, out);
    if (!plan.CreatesTable(dialect)) return;
    out << "CREATE TABLE " << QuoteIdentifier(plan.name) << " (";
    for (std::size_t i = 0; i < plan.elements.size(); ++i) out << (i ? ",\n  " : "\n  ") << plan.elements[i];
    out << (plan.elements.empty() ? ");\n" : "\n);\n");
    for (const std::string& statement : plan.indexes) out << statement << "\n";
}

}  // namespace sql
