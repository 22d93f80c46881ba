#include "app/preview_window.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "app/printer_icon.h"
#include "app/screen_centre.h"
#include "printing/preview_printer.h"
#include "printing/qt_printer.h"

namespace {

// Each click on a zoom button scales the page by this much.
constexpr qreal kZoomStep = 1.25;

QToolButton* NewTool(QWidget* parent, const char* name, const QString& text, const QIcon& icon = {}) {
    auto* tool = new QToolButton(parent);
    tool->setObjectName(QString::fromLatin1(name));
    tool->setText(text);
    tool->setIcon(icon);
    tool->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    return tool;
}

}  // namespace

PreviewWindow::PreviewWindow(const QString& tableName, const printing::Printer* currentPrinter, DrawReport draw,
                             PrintTable print, QWidget* parent)
    : QDialog(parent, Qt::Window),
      printerName(currentPrinter != nullptr ? currentPrinter->Name() : QString()),
      drawReport(std::move(draw)),
      printTable(std::move(print)),
      device(printing::NewPreviewDevice(currentPrinter)) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Quarvel : %1 - Preview").arg(tableName));

    view = new QPrintPreviewWidget(device.get(), this);
    view->setObjectName(QStringLiteral("PreviewPages"));
    view->setViewMode(QPrintPreviewWidget::SinglePageView);
    view->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        drawn = drawReport(std::make_unique<printing::PreviewPrinter>(*printer, printerName));
    });
    connect(view, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::ShowPageNumber);

    auto* previous = previousButton =
        NewTool(this, "ButtonPrevious", tr("Pre&vious"), style()->standardIcon(QStyle::SP_ArrowBack));
    auto* next = nextButton = NewTool(this, "ButtonNext", tr("&Next"), style()->standardIcon(QStyle::SP_ArrowForward));
    pageNumber = new QLabel(this);
    pageNumber->setObjectName(QStringLiteral("LabelPage"));
    auto* zoomOut = NewTool(this, "ButtonZoomOut", tr("Zoom &Out"));
    auto* zoomIn = NewTool(this, "ButtonZoomIn", tr("Zoom &In"));
    auto* wholePage = NewTool(this, "ButtonWholePage", tr("&Whole Page"));
    auto* pageWidth = NewTool(this, "ButtonPageWidth", tr("Page Wi&dth"));
    auto* printButton = NewTool(this, "ButtonPrint", tr("&Print"), PrinterIcon());
    auto* close = NewTool(this, "ButtonClose", tr("&Close"));
    printButton->setToolTip(tr("Print the table on %1").arg(printerName));

    connect(previous, &QToolButton::clicked, this, [this] { ShowPage(CurrentPage() - 1); });
    connect(next, &QToolButton::clicked, this, [this] { ShowPage(CurrentPage() + 1); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { view->zoomOut(kZoomStep); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { view->zoomIn(kZoomStep); });
    connect(wholePage, &QToolButton::clicked, view, &QPrintPreviewWidget::fitInView);
    connect(pageWidth, &QToolButton::clicked, view, &QPrintPreviewWidget::fitToWidth);
    connect(printButton, &QToolButton::clicked, this, &PreviewWindow::PrintClick);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence::MoveToPreviousPage, this), &QShortcut::activated, previous,
            &QToolButton::click);
    connect(new QShortcut(QKeySequence::MoveToNextPage, this), &QShortcut::activated, next, &QToolButton::click);
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, zoomIn, &QToolButton::click);
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, zoomOut, &QToolButton::click);

    auto* tools = new QHBoxLayout;
    for (QWidget* tool : std::initializer_list<QWidget*>{previous, pageNumber, next}) tools->addWidget(tool);
    tools->addSpacing(24);
    for (QWidget* tool : std::initializer_list<QWidget*>{zoomOut, zoomIn, wholePage, pageWidth}) tools->addWidget(tool);
    tools->addStretch();
    tools->addWidget(printButton);
    tools->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(view, 1);

    // Room for a whole page at a size that can be read, and for the window's frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(std::min(room.width() * 3 / 4, 900), room.height() * 17 / 20);
    }
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

bool PreviewWindow::Draw() {
    view->updatePreview();
    ShowPageNumber();
    return drawn;
}

int PreviewWindow::PageCount() const {
    return view->pageCount();
}

int PreviewWindow::CurrentPage() const {
    return view->currentPage();
}

void PreviewWindow::ShowPage(int page) {
    view->setCurrentPage(std::clamp(page, 1, std::max(1, PageCount())));
    ShowPageNumber();
}

void PreviewWindow::ShowPageNumber() {
    pageNumber->setText(tr("Page %1 of %2").arg(CurrentPage()).arg(PageCount()));
    previousButton->setEnabled(CurrentPage() > 1);
    nextButton->setEnabled(CurrentPage() < PageCount());
}

// The table prints as shown: the same report, with the same settings, on the printer the pages were laid out for.
void PreviewWindow::PrintClick() {
    accept();
    printTable();
}
