#pragma once

#include "scoring/PuanFormulleri.h"

#include <QStringList>

namespace db { class Database; }

// Stored students of the exam whose booklet is a letter the exam does not use (KitapcikVar), one
// line each: number, name, booklet. An empty booklet is not listed.
QStringList TanimsizKitapcikliOgrenciler(db::Database& sinavDb, qint32 sinavNo);

// Recomputes the results of every stored cevrim row of the exam. Only a student who sat
// (SinavaGirdiKosulu) is scored and ranked; the others are stored with no score and no rank.
// A student whose answers are
// stored (an answer string with a mark) is first marked again from it, each course against the
// key of his booklet of that course as every marking path reads it, so a booklet changed since the
// evaluation reaches his course and group counts; a student whose counts do not come from an
// answer string keeps his stored counts (Null as 0). Then the first and second score (or the %Net
// of a topic-scan exam), the private-school score, and their ranks in the whole exam, the branch
// (cev_Sube) and branch and class (cev_Sube with cev_ogrsnf), as SinaviSirala ranks them. Refuses, changing nothing, when
// TanimsizKitapcikliOgrenciler lists anyone, or when a student is to be marked and the key, a
// marked student's booklet or his answers under today's counts (CevapDuzeniDenetimi) do not
// read; the refusal, naming the students, stands in `red`. An answers row marked that was stored
// without its layout, its length that of today's counts, is stored with today's layout. Returns whether it ran.
// All writes run in one transaction; errors reach the caller.
bool SonuclariYenidenHesapla(db::Database& sinavDb, const PuanlamaAyarlari& ayarlar, qint32 sinavNo,
                             QString* red = nullptr);
