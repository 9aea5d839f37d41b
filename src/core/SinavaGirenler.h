#pragma once

#include <QString>

// Who an exam's results count. A student whose sheet was read (an answer string stored under his
// number, a sheet of blanks included) is scored, ranked and counted; a student the exam holds
// without a sheet (registered in advance from the linked program, or typed into the students'
// window before his sheet came, which keeps an answers row with no answer string for his answers
// to be typed into) has no score and no rank, and is in no rank's denominator, class size, total,
// average, item count, analysis or transfer of results. Every reading of results takes its
// students from here, so that the evaluation, the recalculation, the reader and every output
// count the same students; a list of the registered students is the only one that names the others.

// The condition, true for a student who sat, on a row of `cevrim` (or of the name given to it).
QString SinavaGirdiKosulu(const QString& cevrim = QStringLiteral("cevrim"));

// The students who sat as a table named `cevrim` (or the name given), to stand where a query
// reads `from cevrim`: its columns are those of cevrim.
QString SinavaGirenler(const QString& ad = QStringLiteral("cevrim"));

// The condition, true for an answers row that is a sheet read (of `OgrenciCevaplari`, or of the
// name given to it): a row without an answer string holds no answers and counts for nobody. Every
// exam holds an index of these rows' numbers (OgrenciCevaplari__girenler), so that who sat is read
// from the index alone.
QString GirenCevapKosulu(const QString& cevaplar = QStringLiteral("OgrenciCevaplari"));
