#pragma once

#include <QString>
#include <QStringList>

// The desktop program keeps the paths of tables as shown paths (engine/shown_path.h): a file name that is not
// UTF-8 is listed, typed and printed with its stray bytes written \xHH, and opened by its real bytes. Qt's
// own file names cannot carry such bytes, and QDir leaves such files out of its lists.

// A path as Qt gives it (the directory list, the home folder), shown.
QString ShownPathOf(const QString& qtPath);

// The shown names of the plain files of folder (a shown path; empty for the current one): regular files and links to
// them, without hidden files, folders and special files, sorted by name without regard to case, as QDir lists them.
QStringList PlainFileNames(const QString& folder);
