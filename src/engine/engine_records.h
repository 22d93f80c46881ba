#pragma once

// The records that the engine's five calls fill, and the codes they use.

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// 0 = success; anything else is a failure of the call.
using EngineResult = std::uint16_t;
inline constexpr EngineResult kEngineOk = 0;
inline constexpr EngineResult kEngineNotFound = 0x2202;      // no such validity check
inline constexpr EngineResult kEngineInvalidParam = 0x2102;  // bad argument (number out of range)
inline constexpr EngineResult kEngineNoDriver = 0x3E06;      // no language driver known

// Logical field type codes of the engine.
enum EngineFieldType : std::uint16_t {
    kFldUnknown = 0,
    kFldZString = 1,
    kFldDate = 2,
    kFldBlob = 3,
    kFldBool = 4,
    kFldInt16 = 5,
    kFldInt32 = 6,
    kFldFloat = 7,
    kFldBcd = 8,
    kFldBytes = 9,
    kFldTime = 10,
    kFldTimestamp = 11,
    kFldUInt16 = 12,
    kFldUInt32 = 13,
    kFldFloatIeee = 14,
    kFldVarBytes = 15,
};

// Engine field subtypes.
enum EngineSubType : std::uint16_t {
    kSubNone = 0,
    kSubMoney = 21,
    kSubMemo = 22,
    kSubBinary = 23,
    kSubFmtMemo = 24,
    kSubOleObj = 25,
    kSubGraphic = 26,
    kSubDbsOleObj = 27,
    kSubTypedBinary = 28,
    kSubAutoInc = 29,
};

struct TableProperties {
    std::string tableType;  // "PARADOX", "DBASE", "FOXPRO"; at most 32 characters
    std::uint16_t physicalRecordSize = 0;
    std::uint16_t logicalRecordSize = 0;
    std::uint16_t primaryKeySize = 0;
    std::int16_t validityCheckCount = 0;
    std::uint16_t uniDirectional = 0;
    std::uint16_t passwordCount = 0;
    std::uint16_t blockSizeKB = 0;
    std::uint16_t strictIntegrity = 0;
};

// One per field of the table, in table order.
struct FieldDescriptor {
    std::uint16_t fieldNumber = 0;  // 1-based position in the table
    std::uint16_t engineType = kFldUnknown;
    std::uint16_t subType = kSubNone;
    std::uint16_t units1 = 0;
    std::uint16_t units2 = 0;
    std::uint16_t length = 0;  // bytes in the logical record
};

inline constexpr std::size_t kValueAreaSize = 256;
using ValueArea = std::array<std::uint8_t, kValueAreaSize>;

// A value area holds one value in the native (little-endian) form of its field type:
//   String: zero-terminated UTF-8; Small Integer: int16; Integer/Auto-Inc: int32; Word: uint16;
//   Boolean: first byte, 1 = true; Float/Money: IEEE double;
//   BCD: byte 0 precision (digits), byte 1 bit 7 = negative and bits 0-5 = decimal places, then packed
//        decimal digits, two per byte, high nibble first (precision digits, the last places after the point);
//   Date: int32 day number (1 = 1 January of year 1); Time: int32 milliseconds since midnight;
//   Date/Time: IEEE double, milliseconds on the same day scale.
struct ValidityCheck {
    std::uint16_t fieldNumber = 0;  // 1-based
    bool required = false;
    bool hasMinimum = false;
    bool hasMaximum = false;
    bool hasDefault = false;
    ValueArea minimum{};
    ValueArea maximum{};
    ValueArea defaultValue{};
};

struct LanguageDriverInfo {
    std::string name;  // e.g. "ascii", "DBWINUS0", "ANSII850"
    int codePage = 0;  // Windows/OEM code page of the table's text, 0 when unknown
};

}  // namespace engine
