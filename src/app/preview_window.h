#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;
namespace printing {
class Printer;
}

// The print preview of one table's report: its pages as the current printer would print them, page by page, with
// zoom, and a Print button that prints the table.
class PreviewWindow : public QDialog {
    Q_OBJECT
  public:
    // Runs the report of the table on the given printer; false when it failed (the user has seen why).
    using DrawReport = std::function<bool(std::unique_ptr<printing::Printer> printer)>;
    // Prints the table on the current printer.
    using PrintTable = std::function<void()>;

    // The pages are laid out as currentPrinter lays out its own.
    PreviewWindow(const QString& tableName, const printing::Printer* currentPrinter, DrawReport drawReport,
                  PrintTable printTable, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Draws the report into the preview; false when it failed, and the window is not worth showing.
    bool Draw();

    int PageCount() const;
    int CurrentPage() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowPage(int page);
    void ShowPageNumber();
    void PrintClick();

    QString printerName;
    DrawReport drawReport;
    PrintTable printTable;
    std::unique_ptr<QPrinter> device;
    QPrintPreviewWidget* view = nullptr;
    QLabel* pageNumber = nullptr;
    QToolButton* previousButton = nullptr;
    QToolButton* nextButton = nullptr;
    bool drawn = false;
};
