// A PDF that cannot be written in full (a full disk; here a file size limit) fails its job instead of
// leaving a cut-off file behind as if it had been printed.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>

#include "printing/qt_printer.h"

namespace {

TEST(QtPdfPrinter, AJobThatCannotBeWrittenInFullFailsAndLeavesNoFile) {
    QTemporaryDir folder;
    auto printer = printing::QtPrinter::PdfFolder(folder.path());
    printer->SetDocumentFileName(QStringLiteral("FULL.DB"));

    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit limited = original;
    limited.rlim_cur = 2048;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool failed = false;
    try {
        printer->BeginDoc();
        for (int line = 0; line < 400; ++line)
            printer->GetCanvas().TextOut(100, 100 + 10 * line, QStringLiteral("line %1 of the report").arg(line));
        printer->EndDoc();
    } catch (const printing::EPrinter&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failed);
    EXPECT_FALSE(printer->Printing());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
