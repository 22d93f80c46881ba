#include "app/config_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <exception>
#include <string>

#include "app/general_error_handler.h"
#include "app/print_font_families.h"
#include "app/printer_icon.h"
#include "app/printer_setup_dialog.h"
#include "app/screen_centre.h"
#include "app/tool_tip_switch.h"
#include "report/print_font.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_writes.h"
#include "ui_config_dialog.h"

namespace {

namespace keys = settings::keys;

constexpr int kFirstFontSize = 5;
constexpr int kLastFontSize = 20;
// Longest text a settings value holds.
constexpr int kMaxTextLength = 255;

// Panel positions are 16-bit values: keep the low 16 bits of whatever a stored slot gives.
std::int16_t Low16(std::uint32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

}  // namespace

TForm_QelvarCfg::TForm_QelvarCfg(SettingsFile& settingsFile, PrintFont& font, ToolTipSwitch& toolTipSwitch,
                                 PrinterSetupDialog& printerSetupDialog, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::Form_QelvarCfg>()),
      settings(settingsFile),
      printFont(font),
      toolTips(toolTipSwitch),
      printerSetup(printerSetupDialog) {
    ui->setupUi(this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    ui->OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->ChangePrinter->setIcon(PrinterIcon());

    columnPanels = {ui->PanelNumber, ui->PanelName,   ui->PanelType,   ui->PanelSize,
                    ui->PanelMinVal, ui->PanelMaxVal, ui->PanelDefVal, ui->PanelIndex};
    for (QLabel* panel : columnPanels) panel->installEventFilter(this);
    ui->RadioPortrait->installEventFilter(this);
    ui->RadioLandscape->installEventFilter(this);

    connect(ui->OKButton, &QPushButton::clicked, this, &TForm_QelvarCfg::OKButtonClick);
    connect(ui->CancelButton, &QPushButton::clicked, this, &TForm_QelvarCfg::CancelButtonClick);
    connect(ui->ChangePrinter, &QPushButton::clicked, this, &TForm_QelvarCfg::ChangePrinterClick);
    connect(ui->CheckBoxShowHints, &QCheckBox::toggled, this, &TForm_QelvarCfg::CheckBoxShowHintsClick);

    FormCreate();
}

TForm_QelvarCfg::~TForm_QelvarCfg() = default;

void TForm_QelvarCfg::FormCreate() {
    // The slot grid comes from the panels as laid out, so it follows the form.
    ColumnSlotStep = static_cast<std::int16_t>(ui->PanelName->x() - ui->PanelNumber->x());
    ColumnSlotLeft = static_cast<std::int16_t>(ui->PanelNumber->x());

    ui->ComboBoxFontName->addItems(PrintFontFamilies());
    for (int size = kFirstFontSize; size <= kLastFontSize; ++size) ui->ComboBoxFontSize->addItem(QString::number(size));

    LoadSettings();
}

void TForm_QelvarCfg::LoadSettings() {
    for (std::size_t i = 0; i < kFieldColumnCount; ++i) {
        const std::int32_t slot = settings.ReadNumber(kFieldColumns[i].order);
        // Hand-edited slots may lie anywhere; the arithmetic wraps as the 16-bit positions do.
        const std::int16_t left = Low16(static_cast<std::uint32_t>(slot) * static_cast<std::uint32_t>(ColumnSlotStep) +
                                        static_cast<std::uint32_t>(ColumnSlotLeft));
        columnPanels[i]->move(left, columnPanels[i]->y());
    }

    ui->ComboBoxFontName->setCurrentIndex(ChosenFontNameIndex());
    const int sizeIndex = ui->ComboBoxFontSize->findText(QString::number(printFont.size), Qt::MatchFixedString);
    ui->ComboBoxFontSize->setCurrentIndex(sizeIndex < 0 ? 0 : sizeIndex);

    ui->CheckBoxPrintPageNr->setChecked(settings.ReadFlag(keys::kPrintPageNr));
    ui->CheckBoxPrintDate->setChecked(settings.ReadFlag(keys::kPrintDate));
    ui->CheckBoxPrintGrid->setChecked(settings.ReadFlag(keys::kPrintGrid));
    ui->CheckBoxZebraPattern->setChecked(settings.ReadFlag(keys::kPrintZebraPattern));
    ui->CheckBoxHeader->setChecked(settings.ReadFlag(keys::kPrintHeader));
    ui->CheckBoxSecIndexes->setChecked(settings.ReadFlag(keys::kSecondaryIndex));
    ui->CheckBoxShowHints->setChecked(settings.ReadFlag(keys::kShowHints));

    const bool portrait = settings.ReadFlag(keys::kPortrait);
    ui->RadioPortrait->setChecked(portrait);
    ui->RadioLandscape->setChecked(!portrait);

    // The default "10%" matches no item, so an absent key also shows the second item, "10 %".
    const QString shading = QString::fromStdString(settings.ReadText(keys::kColorZebraPattern));
    const int shadingIndex = ui->ComboBoxZebraShading->findText(shading, Qt::MatchFixedString);
    ui->ComboBoxZebraShading->setCurrentIndex(shadingIndex < 0 ? 1 : shadingIndex);
}

// The font list holds the installed families, while the chosen name may be one that the system prints with a face
// of another family in its place (Arial with its metric-compatible substitute). That name is listed as it is, so
// that Save keeps the name the user chose.
int TForm_QelvarCfg::ChosenFontNameIndex() {
    QComboBox* names = ui->ComboBoxFontName;
    const int index = names->findText(printFont.name, Qt::MatchFixedString);
    if (index >= 0) return index;
    if (printFont.name.isEmpty()) return 0;
    QStringList listed;
    for (int i = 0; i < names->count(); ++i) listed << names->itemText(i);
    const int position = SortedPosition(listed, printFont.name);
    names->insertItem(position, printFont.name);
    return position;
}

void TForm_QelvarCfg::SaveSettings() {
    printFont.name = ui->ComboBoxFontName->currentText().left(kMaxTextLength);
    printFont.size = ui->ComboBoxFontSize->currentText().toInt();
    SettingsWrites writes;
    writes.WriteText(keys::kFontName, printFont.name.toStdString());
    writes.WriteNumber(keys::kFontSize, printFont.size);

    for (std::size_t i = 0; i < kFieldColumnCount; ++i) {
        const std::int16_t offset = Low16(static_cast<std::uint32_t>(columnPanels[i]->x() - ColumnSlotLeft));
        writes.WriteNumber(kFieldColumns[i].order, offset / ColumnSlotStep);
    }

    writes.WriteFlag(keys::kPrintDate, ui->CheckBoxPrintDate->isChecked());
    writes.WriteFlag(keys::kPrintPageNr, ui->CheckBoxPrintPageNr->isChecked());
    writes.WriteFlag(keys::kPrintGrid, ui->CheckBoxPrintGrid->isChecked());
    writes.WriteFlag(keys::kPrintHeader, ui->CheckBoxHeader->isChecked());
    writes.WriteFlag(keys::kPrintZebraPattern, ui->CheckBoxZebraPattern->isChecked());
    writes.WriteFlag(keys::kSecondaryIndex, ui->CheckBoxSecIndexes->isChecked());
    writes.WriteFlag(keys::kPortrait, ui->RadioPortrait->isChecked());
    writes.WriteFlag(keys::kShowHints, ui->CheckBoxShowHints->isChecked());
    writes.WriteText(keys::kColorZebraPattern, ui->ComboBoxZebraShading->currentText().toStdString());
    // One replacement of the file: a refused one leaves the file as it was, never half saved.
    settings.WriteAll(writes);
}

void TForm_QelvarCfg::OKButtonClick() {
    // A refused save writes nothing, but the dialog closes all the same.
    QString failure;
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    accept();
    if (!failure.isEmpty()) QMessageBox::critical(parentWidget(), kApplicationTitle, failure);
}

void TForm_QelvarCfg::CancelButtonClick() {
    ui->CancelButton->setFocus();
    LoadSettings();
    QDialog::reject();
}

void TForm_QelvarCfg::reject() {
    CancelButtonClick();
}

void TForm_QelvarCfg::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    event->accept();
}

void TForm_QelvarCfg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

void TForm_QelvarCfg::hideEvent(QHideEvent* event) {
    // Closing in the middle of a drag must not leave the drag cursor behind.
    EndPanelDrag();
    QDialog::hideEvent(event);
}

void TForm_QelvarCfg::RadioPortraitDblClick() {
    OKButtonClick();
}

void TForm_QelvarCfg::ChangePrinterClick() {
    printerSetup.Execute(this);
}

void TForm_QelvarCfg::CheckBoxShowHintsClick() {
    toolTips.SetShown(ui->CheckBoxShowHints->isChecked());
}

bool TForm_QelvarCfg::ComboBoxFontSizeDragOver(const QObject* target) const {
    return ColumnPanel(target) != nullptr;
}

void TForm_QelvarCfg::ComboBoxFontSizeDragDrop(QLabel* dragged, QLabel* target) {
    const int draggedLeft = dragged->x();
    dragged->move(target->x(), dragged->y());
    target->move(draggedLeft, target->y());
}

bool TForm_QelvarCfg::eventFilter(QObject* watched, QEvent* event) {
    if (QLabel* panel = ColumnPanel(watched)) return HandlePanelMouse(panel, event);
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == ui->RadioPortrait || watched == ui->RadioLandscape)) {
        RadioPortraitDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A panel is dragged from the press of the left button to its release; the mouse stays with the pressed
// panel meanwhile, so its events carry the pointer over the other panels.
bool TForm_QelvarCfg::HandlePanelMouse(QLabel* panel, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            draggedPanel = panel;
            QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
            return true;
        case QEvent::MouseMove:
            if (draggedPanel != panel) return false;
            QGuiApplication::changeOverrideCursor(
                ComboBoxFontSizeDragOver(PanelAt(panel, static_cast<QMouseEvent*>(event)->position()))
                    ? Qt::DragMoveCursor
                    : Qt::ForbiddenCursor);
            return true;
        case QEvent::MouseButtonRelease: {
            if (draggedPanel != panel || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            EndPanelDrag();
            QLabel* target = PanelAt(panel, static_cast<QMouseEvent*>(event)->position());
            if (ComboBoxFontSizeDragOver(target)) ComboBoxFontSizeDragDrop(panel, target);
            return true;
        }
        default:
            return false;
    }
}

void TForm_QelvarCfg::EndPanelDrag() {
    if (draggedPanel == nullptr) return;
    draggedPanel = nullptr;
    QGuiApplication::restoreOverrideCursor();
}

QLabel* TForm_QelvarCfg::PanelAt(const QLabel* from, QPointF position) const {
    const QPoint inStrip = from->mapTo(ui->GroupBoxInfoOrder, position.toPoint());
    return ColumnPanel(ui->GroupBoxInfoOrder->childAt(inStrip));
}

QLabel* TForm_QelvarCfg::ColumnPanel(const QObject* object) const {
    for (QLabel* panel : columnPanels) {
        if (panel == object) return panel;
    }
    return nullptr;
}
