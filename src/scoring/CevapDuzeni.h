#pragma once

#include "scoring/KitapcikSiralari.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace db { class Database; }

// The layout an answer string is stored under: the question count of each course code 1 to 10
// when the answers were read, the courses' stretches following one another in code order. It is
// kept beside the string (`ogr_sorusayilari`, the ten counts joined by commas), so that a path
// that cuts the string by the exam's counts of today can tell a string read under other counts
// from one it can mark.

inline constexpr char CevapDuzeniSutunu[] = "ogr_sorusayilari";

// The layout of counts per course code (index 1 to 10); Null when a count is not known (negative).
QVariant CevapDuzeni(const std::array<int, 11>& soruSayisi);

// Whether the answers table of `sinavDb` keeps the layout (a database made before it did not).
bool CevapDuzeniTutulur(db::Database& sinavDb);

// The courses of `dersler` whose count is not the one the string was stored under, each as
// "Türkçe (20 yerine 21)", or nothing when the string reads under today's counts. A string stored
// without its layout (by a version that kept none, or a row written by hand) is read under
// today's counts, as it always was.
std::optional<QStringList> DegisenDersler(const QVariant& duzen, const QVector<SiraDersi>& dersler);

// The refusal of a path that would mark stored answers read under other counts: the courses whose
// counts changed since, and the students (by number) whose answers cannot be read so.
QString DegisenDuzenMetni(const QStringList& dersler, const QStringList& numaralar);
