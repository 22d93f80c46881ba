// The engine's calls that do not depend on a file format: field objects from descriptors, BCD values.

#include <gtest/gtest.h>

#include "engine/table.h"

namespace {

using engine::FieldType;

struct DescriptorCase {
    std::uint16_t engineType, subType, units1, units2, length;
    bool hasField;
    FieldType type;
    std::uint16_t size;
};

TEST(FieldTypeFromDescriptor, FollowsTheEnginesTypeTable) {
    const std::vector<DescriptorCase> cases = {
        {engine::kFldZString, 0, 40, 0, 41, true, FieldType::String, 40},
        {engine::kFldDate, 0, 0, 0, 4, true, FieldType::Date, 0},
        {engine::kFldBlob, engine::kSubMemo, 10, 0, 20, true, FieldType::Memo, 10},
        {engine::kFldBlob, engine::kSubGraphic, 0, 0, 10, true, FieldType::Graphic, 0},
        {engine::kFldBlob, engine::kSubOleObj, 5, 0, 15, true, FieldType::Blob, 5},
        {engine::kFldBool, 0, 0, 0, 2, true, FieldType::Boolean, 0},
        {engine::kFldInt16, 0, 0, 0, 2, true, FieldType::SmallInt, 0},
        {engine::kFldInt16, 0, 0, 0, 4, false, FieldType::Unknown, 0},
        {engine::kFldInt32, engine::kSubAutoInc, 0, 0, 4, true, FieldType::Integer, 0},
        {engine::kFldFloat, 0, 0, 0, 8, true, FieldType::Float, 0},
        {engine::kFldFloat, engine::kSubMoney, 0, 0, 8, true, FieldType::Money, 0},
        {engine::kFldBcd, 0, 32, 4, 34, true, FieldType::Bcd, 4},
        {engine::kFldBcd, 0, 20, 4, 34, false, FieldType::Unknown, 0},
        {engine::kFldBytes, 0, 16, 0, 16, true, FieldType::Bytes, 16},
        {engine::kFldTime, 0, 0, 0, 4, true, FieldType::Time, 0},
        {engine::kFldTimestamp, 0, 0, 0, 8, true, FieldType::DateTime, 0},
        {engine::kFldUInt16, 0, 0, 0, 2, true, FieldType::Word, 0},
        {engine::kFldUInt16, 0, 0, 0, 4, false, FieldType::Unknown, 0},
        {engine::kFldVarBytes, 0, 30, 0, 32, true, FieldType::VarBytes, 30},
        {engine::kFldUnknown, 0, 0, 0, 0, false, FieldType::Unknown, 0},
        {engine::kFldUInt32, 0, 0, 0, 4, false, FieldType::Unknown, 0},
        {engine::kFldFloatIeee, 0, 0, 0, 8, false, FieldType::Unknown, 0},
        {200, 0, 0, 0, 0, false, FieldType::Unknown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("engine type " + std::to_string(c.engineType) + ", length " + std::to_string(c.length));
        engine::FieldDescriptor d;
        d.engineType = c.engineType;
        d.subType = c.subType;
        d.units1 = c.units1;
        d.units2 = c.units2;
        d.length = c.length;
        FieldType type = FieldType::Unknown;
        std::uint16_t size = 99;
        EXPECT_EQ(engine::FieldTypeFromDescriptor(d, type, size), c.hasField);
        if (c.hasField) {
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(size, c.size);
        }
    }
}

engine::ValueArea Bcd(std::uint8_t precision, std::uint8_t signAndPlaces, const std::string& digits) {
    engine::ValueArea area{};
    area[0] = precision;
    area[1] = signAndPlaces;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto nibble = static_cast<std::uint8_t>(digits[i] - '0');
        area[2 + i / 2] = static_cast<std::uint8_t>(area[2 + i / 2] | (i % 2 == 0 ? nibble << 4 : nibble));
    }
    return area;
}

TEST(BcdToFloat, ConvertsTheEnginesBcdForm) {
    struct Case {
        engine::ValueArea bcd;
        double expected;
    };
    const std::vector<Case> cases = {
        {Bcd(4, 2, "0123"), 1.23},  {Bcd(4, 0x80 | 2, "0123"), -1.23},
        {Bcd(6, 0, "000100"), 100}, {Bcd(32, 32, "12500000000000000000000000000000"), 0.125},
        {Bcd(2, 0, "00"), 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        ASSERT_EQ(engine::BcdToFloat(c.bcd, value), engine::kEngineOk);
        EXPECT_DOUBLE_EQ(value, c.expected);
    }
}

TEST(BcdToFloat, RefusesValuesThatAreNotBcd) {
    double value = 7;
    EXPECT_NE(engine::BcdToFloat(Bcd(0, 0, ""), value), engine::kEngineOk);      // no digits
    EXPECT_NE(engine::BcdToFloat(Bcd(4, 5, "0123"), value), engine::kEngineOk);  // more places than digits
    EXPECT_NE(engine::BcdToFloat(Bcd(2, 0, "1:"), value), engine::kEngineOk);    // a nibble above 9
    EXPECT_EQ(value, 7);
}

}  // namespace
