#pragma once

// The students of a benchmark's large exam, stored by bare SQLite calls so that building an exam
// of 100,000 costs seconds: student i (1 to n) of exam 1, named "ÖĞRENCİ i", in class "8" and one
// of 25 letters, of booklet A, with a score of 200 to 499 and an answers row.

#include <QByteArray>
#include <sqlite3.h>

namespace bench {

// Stores the students into `vt` within the caller's transaction, each with the answer string
// `cevap`; `sutunlar` and `degerler` name further columns of cevrim and the values every student
// takes in them, each text beginning with a comma.
inline void ogrencileriEkle(sqlite3* vt, int n, const QByteArray& cevap, const char* sutunlar = "", const char* degerler = "")
{
    sqlite3_stmt* st = nullptr;
    sqlite3_stmt* ce = nullptr;
    const QByteArray cevrim = QByteArray("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, "
                                         "toplampuan") + sutunlar + ") values (1, ?, ?, ?, 'A', ?" + degerler + ")";
    sqlite3_prepare_v2(vt, cevrim.constData(), -1, &st, nullptr);
    sqlite3_prepare_v2(vt, "insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')", -1, &ce,
                       nullptr);
    for (int i = 1; i <= n; ++i) {
        const QByteArray ad = "ÖĞRENCİ " + QByteArray::number(i);
        const QByteArray sinif = "8" + QByteArray(1, char('A' + i % 25));
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, sinif.constData(), int(sinif.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, 200 + i % 300);
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_bind_int(ce, 1, i);
        sqlite3_bind_text(ce, 2, cevap.constData(), int(cevap.size()), SQLITE_STATIC);
        sqlite3_step(ce);
        sqlite3_reset(ce);
    }
    sqlite3_finalize(st);
    sqlite3_finalize(ce);
}

} // namespace bench
