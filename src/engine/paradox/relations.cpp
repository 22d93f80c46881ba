/*
 * Turns the raw integrity rules, dependent rules and table lookups of a .VAL into table and field
 * names, reading the header of each other table they name. ResolveRelations runs one Resolver over
 * the rules, then the dependents, then the lookups. The Resolver caches each other table by its
 * stored name, so a table named by several rules is opened once. It appends each problem as a
 * warning filed against the .VAL file's name. Field numbers are 1-based; stored names go through
 * the .VAL's codec, other tables' field names through their own code page.
 */
#include "engine/paradox/relations.h"

#include <map>
#include <optional>

#include "engine/ascii_case.h"
#include "engine/paradox/header.h"
#include "engine/paradox/language_drivers.h"
#include "engine/shown_path.h"

namespace engine::paradox {

namespace {

// Another table of the folder, as far as its relations need it.
struct OtherTable {
    // The shown file name of the path found, used in place of the stored name.
    std::string fileName;  // as found in the folder
    std::vector<std::string> fieldNames;
};

// Holds references to its arguments, so it must not outlive the ResolveRelations call that makes
// it.
class Resolver {
  public:
    Resolver(TableFiles& files, const RelationsSource& source, std::vector<Warning>& warnings)
        : files_(files), source_(source), warnings_(warnings) {}

    // A bad field number on either side drops the whole rule; a parent table that cannot be read
    // keeps it, with the converted stored name as the table and no parent fields.
    std::optional<Reference> ReferenceOf(const IntegrityRule& rule) {
        Reference reference;
        reference.name = Text(rule.name);
        reference.cascade = rule.cascade;
        const std::string what = "referential integrity rule \"" + reference.name + "\"";
        auto fields = Names(rule.fields, source_.fieldNames, what, "the table");
        if (!fields) return std::nullopt;
        reference.fields = std::move(*fields);
        const OtherTable* parent = Find(rule.parentTable, what);
        reference.table = parent ? parent->fileName : Text(rule.parentTable);
        if (parent) {
            auto parentFields = Names(rule.parentFields, parent->fieldNames, what, parent->fileName);
            if (!parentFields) return std::nullopt;
            reference.parentFields = std::move(*parentFields);
        }
        return reference;
    }

    Dependent DependentOf(const DependentRule& rule) {
        Dependent dependent;
        dependent.name = Text(rule.name);
        const std::string what = "dependent rule \"" + dependent.name + "\"";
        const OtherTable* child = Find(rule.childTable, what);
        dependent.table = child ? child->fileName : Text(rule.childTable);
        // Unlike a reference, a dependent is always kept; bad child field numbers only leave its
        // fields empty.
        if (child)
            if (auto fields = Names(rule.childFields, child->fieldNames, what, child->fileName))
                dependent.fields = std::move(*fields);
        return dependent;
    }

    Lookup LookupOf(const TableLookup& tableLookup) {
        Lookup lookup;
        // Indexes without a check: fieldNumber must be the 1-based number of one of the table's
        // fields.
        lookup.field = source_.fieldNames[tableLookup.fieldNumber - 1u];
        lookup.allCorrespondingFields = tableLookup.allCorrespondingFields;
        lookup.help = tableLookup.help;
        const OtherTable* table = Find(tableLookup.table, "the table lookup of field " + lookup.field);
        lookup.table = table ? table->fileName : Text(tableLookup.table);
        // FilledFields takes the front name, so a lookup table with no fields gets no filled
        // fields.
        if (table && !table->fieldNames.empty()) lookup.fields = FilledFields(*table, lookup.allCorrespondingFields);
        return lookup;
    }

  private:
    std::string Text(const std::string& stored) const { return source_.text.ToUtf8(stored); }

    // Every warning is filed under the .VAL file's name.
    void Warn(Warning::Kind kind, const std::string& detail) {
        warnings_.push_back({kind, source_.validityFileName, detail});
    }

