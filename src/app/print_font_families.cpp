#include "app/print_font_families.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

QString WithoutFoundry(const QString& family) {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    return QString(family).remove(foundry).trimmed();
}

// The names that Qt lists on fontconfig systems for fontconfig's default serif, sans serif and fixed families.
bool IsGenericName(const QString& family) {
    static const std::array<QLatin1StringView, 3> kGenericNames = {
        QLatin1StringView("Serif"), QLatin1StringView("Sans Serif"), QLatin1StringView("Monospace")};
    return std::any_of(kGenericNames.begin(), kGenericNames.end(), [&family](QLatin1StringView generic) {
        return family.compare(generic, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

QStringList PrintFontFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        const QString name = WithoutFoundry(family);
        if (name.isEmpty() || IsGenericName(name) || families.contains(name, Qt::CaseInsensitive)) continue;
        families.insert(SortedPosition(families, name), name);
    }
    return families;
}

int SortedPosition(const QStringList& families, const QString& name) {
    const auto after = std::find_if(families.begin(), families.end(), [&name](const QString& listed) {
        return listed.compare(name, Qt::CaseInsensitive) > 0;
    });
    return static_cast<int>(after - families.begin());
}
