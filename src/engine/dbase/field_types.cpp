#include "engine/dbase/field_types.h"

namespace engine::dbase {

namespace {

struct Mapping {
    std::uint16_t engineType = kFldUnknown;
    std::uint16_t subType = kSubNone;
};

Mapping DbaseMapping(char type) {
    switch (type) {
        case 'C':
            return {kFldZString};
        case 'N':
        case 'F':
            return {kFldFloat};
        case 'D':
            return {kFldDate};
        case 'L':
            return {kFldBool};
        case 'M':
            return {kFldBlob, kSubMemo};
        case 'B':
            return {kFldBlob, kSubBinary};
        case 'G':
            return {kFldBlob, kSubDbsOleObj};
        case 'I':
            return {kFldInt32};
        case '+':
            return {kFldInt32, kSubAutoInc};
        case 'O':
            return {kFldFloat};
        case '@':
            return {kFldTimestamp};
        // FoxPro's own letters, also met in tables that other writers gave a dBASE version byte.
        case 'Y':
            return {kFldFloat, kSubMoney};
        case 'T':
            return {kFldTimestamp};
        case 'P':
            return {kFldBlob, kSubGraphic};
        case 'V':
            return {kFldZString};
        case 'Q':
            return {kFldVarBytes};
        case 'W':
            return {kFldBlob, kSubBinary};
        default:
            return {};
    }
}

// In FoxPro tables B is an 8-byte double, and integers may count up by themselves.
Mapping FoxProMapping(const DbfField& field) {
    if (field.type == 'B') return {kFldFloat};
    if (field.type == 'I' && field.autoIncrement) return {kFldInt32, kSubAutoInc};
    return DbaseMapping(field.type);
}

// Bytes the field takes in the engine's logical record.
std::uint16_t LogicalLength(const Mapping& m, std::uint16_t width) {
    switch (m.engineType) {
        case kFldZString:
            return static_cast<std::uint16_t>(width + 1);
        case kFldDate:
        case kFldInt32:
            return 4;
        case kFldBool:
            return 2;
        case kFldFloat:
        case kFldTimestamp:
            return 8;
        default:
            return width;
    }
}

}  // namespace

FieldDescriptor DescribeField(const DbfField& field, DbfFlavor flavor, std::uint16_t fieldNumber) {
    FieldDescriptor descriptor;
    descriptor.fieldNumber = fieldNumber;
    if (field.systemColumn) return descriptor;
    const Mapping m = flavor == DbfFlavor::FoxPro ? FoxProMapping(field) : DbaseMapping(field.type);
    if (m.engineType == kFldUnknown) return descriptor;
    descriptor.engineType = m.engineType;
    descriptor.subType = m.subType;
    descriptor.length = LogicalLength(m, field.width);
    // Blobs count the width of their reference into the memo file, numbers their digits and decimals.
    const bool numeric = (field.type == 'N' || field.type == 'F') && m.engineType == kFldFloat;
    if (m.engineType == kFldZString || m.engineType == kFldVarBytes || m.engineType == kFldBlob || numeric)
        descriptor.units1 = field.width;
    if (numeric) descriptor.units2 = field.decimals;
    return descriptor;
}

}  // namespace engine::dbase
