#include "sql/sql_script.h"

#include "sql/foreign_keys.h"
#include "sql/sql_text.h"
#include "sql/table_script.h"

namespace sql {

void WriteScript(const std::vector<SourceTable>& tables, Dialect dialect, std::ostream& out) {
    out << Comment(std::string("Tables as Quarvel describes them, for ") +
                   (dialect == Dialect::PostgreSql ? "PostgreSQL" : "SQLite"))
        << "\n";
    // The script is UTF-8 and its literals double their quotes, whatever the client was set up to expect.
    if (dialect == Dialect::PostgreSql) out << "SET client_encoding = 'UTF8';\nSET standard_conforming_strings = on;\n";
    out << "BEGIN;\n";
    UniqueNames scriptNames;
    std::vector<TablePlan> plans;
    for (const SourceTable& source : tables)
        if (source.table) plans.push_back(PlanTable(source.file, *source.table, dialect, scriptNames));
    // SQLite cannot add a constraint to a table; it takes foreign keys to tables created later, PostgreSQL does not.
    std::vector<ForeignKey> keys;
    for (TablePlan& plan : plans) {
        std::vector<ForeignKey> planKeys = ForeignKeysOf(plan, plans, dialect);
        for (ForeignKey& key : planKeys)
            if (dialect == Dialect::Sqlite)
                plan.elements.push_back(std::move(key.clause));
            else
                keys.push_back(std::move(key));
    }
    auto plan = plans.begin();
    for (const SourceTable& source : tables) {
        out << "\n";
        if (source.table)
            WriteTable(*plan++, dialect, out);
        else
            out << Comment(source.file + " is left out: " + source.error) << "\n";
    }
    if (!keys.empty()) out << "\n";
    for (const ForeignKey& key : keys)
        out << "ALTER TABLE " << QuoteIdentifier(key.table) << " ADD " << key.clause << ";\n";
    out << "\nCOMMIT;\n";
}

}  // namespace sql
