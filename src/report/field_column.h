#pragma once

// The eight columns of the field list, in their declared order (which also settles ties when placing them).

#include <array>
#include <cstddef>

enum class FieldColumn { Number, Name, Type, Size, MinVal, MaxVal, DefVal, Index };

inline constexpr std::size_t kFieldColumnCount = 8;

struct FieldColumnInfo {
    FieldColumn column;
    const char* orderKey;  // key in settings section "Order"
    int defaultPosition;
    int width;  // in column units; the eight add up to the table's 30
    const char* caption;
};

inline constexpr std::array<FieldColumnInfo, kFieldColumnCount> kFieldColumns{{
    {FieldColumn::Number, "Number", 0, 2, "No."},
    {FieldColumn::Name, "Name", 1, 5, "Name"},
    {FieldColumn::Type, "Type", 2, 4, "Type"},
    {FieldColumn::Size, "Size", 3, 2, "Size"},
    {FieldColumn::MinVal, "MinVal", 4, 5, "Min.Val"},
    {FieldColumn::MaxVal, "MaxVal", 5, 5, "Max.Val"},
    {FieldColumn::DefVal, "DefVal", 6, 5, "Default"},
    {FieldColumn::Index, "Index", 7, 2, "Index"},
}};

inline constexpr int kTableUnits = 30;

constexpr std::size_t ColumnSlot(FieldColumn column) {
    return static_cast<std::size_t>(column);
}
