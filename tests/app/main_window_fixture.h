#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"

// A scratch folder with a settings file and an aliases file named by QUARVEL_SETTINGS and QUARVEL_ALIASES,
// and a folder of tables: CUST.DB, orders.dbf, notes.txt, the hidden .hidden.db and a folder sub.db.
class MainWindowFixture : public testing::Test {
  protected:
    void SetUp() override;

    void WriteSettings(const QString& text) const;
    void WriteAliases(const QString& text) const;
    QString ReadSetting(const char* section, const char* key) const;

    std::unique_ptr<TForm_PrintTable> OpenWindow() const { return std::make_unique<TForm_PrintTable>(); }
    // Opens the window on the tables folder, shown, so that entries can be clicked; settings holds
    // any further settings.
    std::unique_ptr<TForm_PrintTable> OpenWindowOnTables(const QString& settings = {});

    template <typename Control>
    static Control* Child(const TForm_PrintTable& window, const char* name) {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        if (!control) ADD_FAILURE() << "no control " << name;
        return control;
    }
    static void ClickEntry(QListWidget& list, const QString& text, Qt::KeyboardModifiers modifiers = {});
    static QStringList EntryTexts(const QListWidget& list);

    QTemporaryDir scratch;
    QString tables;  // canonical path of the tables folder
    QString others;  // canonical path of a second folder, holding OTHER.DB
};
