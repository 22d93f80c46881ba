#include "app/printer_setup_form.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "printing/qt_printer.h"
#include "ui_printer_setup_form.h"

namespace {

constexpr int kPrinterNameRole = Qt::UserRole;
constexpr int kPaperRole = Qt::UserRole;

// The paper a PDF file can have; a system printer offers its own.
const QList<QPageSize::PageSizeId> kPdfPaperSizes = {QPageSize::A4,       QPageSize::Letter, QPageSize::Legal,
                                                     QPageSize::A3,       QPageSize::A5,     QPageSize::B5,
                                                     QPageSize::Executive};

QList<QPageSize::PageSizeId> PaperSizesOf(const QString& systemPrinter) {
    QList<QPageSize::PageSizeId> sizes;
    if (!systemPrinter.isEmpty()) {
        for (const QPageSize& size : QPrinterInfo::printerInfo(systemPrinter).supportedPageSizes()) {
            if (size.id() != QPageSize::Custom && !sizes.contains(size.id())) sizes << size.id();
        }
    }
    return sizes.isEmpty() ? kPdfPaperSizes : sizes;
}

}  // namespace

PrinterSetupForm::PrinterSetupForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::PrinterSetupForm>()) {
    ui->setupUi(this);
    const QString defaultName = printing::DefaultSystemPrinterName();
    for (const QString& name : printing::SystemPrinterNames()) {
        ui->ComboBoxPrinter->addItem(name == defaultName ? tr("%1 (default)").arg(name) : name, name);
    }
    if (ui->ComboBoxPrinter->count() == 0) {
        ui->ComboBoxPrinter->addItem(tr("No printer is installed"));
        ui->RadioSystemPrinter->setEnabled(false);
    }
    connect(ui->RadioSystemPrinter, &QRadioButton::toggled, this, &PrinterSetupForm::FollowKind);
    connect(ui->ComboBoxPrinter, &QComboBox::currentIndexChanged, this,
            [this] { FillPaperSizes(QPageSize::PageSizeId(ui->ComboBoxPaper->currentData(kPaperRole).toInt())); });
    connect(ui->ButtonBrowse, &QPushButton::clicked, this, &PrinterSetupForm::ChooseFolder);
    connect(ui->ButtonBox, &QDialogButtonBox::accepted, this, &PrinterSetupForm::accept);
    connect(ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowPrinter(nullptr);
}

PrinterSetupForm::~PrinterSetupForm() = default;

void PrinterSetupForm::ShowPrinter(const printing::QtPrinter* printer) {
    const bool systemPrinter = printer != nullptr && printer->OutputFolder().isEmpty();
    if (systemPrinter) {
        const int index = ui->ComboBoxPrinter->findData(printer->Name(), kPrinterNameRole);
        if (index >= 0) ui->ComboBoxPrinter->setCurrentIndex(index);
    }
    ui->EditPdfFolder->setText(printer != nullptr && !systemPrinter
                                   ? printer->OutputFolder()
                                   : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    (systemPrinter && ui->RadioSystemPrinter->isEnabled() ? ui->RadioSystemPrinter : ui->RadioPdfFiles)
        ->setChecked(true);
    FollowKind();
    FillPaperSizes(printer != nullptr ? printer->PaperSize() : printing::LocalPaperSize().id());
}

std::unique_ptr<printing::QtPrinter> PrinterSetupForm::TakeChosenPrinter() {
    return std::move(chosen);
}

void PrinterSetupForm::accept() {
    try {
        chosen = MakeChosenPrinter();
    } catch (const printing::EPrinter& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
        return;
    }
    QDialog::accept();
}

void PrinterSetupForm::ChooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Folder of the PDF Files"), ui->EditPdfFolder->text());
    if (!folder.isEmpty()) ui->EditPdfFolder->setText(QDir::toNativeSeparators(folder));
}

void PrinterSetupForm::FollowKind() {
    const bool systemPrinter = ui->RadioSystemPrinter->isChecked();
    ui->ComboBoxPrinter->setEnabled(systemPrinter);
    ui->EditPdfFolder->setEnabled(!systemPrinter);
    ui->ButtonBrowse->setEnabled(!systemPrinter);
    FillPaperSizes(QPageSize::PageSizeId(ui->ComboBoxPaper->currentData(kPaperRole).toInt()));
}

// The paper that the chosen kind of printer offers, keeping shown when it is among them.
void PrinterSetupForm::FillPaperSizes(QPageSize::PageSizeId shown) {
    const QString systemPrinter =
        ui->RadioSystemPrinter->isChecked() ? ui->ComboBoxPrinter->currentData(kPrinterNameRole).toString() : QString();
    ui->ComboBoxPaper->clear();
    for (const QPageSize::PageSizeId size : PaperSizesOf(systemPrinter)) {
        ui->ComboBoxPaper->addItem(QPageSize::name(size), static_cast<int>(size));
    }
    ui->ComboBoxPaper->setCurrentIndex(std::max(0, ui->ComboBoxPaper->findData(static_cast<int>(shown), kPaperRole)));
}

std::unique_ptr<printing::QtPrinter> PrinterSetupForm::MakeChosenPrinter() const {
    std::unique_ptr<printing::QtPrinter> printer;
    if (ui->RadioSystemPrinter->isChecked()) {
        printer = printing::QtPrinter::SystemPrinter(ui->ComboBoxPrinter->currentData(kPrinterNameRole).toString());
    } else {
        const QString typed = ui->EditPdfFolder->text().trimmed();
        const QString folder = QDir(typed).absolutePath();
        if (typed.isEmpty() || !QDir().mkpath(folder)) {
            throw printing::EPrinter(
                tr("cannot make the folder %1").arg(QDir::toNativeSeparators(folder)).toStdString());
        }
        printer = printing::QtPrinter::PdfFolder(folder, printing::EarlierFile::Keep);
    }
    printer->Device().setPageSize(QPageSize(QPageSize::PageSizeId(ui->ComboBoxPaper->currentData(kPaperRole).toInt())));
    return printer;
}
