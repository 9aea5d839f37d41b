#pragma once

#include <QVariant>

#include <array>

namespace db { class Database; }

// The layout an answer string is stored under: the question count of each course code 1 to 10
// when the answers were read, the courses' stretches following one another in code order. It is
// kept beside the string (`ogr_sorusayilari`, the ten counts joined by commas), so that a path
// that cuts the string by the exam's counts of today can tell a string read under other counts
// from one it can mark.

inline constexpr char CevapDuzeniSutunu[] = "ogr_sorusayilari";

// The layout of counts per course code (index 1 to 10); Null when a count is not known (negative).
QVariant CevapDuzeni(const std::array<int, 11>& soruSayisi);

// The exam's count of each course code 1 to 10 today (SoruSayilari; a code without a row, or a
// count below 0, counts 0).
std::array<int, 11> BugunkuSoruSayilari(db::Database& sinavDb);

// The upgrade's part for answers stored before the layout was kept: each row of `sinavDb` without
// a layout whose length is the sum of today's counts was read under them (the counts are the
// ones of the reading until a count is changed, and a count changed before the layout was kept
// leaves the length apart), so today's layout is recorded for it; a later change of counts that
// keeps the sum is then read by the layout. A row of another length stays without one, and is
// refused by its length.
void EskiCevapDuzenleriniKaydet(db::Database& sinavDb);
