#include "main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "settings/settings_file.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

}  // namespace

void MainWindowFixture::SetUp() {
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("tables/sub.db")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("others")));
    tables = QFileInfo(root.filePath(QStringLiteral("tables"))).canonicalFilePath();
    others = QFileInfo(root.filePath(QStringLiteral("others"))).canonicalFilePath();
    for (const char* name : {"CUST.DB", "orders.dbf", "notes.txt", ".hidden.db"})
        WriteFile(tables + u'/' + QString::fromLatin1(name), "x");
    WriteFile(others + QStringLiteral("/OTHER.DB"), "x");
    qputenv("QUARVEL_SETTINGS", root.filePath(QStringLiteral("QUARVL13.INI")).toLocal8Bit());
    qputenv("QUARVEL_ALIASES", root.filePath(QStringLiteral("aliases.ini")).toLocal8Bit());
    WriteSettings({});
    WriteAliases({});
}

void MainWindowFixture::WriteSettings(const QString& text) const {
    WriteFile(QDir(scratch.path()).filePath(QStringLiteral("QUARVL13.INI")), text.toUtf8());
}

void MainWindowFixture::WriteAliases(const QString& text) const {
    WriteFile(QDir(scratch.path()).filePath(QStringLiteral("aliases.ini")), text.toUtf8());
}

QString MainWindowFixture::ReadSetting(const char* section, const char* key) const {
    const SettingsFile settings(QDir(scratch.path()).filePath(QStringLiteral("QUARVL13.INI")).toStdString());
    return QString::fromStdString(settings.ReadText(section, key, "<absent>"));
}

std::unique_ptr<TForm_PrintTable> MainWindowFixture::OpenWindowOnTables(const QString& settings) {
    WriteSettings(settings + QStringLiteral("[System]\nLastDirectory=%1\n").arg(tables));
    auto window = OpenWindow();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

void MainWindowFixture::ClickEntry(QListWidget& list, const QString& text, Qt::KeyboardModifiers modifiers) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(found.front()).center());
}

QStringList MainWindowFixture::EntryTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
}
