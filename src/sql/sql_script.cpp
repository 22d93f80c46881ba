#include "sql/sql_script.h"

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
    for (const SourceTable& source : tables) {
        out << "\n";
        if (source.table)
            WriteTable(source.file, *source.table, dialect, scriptNames, out);
        else
            out << Comment(source.file + " is left out: " + source.error) << "\n";
    }
    out << "\nCOMMIT;\n";
}

}  // namespace sql
