// The desktop program's windows and Qt's own texts in them follow the language the translations are installed
// for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include "app/about_box.h"
#include "translations/translations.h"

namespace {

TEST(DesktopLanguage, GermanWindowsAndQtTextsUnderAGermanLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallTranslations(*QCoreApplication::instance());
    const TForm_OrderCopy about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Über Quarvel"));
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translation is missing (scripts/setup-deps installs qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(DesktopLanguage, EnglishStaysAsWrittenUnderTheCLocale) {
    QLocale::setDefault(QLocale::c());
    InstallTranslations(*QCoreApplication::instance());
    const TForm_OrderCopy about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quarvel"));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
