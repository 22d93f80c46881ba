#include "engine/paradox/language_drivers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ascii_case.h"
#include "engine/code_page.h"

namespace engine::paradox {

namespace {

struct DriverEntry {
    std::string_view symbol;
    int codePage;
};

// The drivers a Paradox table can carry, with the code page of each.
constexpr std::array<DriverEntry, 52> kDrivers = {{
    {"ascii", 850},     {"intl", 437},      {"intl850", 850},   {"nordan", 865},    {"nordan40", 865},
    {"swedfin", 437},   {"iceland", 861},   {"hebrew", 862},    {"turk", 857},      {"cyrr", 866},
    {"czech", 852},     {"cskamen", 867},   {"hun852dc", 852},  {"polish", 852},    {"slovene", 852},
    {"SPANISH", 437},   {"grcp437", 737},   {"thai", 437},      {"ANSIINTL", 1252}, {"ANSII850", 1252},
    {"ANSINOR4", 1252}, {"ANSISWFN", 1252}, {"ANSISPAN", 1252}, {"anthai", 1252},   {"ANTURK", 1254},
    {"angreek1", 1253}, {"ancyrr", 1251},   {"anczech", 1250},  {"anhundc", 1250},  {"anpolish", 1250},
    {"ansislov", 1250}, {"ANHEBREW", 1255}, {"DBWINUS0", 1252}, {"DBWINWE0", 1252}, {"DBWINES0", 1252},
    {"BLROM800", 0},    {"BLLT1US0", 1252}, {"BLLT1UK0", 1252}, {"BLLT1DE0", 1252}, {"BLLT1DA0", 1252},
    {"BLLT1FR0", 1252}, {"BLLT1ES0", 1252}, {"BLLT1CA0", 1252}, {"BLLT1FI0", 1252}, {"BLLT1IS0", 1252},
    {"BLLT1IT0", 1252}, {"BLLT1NO0", 1252}, {"BLLT1NL0", 1252}, {"BLLT1PT0", 1252}, {"BLLT1SV0", 1252},
    {"china", 936},     {"DB437US0", 437},
}};

// Tables of version 3.x name their driver only by the sort order byte; these are the DOS drivers of that time.
struct SortOrderEntry {
    std::uint8_t sortOrder;
    std::string_view symbol;
};
constexpr std::array<SortOrderEntry, 18> kOldSortOrders = {{
    {0x00, "ascii"},
    {0xB7, "intl"},
    {0x54, "intl850"},
    {0x82, "nordan"},
    {0xE6, "nordan40"},
    {0xF0, "swedfin"},
    {0xD0, "iceland"},
    {0x7D, "hebrew"},
    {0xC6, "turk"},
    {0xC0, "cyrr"},
    {0x0D, "czech"},
    {0xE2, "cskamen"},
    {0xB1, "hun852dc"},
    {0x8F, "polish"},
    {0xFC, "slovene"},
    {0x16, "SPANISH"},
    {0x4A, "grcp437"},
    {0xA6, "thai"},
}};

const DriverEntry* FindDriver(std::string_view symbol) {
    for (const auto& entry : kDrivers)
        if (EqualNoCase(entry.symbol, symbol)) return &entry;
    return nullptr;
}

}  // namespace

std::optional<LanguageDriverInfo> LanguageDriverOf(const Header& header) {
    if (!header.sortOrderName.empty()) {
        LanguageDriverInfo info;
        info.name = header.sortOrderName;
        info.codePage = header.codePage;
        if (info.codePage == 0) {
            if (const DriverEntry* known = FindDriver(info.name)) info.codePage = known->codePage;
        }
        return info;
    }
    if (header.hasVersion4Block) return std::nullopt;
    for (const auto& entry : kOldSortOrders) {
        if (entry.sortOrder != header.sortOrder) continue;
        LanguageDriverInfo info;
        info.name = std::string(entry.symbol);
        info.codePage = FindDriver(entry.symbol)->codePage;
        return info;
    }
    return std::nullopt;
}

int TextCodePage(const LanguageDriverInfo& driver) {
    if (driver.codePage != 0) return driver.codePage;
    if (EqualNoCase(driver.name, "BLROM800")) return kCodePageRoman8;
    return 0;
}

}  // namespace engine::paradox
