#pragma once

// The eight columns of the field list, in their declared order (which also settles ties when placing them).

#include <QtGlobal>
#include <array>
#include <cstddef>

#include "settings/settings_keys.h"

enum class FieldColumn { Number, Name, Type, Size, MinVal, MaxVal, DefVal, Index };

inline constexpr std::size_t kFieldColumnCount = 8;

struct FieldColumnInfo {
    FieldColumn column;
    settings::NumberKey order;  // the key that holds the column's slot
    int width;                  // in column units; the eight add up to the table's 30
    const char* caption;        // translated when printed
};

inline constexpr std::array<FieldColumnInfo, kFieldColumnCount> kFieldColumns{{
    {FieldColumn::Number, settings::keys::kOrderNumber, 2, QT_TRANSLATE_NOOP("StructureReport", "No.")},
    {FieldColumn::Name, settings::keys::kOrderName, 5, QT_TRANSLATE_NOOP("StructureReport", "Name")},
    {FieldColumn::Type, settings::keys::kOrderType, 4, QT_TRANSLATE_NOOP("StructureReport", "Type")},
    {FieldColumn::Size, settings::keys::kOrderSize, 2, QT_TRANSLATE_NOOP("StructureReport", "Size")},
    {FieldColumn::MinVal, settings::keys::kOrderMinVal, 5, QT_TRANSLATE_NOOP("StructureReport", "Min.Val")},
    {FieldColumn::MaxVal, settings::keys::kOrderMaxVal, 5, QT_TRANSLATE_NOOP("StructureReport", "Max.Val")},
    {FieldColumn::DefVal, settings::keys::kOrderDefVal, 5, QT_TRANSLATE_NOOP("StructureReport", "Default")},
    {FieldColumn::Index, settings::keys::kOrderIndex, 2, QT_TRANSLATE_NOOP("StructureReport", "Index")},
}};

inline constexpr int kTableUnits = 30;

constexpr std::size_t ColumnSlot(FieldColumn column) {
    return static_cast<std::size_t>(column);
}
