#pragma once

// How a table is tied to the other tables of its folder: the referential-integrity rules it is the child of,
// the tables that are its dependents, and the table lookups of its fields. Table names are file names in the
// table's folder; field names are UTF-8.

#include <string>
#include <vector>

namespace engine {

// A referential-integrity rule of a child table: its fields must hold a key of the parent table.
struct Reference {
    std::string name;
    std::vector<std::string> fields;  // the child's, in the order of the parent's key fields
    std::string table;                // the parent table
    std::vector<std::string> parentFields;
    bool cascade = false;  // a changed parent key reaches the children; otherwise the change is refused

    bool operator==(const Reference&) const = default;
};

// A rule seen from its parent: the child table it binds.
struct Dependent {
    std::string name;
    std::string table;                // the child table
    std::vector<std::string> fields;  // the child's fields; empty when the child table cannot be read

    bool operator==(const Dependent&) const = default;
};

// A field whose values are taken from the first field of another table.
struct Lookup {
    std::string field;
    std::string table;
    // The lookup table's fields that fill this table: its first field, and with allCorrespondingFields every
    // other field whose name this table also has. Empty when the lookup table cannot be read.
    std::vector<std::string> fields;
    bool allCorrespondingFields = false;
    bool help = false;  // the lookup table is offered to choose from

    bool operator==(const Lookup&) const = default;
};

struct TableRelations {
    std::vector<Reference> references;
    std::vector<Dependent> dependents;
    std::vector<Lookup> lookups;

    bool operator==(const TableRelations&) const = default;
};

}  // namespace engine
