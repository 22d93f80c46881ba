#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// Opens a folder in the desktop's file manager.
using FolderOpener = std::function<void(const QString& folder)>;

// Tells where the PDF files of a Print command went (one folder, as they come from one printer), with a button
// that opens that folder.
void ShowPdfFilesBox(QWidget* parent, const QStringList& files, const FolderOpener& openFolder);

// The desktop's own way to open a folder.
void OpenFolderOnDesktop(const QString& folder);