    // The names of 1-based field numbers; nothing, and a warning, when one of them is not a field of owner.
    std::optional<std::vector<std::string>> Names(const std::vector<std::uint16_t>& numbers,
                                                  const std::vector<std::string>& names, const std::string& what,
                                                  const std::string& owner) {
        std::vector<std::string> found;
        for (std::uint16_t number : numbers) {
            // A zero or too large number, for example 5 where owner has 3 fields, warns once and
            // discards the names already found.
            if (number == 0 || number > names.size()) {
                Warn(Warning::Kind::Damaged, what + " names field " + std::to_string(number) + ", but " + owner +
                                                 " has " + std::to_string(names.size()) + "; it is left out");
                return std::nullopt;
            }
            found.push_back(names[number - 1u]);
        }
        return found;
    }

    // The table of the folder named storedName, read once; nothing, and a warning, when it is not there or
    // its header cannot be read.
    const OtherTable* Find(const std::string& storedName, const std::string& what) {
        auto known = tables_.find(storedName);
        // A failed read is cached too, so it is never retried, but every later Find of that name
        // warns again.
        if (known == tables_.end()) known = tables_.emplace(storedName, Read(storedName)).first;
        if (known->second) return &*known->second;
        // A name found in the folder whose file or header fails is Damaged; a name not found there
        // is MissingFile.
        Warn(files_.InSameFolder(storedName) ? Warning::Kind::Damaged : Warning::Kind::MissingFile,
             what + " names table " + Text(storedName) + ", which cannot be read: " + known->second.defect().detail);
        return nullptr;
    }

    Parsed<OtherTable> Read(const std::string& storedName) {
        const auto path = files_.InSameFolder(storedName);
        if (!path) return ReadError::Unreadable("it is not in the folder");
        const auto file = files_.Open(*path);
        if (!file) return file.defect();
        const auto header = ReadHeader(**file);
        if (!header) return header.defect();
        // A readable file of another Paradox kind is refused, since its field list is not a
        // table's.
        if (!IsTable(header->fileType)) return ReadError::Foreign("it is not a Paradox table");
        const auto driver = LanguageDriverOf(*header);
        // A missing language driver gives code page 0, and a code page without a codec falls back
        // to the unknown codec instead of failing the read.
        const TextCodec text =
            TextCodec::ForCodePage(driver ? TextCodePage(*driver) : 0).value_or(TextCodec::Unknown());
        OtherTable table;
        table.fileName = ShownFileName(*path);
        for (const std::string& name : header->fieldNames) table.fieldNames.push_back(text.ToUtf8(name));
        return table;
    }

    // The lookup table's first field fills the field; with all corresponding fields, each of its other fields
    // fills the field of the same name.
    std::vector<std::string> FilledFields(const OtherTable& table, bool allCorresponding) const {
        // Needs at least one field. Example: lookup fields Code, Name, City and own fields CODE,
        // city give Code, City, in the lookup table's spelling.
        std::vector<std::string> filled = {table.fieldNames.front()};
        if (!allCorresponding) return filled;
        for (std::size_t i = 1; i < table.fieldNames.size(); ++i)
            for (const std::string& own : source_.fieldNames)
                if (EqualNoCase(own, table.fieldNames[i])) {
                    filled.push_back(table.fieldNames[i]);
                    break;
                }
        return filled;
    }

    TableFiles& files_;
    const RelationsSource& source_;
    std::vector<Warning>& warnings_;
    std::map<std::string, Parsed<OtherTable>> tables_;
};

}  // namespace

// Warnings come in the order references, dependents, lookups; references that fail are left out,
// dependents and lookups never are.
TableRelations ResolveRelations(TableFiles& files, const RelationsSource& source, std::vector<Warning>& warnings) {
    Resolver resolver(files, source, warnings);
    TableRelations relations;
    for (const IntegrityRule& rule : source.block.rules)
        if (auto reference = resolver.ReferenceOf(rule)) relations.references.push_back(std::move(*reference));
    for (const DependentRule& rule : source.block.dependents)
        relations.dependents.push_back(resolver.DependentOf(rule));
    for (const TableLookup& lookup : source.lookups) relations.lookups.push_back(resolver.LookupOf(lookup));
    return relations;
}

}  // namespace engine::paradox
