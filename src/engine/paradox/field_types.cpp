#include "engine/paradox/field_types.h"

namespace engine::paradox {

namespace {

// The one size a fixed-size type allows; 0 for types whose size byte varies.
std::uint8_t FixedSize(std::uint8_t type) {
    switch (type) {
        case kDate:
        case kLong:
        case kTime:
        case kAutoIncrement:
            return 4;
        case kShort:
            return 2;
        case kMoney:
        case kNumber:
        case kTimestamp:
            return 8;
        case kLogical:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

bool IsValidField(FieldSpec field) {
    switch (field.type) {
        case kAlpha:
        case kBytes:
            return field.size >= 1;
        case kBcd:
            return field.size <= kBcdPrecision;
        case kMemo:
        case kBinaryBlob:
        case kFormattedMemo:
        case kOle:
        case kGraphic:
            return field.size >= kBlobLocatorSize;
        default: {
            const std::uint8_t fixed = FixedSize(field.type);
            return fixed != 0 && field.size == fixed;
        }
    }
}

std::uint16_t StoredSize(FieldSpec field) {
    return field.type == kBcd ? kBcdStoredSize : field.size;
}

std::optional<FieldDescriptor> EngineDescriptor(FieldSpec field) {
    if (!IsValidField(field)) return std::nullopt;
    auto make = [](std::uint16_t engineType, std::uint16_t subType, std::uint16_t units1, std::uint16_t units2,
                   std::uint16_t length) {
        FieldDescriptor d;
        d.engineType = engineType;
        d.subType = subType;
        d.units1 = units1;
        d.units2 = units2;
        d.length = length;
        return d;
    };
    // Lengths are those of the engine's record buffer: strings carry their terminating zero,
    // booleans are 16-bit, BCD values take the engine's 34-byte form.
    switch (field.type) {
        case kAlpha:
            return make(kFldZString, kSubNone, field.size, 0, static_cast<std::uint16_t>(field.size + 1));
        case kDate:
            return make(kFldDate, kSubNone, 0, 0, 4);
        case kShort:
            return make(kFldInt16, kSubNone, 0, 0, 2);
        case kLong:
            return make(kFldInt32, kSubNone, 0, 0, 4);
        case kAutoIncrement:
            return make(kFldInt32, kSubAutoInc, 0, 0, 4);
        case kMoney:
            return make(kFldFloat, kSubMoney, 0, 0, 8);
        case kNumber:
            return make(kFldFloat, kSubNone, 0, 0, 8);
        case kLogical:
            return make(kFldBool, kSubNone, 0, 0, 2);
        case kTime:
            return make(kFldTime, kSubNone, 0, 0, 4);
        case kTimestamp:
            return make(kFldTimestamp, kSubNone, 0, 0, 8);
        case kBcd:
            return make(kFldBcd, kSubNone, kBcdPrecision, field.size, 34);
        case kBytes:
            return make(kFldBytes, kSubNone, field.size, 0, field.size);
        case kMemo:
            return make(kFldBlob, kSubMemo, field.size - kBlobLocatorSize, 0, field.size);
        case kBinaryBlob:
            return make(kFldBlob, kSubBinary, field.size - kBlobLocatorSize, 0, field.size);
        case kFormattedMemo:
            return make(kFldBlob, kSubFmtMemo, field.size - kBlobLocatorSize, 0, field.size);
        case kOle:
            return make(kFldBlob, kSubOleObj, field.size - kBlobLocatorSize, 0, field.size);
        case kGraphic:
            return make(kFldBlob, kSubGraphic, field.size - kBlobLocatorSize, 0, field.size);
        default:
            return std::nullopt;
    }
}

}  // namespace engine::paradox
