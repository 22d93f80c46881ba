#pragma once

#include <QString>

#include "settings/settings_keys.h"

class SettingsFile;

// The printing font, one value for the whole program: read at start-up, replaced by the configuration dialog.
// Until then it holds what an absent settings file gives.
struct PrintFont {
    QString name = QString::fromUtf8(settings::keys::kFontName.defaultText);
    int size = settings::keys::kFontSize.defaultValue;

    static PrintFont Read(const SettingsFile& settings);
};
