#pragma once

#include "core/Islem.h"
#include "scoring/Degerlendirme.h"
#include "scoring/SinifGrubu.h"

#include <QHash>

struct KayitliSiralar;

// Stores every control-list row whose number is not 0 into the first cevrim row of the exam with
// that number (edited when there, added otherwise) and likewise into OgrenciCevaplari.
// Pre-registered rows keep the columns the list does not carry. Each row's class, branch and school
// are written as one group (SinifGruplariniYaz): a sheet without its branch stands in its class's.
// Returns the cevrim row id of each
// list row (0 for a row not stored). `gruplar`: a run of single sheets keeps the exam's groups
// there from one store to the next. `yazilacakGruplar`: when given, the groups are found but not
// written (SinifGruplariniBul), each by its cevrim row, for the caller to write in the
// transaction (KayitliSiralariYenile with its ranks). Errors reach the caller.
QVector<qint64> ListeyiKaydet(db::Database& sinavDb, const KontrolListesi& liste, const QVector<SatirSonucu>& sonuclar,
                              const KayitAyarlari& kayit, SinifGrubuBellegi* gruplar = nullptr,
                              QHash<qint64, SinifGrubu>* yazilacakGruplar = nullptr);

// Each stored list row's rank columns take the ranks its cevrim row was given (`siralar`), so that
// the list shows the ranks the exam holds: a topic-scan exam's first-score ranks into columns
// 43..45, else the first score's into 35..37 and the second's into 39..41 (whole exam, class,
// branch), 0 for a student who did not sit. `satirlar` as ListeyiKaydet returned them.
void SiralariListeyeYaz(KontrolListesi& liste, const QVector<qint64>& satirlar, const KayitliSiralar& siralar, bool ktt);
