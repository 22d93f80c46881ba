#include "app/plain_files.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/shown_path.h"

QString ShownPathOf(const QString& qtPath) {
    return QString::fromStdString(engine::ShownPath(QFile::encodeName(qtPath).toStdString()));
}

QStringList PlainFileNames(const QString& folder) {
    namespace fs = std::filesystem;
    QStringList names;
    std::error_code error;
    const fs::path path = folder.isEmpty() ? fs::path(".") : fs::path(engine::PathBytes(folder.toStdString()));
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        std::error_code statusError;
        if (name.starts_with('.') || !entry->is_regular_file(statusError)) continue;
        names << QString::fromStdString(engine::ShownPath(name));
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
