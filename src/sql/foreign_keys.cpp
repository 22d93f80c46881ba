#include "sql/foreign_keys.h"

#include <algorithm>
#include <filesystem>

#include "engine/ascii_case.h"
#include "sql/sql_text.h"

namespace sql {

namespace {

namespace fs = std::filesystem;

// The plan of the table a rule names by its file name in the child's folder; the names of DOS files ignore case.
const TablePlan* FindTable(const std::string& fileName, const TablePlan& child, const std::vector<TablePlan>& plans) {
    const fs::path folder = fs::path(child.file).parent_path().lexically_normal();
    for (const TablePlan& plan : plans) {
        const fs::path file(plan.file);
        if (file.parent_path().lexically_normal() == folder && engine::EqualNoCase(file.filename().string(), fileName))
            return &plan;
    }
    return nullptr;
}

// The columns of the named fields; empty when one is missing.
std::vector<const Column*> ColumnsNamed(const std::vector<Column>& columns, const std::vector<std::string>& fields) {
    std::vector<const Column*> found;
    for (const std::string& field : fields) {
        const Column* column = FindColumn(columns, field);
        if (!column) return {};
        found.push_back(column);
    }
    return found;
}

bool IsPrimaryKey(std::vector<const Column*> columns, std::vector<const Column*> primaryKey) {
    std::sort(columns.begin(), columns.end());
    std::sort(primaryKey.begin(), primaryKey.end());
    return !columns.empty() && columns == primaryKey;
}

std::string ColumnList(const std::vector<const Column*>& columns) {
    std::string list;
    for (const Column* column : columns) list += (list.empty() ? "" : ", ") + QuoteIdentifier(column->name);
    return "(" + list + ")";
}

std::string JoinedFields(const std::vector<std::string>& fields) {
    std::string joined;
    for (const std::string& field : fields) joined += (joined.empty() ? "" : ", ") + field;
    return joined;
}

// One tie of the child to another table, found or not.
struct Tie {
    std::string what;  // "the rule 'X' (A, B) to A.db", for the note when it is not carried
    std::string wantedName;
    std::vector<std::string> fields;  // the child's
    std::string table;
    std::vector<std::string> parentFields;
    std::string onUpdate;  // "" for the database's own rule
};

class ForeignKeyWriter {
  public:
    ForeignKeyWriter(TablePlan& table, const std::vector<TablePlan>& script, Dialect target)
        : child(table), plans(script), dialect(target) {}

    void Add(const Tie& tie) {
        const TablePlan* parent = FindTable(tie.table, child, plans);
        if (!parent) return NotCarried(tie, "which is not part of this script");
        if (!parent->CreatesTable(dialect)) return NotCarried(tie, "which has no table here");
        const std::vector<const Column*> fields = ColumnsNamed(child.columns, tie.fields);
        if (fields.empty()) return NotCarried(tie, "whose fields are not all fields of this table");
        const std::vector<const Column*> parentFields = ColumnsNamed(parent->columns, tie.parentFields);
        if (parentFields.size() != fields.size() || !IsPrimaryKey(parentFields, parent->primaryKey))
            return NotCarried(tie, "whose table has no primary key on " + JoinedFields(tie.parentFields) + " alone");
        keys.push_back({child.name, "CONSTRAINT " + QuoteIdentifier(names.Take(tie.wantedName)) + " FOREIGN KEY " +
                                        ColumnList(fields) + " REFERENCES " + QuoteIdentifier(parent->name) + " " +
                                        ColumnList(parentFields) + tie.onUpdate});
    }

    std::vector<ForeignKey> keys;

  private:
    void NotCarried(const Tie& tie, const std::string& why) { child.notCarried.push_back(tie.what + ", " + why); }

    TablePlan& child;
    const std::vector<TablePlan>& plans;
    Dialect dialect;
    UniqueNames names;  // of the child's constraints
};

Tie ReferenceTie(const engine::Reference& reference) {
    return {"the rule '" + reference.name + "' (" + JoinedFields(reference.fields) + ") to " + reference.table,
            reference.name.empty() ? "reference" : reference.name,
            reference.fields,
            reference.table,
            reference.parentFields,
            reference.cascade ? " ON UPDATE CASCADE" : " ON UPDATE RESTRICT"};
}

// A lookup fills its field from the lookup table's first field and, with all corresponding fields, the fields of
// the same name from the others.
Tie LookupTie(const engine::Lookup& lookup) {
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lookup.fields.size(); ++i) fields.push_back(i == 0 ? lookup.field : lookup.fields[i]);
    return {"the lookup of " + lookup.field + " in " + lookup.table,
            "lookup " + lookup.field,
            fields,
            lookup.table,
            lookup.fields,
            ""};
}

}  // namespace

std::vector<ForeignKey> ForeignKeysOf(TablePlan& child, const std::vector<TablePlan>& plans, Dialect dialect) {
    ForeignKeyWriter writer(child, plans, dialect);
    for (const engine::Reference& reference : child.table->relations.references) writer.Add(ReferenceTie(reference));
    for (const engine::Lookup& lookup : child.table->relations.lookups) writer.Add(LookupTie(lookup));
    return writer.keys;
}

}  // namespace sql
