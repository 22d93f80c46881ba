#include "engine/paradox/index_files.h"

namespace engine::paradox {

namespace {

constexpr std::uint16_t kDescendingField = 0x8000;
constexpr std::uint8_t kFlagCaseInsensitive = 0x01;
constexpr std::uint8_t kFlagDescending = 0x10;
constexpr std::uint8_t kFlagUnique = 0x20;
// After its own fields, an index of an unkeyed table keeps the record number, block number and record offset.
constexpr std::size_t kUnkeyedTrailingFields = 3;

bool SameField(FieldSpec a, FieldSpec b) {
    return a.type == b.type && a.size == b.size;
}

std::size_t TableKeyFields(const Header& table) {
    return table.fileType == kKeyedTable ? table.keyFieldCount : 0;
}

}  // namespace

std::optional<ReadError> CheckPrimaryIndex(const Header& index, const Header& table) {
    if (index.fileType != kPrimaryIndex) return ReadError::Foreign("is not a primary index");
    const std::size_t keys = TableKeyFields(table);
    if (index.fields.size() != keys)
        return ReadError::Foreign("has " + std::to_string(index.fields.size()) + " key fields, the table " +
                                  std::to_string(keys) + "; it belongs to another table");
    for (std::size_t i = 0; i < keys; ++i)
        if (!SameField(index.fields[i], table.fields[i]))
            return ReadError::Foreign("key field " + std::to_string(i + 1) +
                                      " differs from the table's; it belongs to another table");
    return std::nullopt;
}

Parsed<SecondaryIndex> ReadSecondaryIndex(const Header& index, const Header& table) {
    if (!IsSecondaryIndex(index.fileType)) return ReadError::Foreign("is not a secondary index");
    const std::size_t keys = TableKeyFields(table);
    const std::size_t trailing = table.fileType == kKeyedTable ? keys + 1 : kUnkeyedTrailingFields;
    if (index.fields.size() <= trailing)
        return ReadError::Foreign("has " + std::to_string(index.fields.size()) +
                                  " fields, too few for an index of this table");
    const std::size_t own = index.fields.size() - trailing;

    SecondaryIndex result;
    result.composite = index.fileType == kCompositeIndex || index.fileType == kCompositeIndexMaintained;
    result.maintained = index.fileType == kSecondaryIndexMaintained || index.fileType == kCompositeIndexMaintained;
    result.caseInsensitive = (index.indexFlags & kFlagCaseInsensitive) != 0;
    result.descending = (index.indexFlags & kFlagDescending) != 0;
    result.unique = (index.indexFlags & kFlagUnique) != 0;
    result.name = index.indexName;

    if (index.fieldNumbers.empty()) {
        // Files before version 4.0 only name the first index field, and only know single-field indexes.
        if (own != 1)
            return ReadError::Malformed("has " + std::to_string(own) + " index fields but names only the first");
        result.fieldNumbers.push_back(index.firstIndexField);
    } else {
        for (std::size_t i = 0; i < own; ++i) {
            const std::uint16_t number = index.fieldNumbers[i];
            if (number & kDescendingField) result.descending = true;
            result.fieldNumbers.push_back(static_cast<std::uint16_t>(number & ~kDescendingField));
        }
    }

    for (std::size_t i = 0; i < own; ++i) {
        const std::uint16_t number = result.fieldNumbers[i];
        if (number < 1 || number > table.fields.size())
            return ReadError::Malformed("index field " + std::to_string(i + 1) + " names field " +
                                        std::to_string(number) + ", but the table has " +
                                        std::to_string(table.fields.size()));
        if (!SameField(index.fields[i], table.fields[number - 1u]))
            return ReadError::Foreign("index field " + std::to_string(i + 1) + " differs from table field " +
                                      std::to_string(number) + "; it belongs to another table");
    }
    for (std::size_t i = 0; i < keys; ++i)
        if (!SameField(index.fields[own + i], table.fields[i]))
            return ReadError::Foreign("does not carry the table's key fields; it belongs to another table");
    return result;
}

}  // namespace engine::paradox
