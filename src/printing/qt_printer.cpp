#include "printing/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "printing/cups_submit.h"
#include "printing/printer_failure.h"

namespace printing {
namespace {

// At 300 dpi the report's fixed offsets (25 units, 8-unit pens) have their intended size; a printer's
// native 1200 dpi would shrink the page to a quarter.
constexpr int kResolution = 300;
// What a typical office printer cannot reach at the paper's edges; PDF pages get the same frame.
constexpr double kPdfMarginMillimetres = 6.35;

// Qt's PDF engine does not report a failed write (a full disk, a file size limit): the job still "ends".
// A PDF written in full ends with its trailer.
bool EndsWithPdfTrailer(const QString& path) {
    QFile file(path);
    constexpr qint64 kTail = 16;
    if (!file.open(QIODevice::ReadOnly) || file.size() < kTail || !file.seek(file.size() - kTail)) return false;
    return file.read(kTail).contains("%%EOF");
}

// The paper of the country, with a frame that a typical office printer cannot reach either.
QPageLayout PdfPageLayout() {
    const QMarginsF margins(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres);
    return QPageLayout(LocalPaperSize(), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}  // namespace

QtPrinter::QtPrinter(QString pdfFolder, QString cupsName)
    : folder(std::move(pdfFolder)),
      systemPrinterName(std::move(cupsName)),
      device(QPrinter::HighResolution),
      canvas(*this, painter, device) {
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setResolution(kResolution);
    device.setCreator(QStringLiteral("Quarvel 1.6"));
}

QtPrinter::~QtPrinter() {
    Abort();
}

std::unique_ptr<QtPrinter> QtPrinter::PdfFolder(const QString& folder, EarlierFile earlier) {
    std::unique_ptr<QtPrinter> printer(new QtPrinter(folder, {}));
    printer->earlierFiles = earlier;
    printer->device.setPageLayout(PdfPageLayout());
    return printer;
}

std::unique_ptr<QtPrinter> QtPrinter::SystemPrinter(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "there is no printer named %1"), name);
    std::unique_ptr<QtPrinter> printer(new QtPrinter({}, name));
    // The printer's own paper and unprintable margins, from CUPS.
    const QPrinter native(info, QPrinter::HighResolution);
    printer->device.setPageLayout(native.pageLayout());
    return printer;
}

QString QtPrinter::Name() const {
    return systemPrinterName.isEmpty() ? QCoreApplication::translate("QtPrinter", "PDF files in %1").arg(folder)
                                       : systemPrinterName;
}

void QtPrinter::SetTitle(const QString& title) {
    device.setDocName(title);
}

void QtPrinter::SetOrientation(Orientation orientation) {
    device.setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void QtPrinter::BeginDoc() {
    if (Printing()) throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "a job is already printing on %1"), Name());
    const QString spoolFolder = systemPrinterName.isEmpty() ? folder : QDir::tempPath();
    // Beside its final place, so that finishing the job is a rename within one file system.
    spoolFile = std::make_unique<QTemporaryFile>(spoolFolder + QStringLiteral("/.quarvel-XXXXXX.pdf"));
    if (!spoolFile->open()) {
        spoolFile.reset();
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot write in %1"),
                             QDir::toNativeSeparators(spoolFolder));
    }
    spoolFile->close();
    device.setOutputFileName(spoolFile->fileName());
    if (!painter.begin(&device)) {
        spoolFile.reset();
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot start a job on %1"), Name());
    }
    pageNumber = 1;
    canvas.Begin();
}

void QtPrinter::NewPage() {
    RequireJob();
    if (!device.newPage())
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot start a new page on %1"), Name());
    ++pageNumber;
}

void QtPrinter::EndDoc() {
    RequireJob();
    deliveredFile.clear();
    if (!painter.end()) {
        spoolFile.reset();
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot finish the job on %1"), Name());
    }
    if (!EndsWithPdfTrailer(spoolFile->fileName())) {
        spoolFile.reset();
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot write the whole job for %1 (is the disk full?)"),
                             Name());
    }
    pageNumber = 0;
    try {
        Deliver();
    } catch (...) {
        spoolFile.reset();
        throw;
    }
    spoolFile.reset();
}

void QtPrinter::Deliver() {
    if (!systemPrinterName.isEmpty()) {
        SubmitToCups(systemPrinterName, spoolFile->fileName(), device.docName());
        return;
    }
    // Only the last part of the name: a document name never moves the file out of the folder.
    QString baseName = QFileInfo(documentFileName).fileName();
    if (baseName.isEmpty()) baseName = QStringLiteral("report");
    const QString target = QDir(folder).filePath(baseName + QStringLiteral(".pdf"));
    spoolFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    deliveredFile = earlierFiles == EarlierFile::Replace ? ReplaceFile(target) : MoveBeside(target, baseName);
    spoolFile->setAutoRemove(false);
}

// rename() replaces an older report of the same table in one step.
QString QtPrinter::ReplaceFile(const QString& target) {
    if (std::rename(QFile::encodeName(spoolFile->fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot write %1"), QDir::toNativeSeparators(target));
    }
    return target;
}

// An earlier file of the name stays: the job takes the first free name of "<table> (2).pdf", "<table> (3).pdf", ...
// Renaming never replaces a file, so a name taken meanwhile by someone else is passed over too.
QString QtPrinter::MoveBeside(const QString& target, const QString& baseName) {
    constexpr int kMostCopies = 9999;
    QString candidate = target;
    for (int copy = 2; !QFile::rename(spoolFile->fileName(), candidate); ++copy) {
        if (!QFileInfo::exists(candidate) || copy > kMostCopies) {
            throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot write %1"),
                                 QDir::toNativeSeparators(candidate));
        }
        candidate = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(baseName).arg(copy));
    }
    return candidate;
}

void QtPrinter::Abort() noexcept {
    if (painter.isActive()) painter.end();
    spoolFile.reset();
    pageNumber = 0;
}

void QtPrinter::RequireJob() const {
    if (!Printing()) throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "no job is printing on %1"), Name());
}

int QtPrinter::PageWidth() const {
    return device.pageLayout().paintRectPixels(device.resolution()).width();
}
int QtPrinter::PageHeight() const {
    return device.pageLayout().paintRectPixels(device.resolution()).height();
}

QPageSize LocalPaperSize() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

QStringList SystemPrinterNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString DefaultSystemPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<Printer> DefaultPrinter(const QString& fallbackFolder, EarlierFile earlier) {
    const QString name = DefaultSystemPrinterName();
    if (name.isEmpty()) return QtPrinter::PdfFolder(fallbackFolder, earlier);
    return QtPrinter::SystemPrinter(name);
}

std::unique_ptr<QPrinter> NewPreviewDevice(const Printer* printer) {
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setResolution(kResolution);
    const auto* qtPrinter = dynamic_cast<const QtPrinter*>(printer);
    device->setPageLayout(qtPrinter != nullptr ? qtPrinter->PageLayout() : PdfPageLayout());
    return device;
}

}  // namespace printing
