#include "engine/paradox/native_facts.h"

namespace engine::paradox {

namespace {

constexpr std::uint8_t kVersion5Id = 10;
constexpr std::int64_t kSecondsPerDay = 86'400;

const char* TypeName(std::uint8_t type) {
    switch (type) {
        case kAlpha:
            return "alpha";
        case kDate:
            return "date";
        case kShort:
            return "short";
        case kLong:
            return "long";
        case kMoney:
            return "currency";
        case kNumber:
            return "number";
        case kLogical:
            return "logical";
        case kMemo:
            return "memo";
        case kBinaryBlob:
            return "blob";
        case kFormattedMemo:
            return "fmtmemo";
        case kOle:
            return "ole";
        case kGraphic:
            return "graphic";
        case kTime:
            return "time";
        case kTimestamp:
            return "timestamp";
        case kAutoIncrement:
            return "autoinc";
        case kBcd:
            return "bcd";
        case kBytes:
            return "bytes";
        default:
            return "";
    }
}

}  // namespace

NativeField NativeFieldOf(FieldSpec field) {
    NativeField native;
    native.type = TypeName(field.type);
    switch (field.type) {
        case kAlpha:
        case kBytes:
            native.width = field.size;
            break;
        case kMemo:
        case kBinaryBlob:
        case kFormattedMemo:
        case kOle:
        case kGraphic:
            native.width = static_cast<std::uint16_t>(field.size - kBlobLocatorSize);
            break;
        case kBcd:
            native.decimals = field.size;
            break;
        default:
            break;
    }
    return native;
}

std::string FormatVersionOf(std::uint8_t versionId) {
    if (versionId <= 3) return "Paradox 3";
    if (versionId == 4) return "Paradox 3.5";
    if (versionId < kVersion5Id) return "Paradox 4";
    if (versionId <= 11) return "Paradox 5";
    return "Paradox 7";
}

std::optional<CalendarDate> LastUpdateOf(const Header& header) {
    if (header.versionId < kVersion5Id || header.updateTime == 0) return std::nullopt;
    const std::optional<std::int32_t> epoch = DayNumber(1970, 1, 1);
    return DateOfDayNumber(*epoch + header.updateTime / kSecondsPerDay);
}

}  // namespace engine::paradox
