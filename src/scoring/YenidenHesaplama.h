#pragma once

#include "scoring/PuanFormulleri.h"

#include <QStringList>

namespace db { class Database; }

// Stored students of the exam whose booklet is a letter the exam does not use (KitapcikVar), one
// line each: number, name, booklet. An empty booklet is not listed.
QStringList TanimsizKitapcikliOgrenciler(db::Database& sinavDb, qint32 sinavNo);

// Recomputes the scores and ranks of every stored cevrim row of the exam from its stored group
// counts (Null as 0): the first and second score (or the %Net of a topic-scan exam), the
// private-school score, and their ranks in the whole exam, the branch (cev_Sube) and branch and
// class (cev_Sube with cev_ogrsnf). Refuses, changing nothing, when TanimsizKitapcikliOgrenciler
// lists anyone; returns whether it ran. All writes run in one transaction; errors reach the caller.
bool SonuclariYenidenHesapla(db::Database& sinavDb, const PuanlamaAyarlari& ayarlar, qint32 sinavNo);
