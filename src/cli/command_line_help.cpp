#include "cli/command_line_help.h"

#include "quarvel_version.h"

namespace cli {

namespace {

// Printing and describing end the same way; both helps say so in the same words.
std::string ExitStatusText(const std::string& done) {
    return "Exit status:\n"
           "  0  every table was " +
           done +
           "\n"
           "  1  a table could not be " +
           done +
           ", or the output could not be written\n"
           "  2  the command line is wrong, or the password file cannot be read; nothing was " +
           done + "\n";
}

}  // namespace

std::string PrintHelpText() {
    return "Usage: quarvel-print [OPTION]... TABLE...\n"
           "       quarvel-print --describe[=FORM] TABLE...\n"
           "Print the structure report of each Paradox (.db) or dBASE (.dbf) TABLE: its information, field list\n"
           "and indexes. A folder given as TABLE stands for its tables (.db and .dbf in any case), in the order\n"
           "of their names; a folder without tables is named on standard error and fails the run.\n"
           "Each table is one job: by default one PDF file per table, named after the table with \".pdf\" added\n"
           "(CUSTOMER.DB gives CUSTOMER.DB.pdf), in the current folder; the tables of several folders, or of\n"
           "sub-folders, keep that structure below it. A table whose report would replace that of another table\n"
           "of the same name in this run fails instead.\n"
           "\n"
           "  -o, --output DIR        write the PDF files into DIR (made when missing)\n"
           "  -P, --printer NAME      print on the system printer NAME instead of writing PDF files\n"
           "      --list-printers     list the system's printers, the default one marked, and exit\n"
           "      --settings FILE     read the report options from FILE instead of the usual settings file\n"
           "                          ($QUARVEL_SETTINGS, else ~/.config/quarvel/QUARVL13.INI)\n"
           "      --password-file FILE  passwords of protected tables, one per line; without it a protected\n"
           "                          table's password is asked for on the terminal\n"
           "      --encoding NAME     read the tables' text in NAME (an iconv name such as BIG5, or a code-page\n"
           "                          number) instead of their own code page; overrides the settings file's\n"
           "      --stop-on-error     stop at the first table that fails (by default the others are still printed)\n"
           "  -r, --recursive         a folder stands for the tables of its sub-folders too\n"
           "  -h, --help              show this help and exit\n"
           "      --version           show the version and exit\n"
           "      --describe[=FORM]   write each table's structure to standard output instead of printing;\n"
           "                          'quarvel-print --describe --help' explains that form\n"
           "\n"
           "The report options (page number, date, grid, zebra shading, information block, index section,\n"
           "column order, font, orientation) are those of the desktop program's settings file.\n"
           "A table that fails is named on standard error with the reason, and the other tables are still\n"
           "printed; on a terminal a progress line is shown for each table.\n"
           "\n" +
           ExitStatusText("printed");
}

std::string DescribeHelpText() {
    return "Usage: quarvel-print --describe[=FORM] [--verify] [--password-file FILE] [--encoding NAME] [-r] TABLE...\n"
           "\n"
           "Writes the structure of each Paradox (.db) or dBASE (.dbf) table to standard output:\n"
           "table information, fields with their validity checks, indexes, and the ties of a Paradox table\n"
           "to the other tables of its folder (referential integrity, dependents, table lookups). A folder\n"
           "given as TABLE stands for its tables (.db and .dbf in any case), in the order of their names.\n"
           "\n"
           "  --describe, --describe=json  one JSON array with an object per table (the default form)\n"
           "  --describe=text              the same facts laid out for reading\n"
           "  --describe=markdown          one Markdown document with a section per table, as the printed\n"
           "                               report shows it\n"
           "  --describe=sql-postgresql    one SQL script that creates every table in PostgreSQL: columns,\n"
           "                               NOT NULL, DEFAULT and CHECK from the validity checks, the primary\n"
           "                               key, the indexes and the foreign keys of Paradox rules and lookups;\n"
           "                               what it cannot carry is named in comments\n"
           "  --describe=sql-sqlite        the same for SQLite\n"
           "  --verify                     also read the records and warn of what disagrees with the\n"
           "                               header (record count, file length, memo or blob file, field names)\n"
           "  --password-file FILE         passwords of protected tables, one per line\n"
           "  -r, --recursive              a folder stands for the tables of its sub-folders too\n"
           "  --encoding NAME              read the tables' text in NAME (an iconv name such as BIG5, or a\n"
           "                               code-page number) instead of their own code page\n"
           "  -h, --help                   show this help\n"
           "  --version                    show the version\n"
           "\n"
           "When a protected table's password is not in the file and a terminal is attached, the password\n"
           "is asked for there (typing is not shown; an empty answer gives up on that table).\n"
           "Passwords are never taken from the command line.\n"
           "\n"
           "A table that cannot be read is reported in its place (JSON: {\"file\", \"error\"}) and named on\n"
           "standard error with the reason; a folder without tables is named there too and fails the run.\n"
           "One run writes one document: give every table in one call, or their folder, rather than\n"
           "splitting them over several runs (as xargs may), which would write several documents.\n"
           "\n" +
           ExitStatusText("described");
}

std::string VersionText() {
    return std::string("quarvel-print ") + kQuarvelVersion + "\n";
}

}  // namespace cli
