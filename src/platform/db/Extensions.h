#pragma once

#include <QString>

struct sqlite3;

namespace db {

// Registers on one connection what the old engine's SQL needs:
//  - collation TRNOCASE: Turkish case folding (i/İ, ı/I, ç/Ç, ğ/Ğ, ö/Ö, ş/Ş, ü/Ü) and the Turkish
//    alphabet order, digits before letters;
//  - mid(s, start[, len]) 1-based; instr(start, haystack, needle) without regard to Turkish case
//    (the 2-argument built-in stays); ucase/lcase with Turkish letters;
//  - trimblanks(s): s without the blanks around it that QString::trimmed takes (every character Qt
//    counts as a blank), Null as the empty text; always a text;
//  - like(pattern, value[, escape]) as the old engine's wildcards: * ? # [a-z] [!…], without regard
//    to Turkish case; "%" and "_" are ordinary characters; a pattern it cannot read is an error
//    "jet_pattern: …" (PlatformError 93), not a match.
// The database layer calls it on every connection; the template builder calls it too.
void registerExtensions(sqlite3* connection);

// The ORDER BY term of a text column whose equal texts make groups after the query: TRNOCASE
// order, and texts equal in it but for letter case ("8A", "8a") apart by their exact text, as
// TextOrder::ExactText (platform/regional) orders them, so that each group comes in one run.
QString groupedOrderBy(const QString& column);

// The collation and the matcher on their own, for code that compares outside SQL.
int compareTurkish(const QString& a, const QString& b);     // <0, 0, >0 as TRNOCASE
QString turkishUpper(const QString& s);
QString turkishLower(const QString& s);
// 1 match, 0 no match, -1 a pattern that cannot be read.
int jetLike(const QString& value, const QString& pattern);

} // namespace db
