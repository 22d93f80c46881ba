#pragma once

#include <QString>

class SettingsFile;

// The printing font, one value for the whole program: read at start-up, replaced by the configuration dialog.
struct PrintFont {
    QString name = QStringLiteral("Arial");
    int size = 10;

    // Section "FONT": "Name" (default "Arial") and "Size" (default 10).
    static PrintFont Read(const SettingsFile& settings);
};
