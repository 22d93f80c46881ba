#pragma once

#include <QString>

// File-name patterns as the old tables' users type them: "*" stands for any run of characters, "?" for one
// character, and letters match without regard to case (old tables are often named in capitals).
// A pattern ending in ".*" also matches names without an extension ("*.*" matches every name).
bool MatchesWildcard(const QString& name, const QString& pattern);

// True when name matches one of the ";"-separated patterns of mask, such as "*.db;*.dbf".
bool MatchesMask(const QString& name, const QString& mask);
