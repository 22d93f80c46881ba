// quarvel-print follows the locale: under LANG=de_DE.UTF-8 its messages and the printed report are German,
// under the C locale they stay English.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "program_run.h"

namespace {

using testsupport::EnvironmentWithOwnSettings;
using testsupport::RunProgram;

struct LocaleCase {
    const char* name;
    QString lang;
    QStringList reportWords;  // as pdftotext reads them
    QString noPrinter;
};

const LocaleCase kLocales[] = {
    {"German",
     QStringLiteral("de_DE.UTF-8"),
     {QStringLiteral("Tabellenname:"), QStringLiteral("Sprachtreiber:"), QStringLiteral("Nr."),
      QStringLiteral("Vorgabe"), QStringLiteral("Zeichen"), QStringLiteral("Seite:")},
     QStringLiteral("quarvel-print: es gibt keinen Drucker\n")},
    {"English",
     QStringLiteral("C"),
     {QStringLiteral("Name of table:"), QStringLiteral("Language Driver:"), QStringLiteral("No."),
      QStringLiteral("Default"), QStringLiteral("String"), QStringLiteral("Page:")},
     QStringLiteral("quarvel-print: there is no printer\n")},
};

void PrintTo(const LocaleCase& locale, std::ostream* out) {
    *out << locale.lang.toStdString();
}

QProcessEnvironment InLocale(const QString& lang, const QTemporaryDir& work) {
    QProcessEnvironment environment = EnvironmentWithOwnSettings(work.path());
    // Each of these would outrank LANG.
    for (const char* stronger : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(stronger));
    environment.insert(QStringLiteral("LANG"), lang);
    // A CUPS server that is not there: no printers, whatever the machine has.
    environment.insert(QStringLiteral("CUPS_SERVER"), work.filePath(QStringLiteral("no-cups.sock")));
    return environment;
}

class Locale : public testing::TestWithParam<LocaleCase> {};

TEST_P(Locale, ChoosesTheLanguageOfTheReportAndOfTheMessages) {
    const QTemporaryDir work;
    const QProcessEnvironment environment = InLocale(GetParam().lang, work);
    const QString table = QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QStringLiteral("CUSTOMER.DB"));
    const auto printed =
        RunProgram(QStringLiteral(QUARVEL_PRINT), {QStringLiteral("-o"), work.path(), table}, environment);
    ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
    const auto text = RunProgram(QStringLiteral("pdftotext"),
                                 {work.filePath(QStringLiteral("CUSTOMER.DB.pdf")), QStringLiteral("-")});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    for (const QString& word : GetParam().reportWords)
        EXPECT_TRUE(text.out.contains(word)) << word.toStdString() << " is not in\n" << text.out.toStdString();

    const auto list = RunProgram(QStringLiteral(QUARVEL_PRINT), {QStringLiteral("--list-printers")}, environment);
    EXPECT_EQ(list.err, GetParam().noPrinter);
}

INSTANTIATE_TEST_SUITE_P(Languages, Locale, testing::ValuesIn(kLocales),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
