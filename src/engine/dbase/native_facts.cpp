#include "engine/dbase/native_facts.h"

#include "engine/dbase/hex_text.h"

namespace engine::dbase {

NativeField NativeFieldOf(const DbfField& field, DbfFlavor flavor) {
    NativeField native;
    native.type = TypeLetterText(field.type);
    native.width = field.width;
    const bool foxProDouble = flavor == DbfFlavor::FoxPro && field.type == 'B';
    if (field.type == 'N' || field.type == 'F' || field.type == 'Y' || foxProDouble) native.decimals = field.decimals;
    return native;
}

std::string FormatVersionOf(const DbfHeader& header, bool hasStructuralCdx) {
    if (header.flavor == DbfFlavor::Level7) return "dBASE 7";
    if (IsVisualFoxPro(header.version)) return kVisualFoxPro;
    switch (header.version) {
        case 0x03:
            if (hasStructuralCdx) return "FoxPro";
            return header.hasProductionIndex || header.languageDriverId != 0 ? "dBASE IV" : "dBASE III";
        case 0x83:
            return "dBASE III";
        case 0x05:
            return "dBASE 5";
        case 0xF5:
            return "FoxPro";
        case 0xFB:
            return "FoxBASE";
        default:
            return "dBASE IV";
    }
}

}  // namespace engine::dbase
