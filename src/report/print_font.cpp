#include "report/print_font.h"

#include <cstdint>

#include "settings/settings_file.h"

PrintFont PrintFont::Read(const SettingsFile& settings) {
    PrintFont font;
    font.name = QString::fromStdString(settings.ReadText(settings::keys::kFontName));
    font.size = static_cast<std::int16_t>(settings.ReadNumber(settings::keys::kFontSize));
    return font;
}
