#include "engine/dbase/field_properties.h"

#include <map>
#include <utility>

#include "engine/byte_reader.h"
#include "engine/dbase/field_values.h"

namespace engine::dbase {

namespace {

constexpr std::size_t kStructureHeaderSize = 16;
constexpr std::size_t kStandardEntrySize = 15;

enum StandardProperty : std::uint8_t {
    kRequired = 1,
    kMinimum = 2,
    kMaximum = 3,
    kDefault = 4,
};

struct StandardEntry {
    std::uint16_t generation = 0;
    std::uint16_t fieldNumber = 0;
    std::uint8_t property = 0;
    std::uint16_t dataOffset = 0;
    std::uint16_t dataSize = 0;
};

const char* PropertyName(std::uint8_t property) {
    switch (property) {
        case kMinimum:
            return "minimum";
        case kMaximum:
            return "maximum";
        default:
            return "default";
    }
}

// Stores one property in the field's check; false with a warning when its value cannot be used.
void Apply(const StandardEntry& entry, std::span<const std::uint8_t> area, const DbfField& field, const TextCodec& text,
           ValidityCheck& check, std::vector<std::string>& warnings) {
    if (entry.property == kRequired) {
        check.required = true;
        return;
    }
    const std::string fieldName = text.ToUtf8(field.rawName);
    if (std::size_t{entry.dataOffset} + entry.dataSize > area.size()) {
        warnings.push_back(std::string("field ") + fieldName + ": its " + PropertyName(entry.property) +
                           " value lies outside the field properties");
        return;
    }
    const auto value = DecodeFieldValue(field.type, area.subspan(entry.dataOffset, entry.dataSize), text);
    if (!value) {
        warnings.push_back(std::string("field ") + fieldName + ": its " + PropertyName(entry.property) +
                           " value is not a valid value of its type");
        return;
    }
    switch (entry.property) {
        case kMinimum:
            check.hasMinimum = true;
            check.minimum = *value;
            break;
        case kMaximum:
            check.hasMaximum = true;
            check.maximum = *value;
            break;
        default:
            check.hasDefault = true;
            check.defaultValue = *value;
            break;
    }
}

}  // namespace

Parsed<FieldProperties> ReadFieldProperties(std::span<const std::uint8_t> area, const std::vector<DbfField>& fields,
                                            const TextCodec& text) {
    if (area.size() < kStructureHeaderSize)
        return ReadError::Truncated("the field properties are " + std::to_string(area.size()) +
                                    " bytes long, shorter than their header");
    ByteReader in(area);
    const std::size_t count = in.U16LE();
    const std::size_t start = in.U16LE();
    if (start + count * kStandardEntrySize > area.size())
        return ReadError::Truncated(std::to_string(count) + " standard properties run past the end of the header");

    // Several generations of one property may be stored; the highest is current (the later one on a tie).
    std::map<std::pair<std::uint16_t, std::uint8_t>, StandardEntry> current;
    for (std::size_t i = 0; i < count; ++i) {
        in.Seek(start + i * kStandardEntrySize);
        StandardEntry entry;
        entry.generation = in.U16LE();
        entry.fieldNumber = in.U16LE();
        entry.property = in.U8();
        in.Skip(6);  // field type, constraint flag, reserved
        entry.dataOffset = in.U16LE();
        entry.dataSize = in.U16LE();
        if (entry.property < kRequired || entry.property > kDefault) continue;  // table constraints and others
        auto [slot, inserted] = current.try_emplace({entry.fieldNumber, entry.property}, entry);
        if (!inserted && entry.generation >= slot->second.generation) slot->second = entry;
    }

    FieldProperties result;
    std::map<std::uint16_t, ValidityCheck> checks;
    for (const auto& [key, entry] : current) {
        if (entry.fieldNumber == 0 || entry.fieldNumber > fields.size()) {
            result.warnings.push_back("a field property names field " + std::to_string(entry.fieldNumber) +
                                      ", which the table does not have");
            continue;
        }
        ValidityCheck& check = checks[entry.fieldNumber];
        check.fieldNumber = entry.fieldNumber;
        Apply(entry, area, fields[entry.fieldNumber - 1], text, check, result.warnings);
    }
    for (auto& [number, check] : checks) {
        if (check.required || check.hasMinimum || check.hasMaximum || check.hasDefault)
            result.checks.push_back(std::move(check));
    }
    return result;
}

}  // namespace engine::dbase
