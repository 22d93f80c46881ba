#include "printing/cups_submit.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

#include "printing/printer.h"

namespace printing {
namespace {

// The two libcups calls used, as declared by <cups/cups.h>; options are not passed.
using PrintFileFunction = int (*)(const char* name, const char* filename, const char* title, int numOptions,
                                  void* options);
using LastErrorStringFunction = const char* (*)();

struct Cups {
    PrintFileFunction printFile = nullptr;
    LastErrorStringFunction lastErrorString = nullptr;
};

const Cups& LoadCups() {
    static const Cups cups = [] {
        Cups loaded;
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return loaded;
        loaded.printFile = reinterpret_cast<PrintFileFunction>(dlsym(library, "cupsPrintFile"));
        loaded.lastErrorString = reinterpret_cast<LastErrorStringFunction>(dlsym(library, "cupsLastErrorString"));
        return loaded;
    }();
    return cups;
}

}  // namespace

void SubmitToCups(const QString& printerName, const QString& pdfPath, const QString& title) {
    const Cups& cups = LoadCups();
    if (cups.printFile == nullptr)
        throw EPrinter(QCoreApplication::translate("QtPrinter", "CUPS (libcups.so.2) is not available").toStdString());
    const int job = cups.printFile(printerName.toUtf8().constData(), QFile::encodeName(pdfPath).constData(),
                                   title.toUtf8().constData(), 0, nullptr);
    if (job == 0) {
        const char* reason = cups.lastErrorString != nullptr ? cups.lastErrorString() : nullptr;
        const QString refused = QCoreApplication::translate("QtPrinter", "printer %1 refused the job").arg(printerName);
        throw EPrinter(
            (reason != nullptr ? refused + QStringLiteral(": ") + QString::fromUtf8(reason) : refused).toStdString());
    }
}

}  // namespace printing
