#include "engine/dbase/language_drivers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::dbase {

namespace {

struct DriverEntry {
    std::uint8_t id;
    int codePage;
    const char* name;  // nullptr: no dBASE driver of that id
};

// dBASE drivers with their internal names, then the ids FoxPro writes.
constexpr std::array kDrivers{
    DriverEntry{0x01, 437, "DB437US0"},  DriverEntry{0x02, 850, nullptr},     DriverEntry{0x03, 1252, nullptr},
    DriverEntry{0x04, 10000, nullptr},   DriverEntry{0x08, 865, "DB865DA0"},  DriverEntry{0x09, 437, "DB437NL0"},
    DriverEntry{0x0A, 850, "DB850NL0"},  DriverEntry{0x0B, 437, "DB437FI0"},  DriverEntry{0x0C, 850, nullptr},
    DriverEntry{0x0D, 437, "DB437FR0"},  DriverEntry{0x0E, 850, "DB850FR0"},  DriverEntry{0x0F, 437, "DB437DE0"},
    DriverEntry{0x10, 850, "DB850DE0"},  DriverEntry{0x11, 437, "DB437IT0"},  DriverEntry{0x12, 850, "DB850IT1"},
    DriverEntry{0x13, 932, "DB932JP0"},  DriverEntry{0x14, 850, "DB850ES0"},  DriverEntry{0x15, 437, "DB437SV0"},
    DriverEntry{0x16, 850, "DB850SV1"},  DriverEntry{0x17, 865, "DB865NO0"},  DriverEntry{0x18, 437, "DB437ES1"},
    DriverEntry{0x19, 437, "DB437UK0"},  DriverEntry{0x1A, 850, "DB850UK0"},  DriverEntry{0x1B, 437, "DB437US0"},
    DriverEntry{0x1C, 863, "DB863CF1"},  DriverEntry{0x1D, 850, "DB850CF0"},  DriverEntry{0x1F, 852, "DB852CZ0"},
    DriverEntry{0x20, 867, "DB867CZ0"},  DriverEntry{0x22, 852, "DB852HDC"},  DriverEntry{0x23, 852, "DB852PO0"},
    DriverEntry{0x24, 860, "DB860PT0"},  DriverEntry{0x25, 850, "DB850PT0"},  DriverEntry{0x26, 866, "DB866RU0"},
    DriverEntry{0x37, 850, "DB850US0"},  DriverEntry{0x4D, 936, "DB936CN0"},  DriverEntry{0x4E, 949, "DB949KO0"},
    DriverEntry{0x4F, 950, "DB950TW0"},  DriverEntry{0x50, 874, "DB874TH0"},  DriverEntry{0x56, 932, "DB932JP1"},
    DriverEntry{0x57, 1252, "DBWINUS0"}, DriverEntry{0x58, 1252, "DBWINWE0"}, DriverEntry{0x59, 1252, "DBWINES0"},
    DriverEntry{0x64, 852, nullptr},     DriverEntry{0x65, 866, nullptr},     DriverEntry{0x66, 865, nullptr},
    DriverEntry{0x67, 861, nullptr},     DriverEntry{0x68, 895, nullptr},     DriverEntry{0x69, 620, nullptr},
    DriverEntry{0x6A, 737, nullptr},     DriverEntry{0x6B, 857, nullptr},     DriverEntry{0x78, 950, nullptr},
    DriverEntry{0x79, 949, nullptr},     DriverEntry{0x7A, 936, nullptr},     DriverEntry{0x7B, 932, nullptr},
    DriverEntry{0x7C, 874, nullptr},     DriverEntry{0x7D, 1255, nullptr},    DriverEntry{0x7E, 1256, nullptr},
    DriverEntry{0x85, 862, "DBHEBREW"},  DriverEntry{0x86, 737, "DB437GR0"},  DriverEntry{0x87, 852, "DB852SL0"},
    DriverEntry{0x88, 857, "DB857TR0"},  DriverEntry{0x8E, 868, "BGDB868"},   DriverEntry{0x96, 10007, nullptr},
    DriverEntry{0x97, 10029, nullptr},   DriverEntry{0x98, 10006, nullptr},   DriverEntry{0xC8, 1250, nullptr},
    DriverEntry{0xC9, 1251, nullptr},    DriverEntry{0xCA, 1254, nullptr},    DriverEntry{0xCB, 1253, nullptr},
};

}  // namespace

std::optional<LanguageDriverInfo> LanguageDriverFromId(std::uint8_t id) {
    const auto entry =
        std::find_if(kDrivers.begin(), kDrivers.end(), [id](const DriverEntry& e) { return e.id == id; });
    if (entry == kDrivers.end()) return std::nullopt;
    LanguageDriverInfo info;
    info.codePage = entry->codePage;
    info.name = entry->name ? entry->name : "cp" + std::to_string(entry->codePage);
    return info;
}

int CodePageOfDriverName(const std::string& name) {
    const auto known = std::find_if(kDrivers.begin(), kDrivers.end(),
                                    [&name](const DriverEntry& e) { return e.name && name == e.name; });
    if (known != kDrivers.end()) return known->codePage;
    // Other names follow the pattern "DB" + code page (or "WIN" for 1252) + locale.
    if (name.rfind("DBWIN", 0) == 0) return 1252;
    if (name.rfind("DB", 0) != 0) return 0;
    int codePage = 0;
    for (std::size_t i = 2; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && codePage < 100000;
         ++i)
        codePage = codePage * 10 + (name[i] - '0');
    return codePage;
}

}  // namespace engine::dbase
