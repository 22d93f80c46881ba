#pragma once

#include <QString>
#include <QStringList>

struct PrintModeArguments {
    QStringList tables;
    QString outputFolder;  // PDF files go here; empty: the current folder
    QString printerName;   // a system printer instead of PDF files
    QString settingsFile;  // empty: the usual settings file
    QString passwordFile;  // passwords of protected tables, one per line
    bool listPrinters = false;
    bool stopOnError = false;
    bool help = false;
    QString error;  // what is wrong with the command line; empty when it is usable
};

// arguments holds the program name first, as QCoreApplication::arguments() does.
PrintModeArguments ParsePrintModeArguments(const QStringList& arguments);

extern const char* const kPrintModeHelp;
