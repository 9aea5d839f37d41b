#pragma once

#include "core/Islem.h"
#include "scoring/Degerlendirme.h"
#include "scoring/SinifGrubu.h"

// Stores every control-list row whose number is not 0 into the first cevrim row of the exam with
// that number (edited when there, added otherwise) and likewise into OgrenciCevaplari.
// Pre-registered rows keep the columns the list does not carry. Each row's class, branch and school
// are written as one group (SinifGruplariniYaz): a sheet without its branch stands in its class's.
// Returns the cevrim row id of each
// list row (0 for a row not stored). `gruplar`: a run of single sheets keeps the exam's groups
// there from one store to the next. Errors reach the caller.
QVector<qint64> ListeyiKaydet(db::Database& sinavDb, const KontrolListesi& liste, const QVector<SatirSonucu>& sonuclar,
                              const KayitAyarlari& kayit, SinifGrubuBellegi* gruplar = nullptr);

// Writes the ranks of each stored list row into its cevrim row: the list's columns 43..45 into the
// _top columns for a topic-scan exam, else 35..37 (_top) and 39..41 (_fen), an empty cell as 0;
// and the private-school ranks (0 for none). `satirlar` as ListeyiKaydet returned them.
void SiralariKaydet(db::Database& sinavDb, const KontrolListesi& liste, const QVector<qint64>& satirlar,
                    const QVector<Siralar>& ozelSiralar, bool ktt);

// The other way: each stored list row's rank columns (those SiralariKaydet reads) take the ranks
// its cevrim row holds, so that the list shows the ranks the exam stored.
void SiralariListeyeOku(db::Database& sinavDb, KontrolListesi& liste, const QVector<qint64>& satirlar, bool ktt);
