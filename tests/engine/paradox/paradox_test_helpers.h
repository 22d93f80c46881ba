#pragma once

// Shared by the Paradox engine tests: opening tables and describing their fields in the corpus notation.

#include <memory>
#include <string>

#include "engine/session.h"
#include "engine/table.h"

namespace paradoxtest {

inline std::unique_ptr<engine::Table> OpenTable(const std::string& path, const std::string& password = {}) {
    engine::Session session;
    session.AddPassword(password);
    return engine::Table::Open(path, session);
}

// A field as the corpus notes write it: A20, M240, #(32,2), +, $ ...
inline std::string FieldLetters(const engine::FieldDescriptor& d) {
    switch (d.engineType) {
        case engine::kFldZString:
            return "A" + std::to_string(d.units1);
        case engine::kFldDate:
            return "D";
        case engine::kFldInt16:
            return "S";
        case engine::kFldInt32:
            return d.subType == engine::kSubAutoInc ? "+" : "I";
        case engine::kFldFloat:
            return d.subType == engine::kSubMoney ? "$" : "N";
        case engine::kFldBool:
            return "L";
        case engine::kFldTime:
            return "T";
        case engine::kFldTimestamp:
            return "@";
        case engine::kFldBcd:
            return "#(" + std::to_string(d.units1) + "," + std::to_string(d.units2) + ")";
        case engine::kFldBytes:
            return "Y" + std::to_string(d.units1);
        case engine::kFldBlob: {
            const char* letter = d.subType == engine::kSubMemo      ? "M"
                                 : d.subType == engine::kSubBinary  ? "B"
                                 : d.subType == engine::kSubFmtMemo ? "F"
                                 : d.subType == engine::kSubOleObj  ? "O"
                                                                    : "G";
            return letter + std::to_string(d.units1);
        }
        default:
            return "?";
    }
}

inline bool AnyWarningContains(const engine::Table& table, const std::string& text) {
    for (const auto& warning : table.Warnings())
        if (warning.Text().find(text) != std::string::npos) return true;
    return false;
}

}  // namespace paradoxtest
