#pragma once

#include <QStringList>

// The families the configuration dialog offers as printing fonts: each family the system has, once, by its own
// name. Qt adds the foundry to a family that two foundries offer ("C059 [urw]", "Nimbus Sans [URW ]") and lists
// generic names that stand for another family ("Sans Serif"); neither is a family of its own.
QStringList PrintFontFamilies();

// Where name goes in families (kept in the order of their names) so that the list stays in order.
int SortedPosition(const QStringList& families, const QString& name);
