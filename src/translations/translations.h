#pragma once

// The user's language for every text Quarvel shows or prints: its own translation and Qt's (standard buttons
// and dialogs), chosen by the locale (LC_ALL, LC_MESSAGES, LANG). The texts in the code are English, which
// therefore needs no translation.

class QCoreApplication;

void InstallTranslations(QCoreApplication& application);
