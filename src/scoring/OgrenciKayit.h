#pragma once

#include "scoring/Degerlendirme.h"

// A transaction on the exam database: begun when made, kept by kaydet(), rolled back otherwise.
class KayitIslemi {
public:
    explicit KayitIslemi(db::Database& veritabani);
    ~KayitIslemi();
    KayitIslemi(const KayitIslemi&) = delete;
    KayitIslemi& operator=(const KayitIslemi&) = delete;
    void kaydet();

private:
    db::Database& m_veritabani;
    bool m_bitti = false;
};

// Stores every control-list row whose number is not 0 into its cevrim row (found by exam and
// number; edited when there, added otherwise) and its OgrenciCevaplari row. Pre-registered rows
// keep the columns the list does not carry. Errors reach the caller.
void ListeyiKaydet(db::Database& sinavDb, const GridTable& liste, const QVector<SatirSonucu>& sonuclar,
                   const KayitAyarlari& kayit);

// Writes the list's rank columns into the existing cevrim rows: 43..45 into the _top columns for
// a topic-scan exam, else 35..37 (_top) and 39..41 (_fen); an empty cell stores 0.
void SiralariKaydet(db::Database& sinavDb, const GridTable& liste, qint32 sinavNo, bool ktt);

// Writes the private-school ranks of the given students (0 for no rank).
void OzelSiralariKaydet(db::Database& sinavDb, const QVector<qint32>& numaralar, const QVector<Siralar>& siralar,
                        qint32 sinavNo);
