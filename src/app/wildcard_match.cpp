#include "app/wildcard_match.h"

#include <QStringList>

namespace {

bool SameLetter(QChar a, QChar b) {
    return a.toCaseFolded() == b.toCaseFolded();
}

// Greedy match with one back-tracking point: the last "*" seen.
bool MatchesExactly(const QString& name, const QString& pattern) {
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starAt = -1;
    qsizetype nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            nameAtStar = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(const QString& name, const QString& pattern) {
    if (MatchesExactly(name, pattern)) return true;
    if (pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.')) return MatchesExactly(name, pattern.chopped(2));
    return false;
}

bool MatchesMask(const QString& name, const QString& mask) {
    const QStringList patterns = mask.split(u';', Qt::SkipEmptyParts);
    for (const QString& pattern : patterns) {
        if (MatchesWildcard(name, pattern.trimmed())) return true;
    }
    return false;
}
