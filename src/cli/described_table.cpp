#include "cli/described_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "engine/field_type_names.h"

namespace cli {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
// Day number of 1 January 1970, with 1 January of year 1 as day 1.
constexpr std::int64_t kUnixEpochDay = 719'163;

template <class T>
T LittleEndian(const engine::ValueArea& area) {
    using Raw = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                   std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    Raw raw = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) raw = static_cast<Raw>((raw << 8) | area[i]);
    return std::bit_cast<T>(raw);
}

DescribedValue Null() {
    return {};
}

DescribedValue Integer(std::int64_t value) {
    DescribedValue v;
    v.kind = DescribedValue::Kind::Integer;
    v.integer = value;
    return v;
}

DescribedValue Number(double value) {
    if (!std::isfinite(value)) return Null();
    DescribedValue v;
    v.kind = DescribedValue::Kind::Number;
    v.number = value;
    return v;
}

DescribedValue Text(std::string value) {
    DescribedValue v;
    v.kind = DescribedValue::Kind::Text;
    v.text = std::move(value);
    return v;
}

// Proleptic Gregorian date of a day number (1 = 1 January of year 1); false outside years 1 to 9999.
bool CivilDate(std::int64_t dayNumber, int& year, unsigned& month, unsigned& day) {
    const std::int64_t z = dayNumber - kUnixEpochDay + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146'097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    if (y < 1 || y > 9999) return false;
    year = static_cast<int>(y);
    return true;
}

std::string DateText(int year, unsigned month, unsigned day) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", year, month, day);
    return buffer;
}

std::string TimeText(std::int64_t milliseconds) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(milliseconds / 3'600'000), static_cast<long long>(milliseconds / 60'000 % 60),
                  static_cast<long long>(milliseconds / 1000 % 60), static_cast<long long>(milliseconds % 1000));
    return buffer;
}

DescribedValue DateValue(std::int64_t dayNumber) {
    int year = 0;
    unsigned month = 0, day = 0;
    if (!CivilDate(dayNumber, year, month, day)) return Null();
    return Text(DateText(year, month, day));
}

DescribedValue TimeValue(std::int64_t milliseconds) {
    if (milliseconds < 0 || milliseconds >= kMillisecondsPerDay) return Null();
    return Text(TimeText(milliseconds));
}

DescribedValue DateTimeValue(double milliseconds) {
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 1e15) return Null();
    const auto whole = static_cast<std::int64_t>(std::llround(milliseconds));
    const std::int64_t dayNumber =
        whole >= 0 ? whole / kMillisecondsPerDay : -((-whole + kMillisecondsPerDay - 1) / kMillisecondsPerDay);
    int year = 0;
    unsigned month = 0, day = 0;
    if (!CivilDate(dayNumber, year, month, day)) return Null();
    return Text(DateText(year, month, day) + "T" + TimeText(whole - dayNumber * kMillisecondsPerDay));
}

}  // namespace

DescribedValue ValueOf(engine::FieldType type, const engine::ValueArea& area) {
    using engine::FieldType;
    switch (type) {
        case FieldType::String: {
            const auto end = std::find(area.begin(), area.end(), std::uint8_t{0});
            return Text(std::string(area.begin(), end));
        }
        case FieldType::SmallInt:
            return Integer(LittleEndian<std::int16_t>(area));
        case FieldType::Integer:
            return Integer(LittleEndian<std::int32_t>(area));
        case FieldType::Word:
            return Integer(LittleEndian<std::uint16_t>(area));
        case FieldType::Boolean: {
            DescribedValue v;
            v.kind = DescribedValue::Kind::Boolean;
            v.boolean = area[0] == 1;
            return v;
        }
        case FieldType::Float:
        case FieldType::Money:
            return Number(LittleEndian<double>(area));
        case FieldType::Bcd: {
            double value = 0;
            return engine::BcdToFloat(area, value) == engine::kEngineOk ? Number(value) : Null();
        }
        case FieldType::Date:
            return DateValue(LittleEndian<std::int32_t>(area));
        case FieldType::Time:
            return TimeValue(LittleEndian<std::int32_t>(area));
        case FieldType::DateTime:
            return DateTimeValue(LittleEndian<double>(area));
        default:
            return Null();
    }
}

DescribedTable Describe(const std::string& file, const engine::Table& table) {
    DescribedTable d;
    d.file = file;
    d.recordCount = table.RecordCount();
    d.warnings = table.Warnings();
    engine::GetTableProperties(table, d.properties);
    engine::LanguageDriverInfo driver;
    if (engine::GetLanguageDriver(table, driver) == engine::kEngineOk) d.languageDriver = driver;

    std::vector<engine::FieldDescriptor> descriptors;
    engine::GetFieldDescriptors(table, descriptors);
    std::vector<engine::ValidityCheck> checks;
    for (int k = 1; k <= d.properties.validityCheckCount; ++k) {
        engine::ValidityCheck check;
        if (engine::GetValidityCheck(table, k, check) == engine::kEngineOk) checks.push_back(check);
    }

    for (const engine::Field& field : table.Fields()) {
        DescribedField f;
        f.name = field.FieldName;
        for (const auto& descriptor : descriptors)
            if (descriptor.fieldNumber == field.fieldNumber) f.descriptor = descriptor;
        f.type = std::string(engine::FieldTypeName(field.FieldType, f.descriptor.subType));
        f.size = field.size;
        f.indexed = field.isKeyField;
        // As in the report, the last check that carries a value wins.
        for (const auto& check : checks) {
            if (check.fieldNumber != field.fieldNumber) continue;
            f.required = f.required || check.required;
            if (check.hasMinimum) f.minimum = ValueOf(field.FieldType, check.minimum);
            if (check.hasMaximum) f.maximum = ValueOf(field.FieldType, check.maximum);
            if (check.hasDefault) f.defaultValue = ValueOf(field.FieldType, check.defaultValue);
        }
        d.fields.push_back(std::move(f));
    }

    for (const engine::IndexDef& index : table.IndexDefs()) {
        DescribedIndex i;
        i.definition = index;
        std::size_t start = 0;
        while (!index.fields.empty()) {
            const auto end = index.fields.find(';', start);
            i.fields.push_back(index.fields.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        d.indexes.push_back(std::move(i));
    }
    return d;
}

}  // namespace cli
