#pragma once

#include "core/TypedNumbers.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/Siralama.h"

#include <QVector>

#include <array>

class KontrolListesi;
struct AnahtarTablosu;
namespace db { class Database; }

// One control-list row's result: right and wrong per course code (1..10) and the scores.
struct SatirSonucu {
    std::array<int, 11> dogru{};
    std::array<int, 11> yanlis{};
    OgrenciPuanlari puan;

    GrupSayilari grupSayilari() const;
};

// The student number of a control-list number text, read as every typed whole number is ("1.234"
// is 1234, "77,5" and "9e4" no number): from 0, a paper that is not stored, to 2147483647. An
// empty text is 0.
OkunanSayi ListeNumarasi(const QString& metin);
// The refusal of a number text that ListeNumarasi refuses ("Öğrenci numarası "77,5" bir tam
// sayı değil."); empty for a number it takes.
QString ListeNumarasiReddi(const QString& metin);
// ListeNumarasi's number; PlatformError 13 with ListeNumarasiReddi when it refuses it.
qint32 OgrenciNumarasi(const QString& metin);
// Why the list cannot be stored as it stands, empty when it can: the first row whose number
// ListeNumarasi refuses, or the first two rows that would be stored under one number other than
// 0, each named by its row and number text. Stored so, one paper would be lost or land elsewhere.
QString ListeNumaraHatasi(const KontrolListesi& liste);

// Marks every row of the control list from the answer string it is stored with (SatirCevapDizisi
// under `soruSayilari`, per course code) against the key of the row's booklet, as every road marks
// a sheet (CevapDizisiniIsaretle). Writes the right and wrong counts into columns 16 to 33 and 49, 50.
QVector<SatirSonucu> ListeyiIsaretle(KontrolListesi& liste, const AnahtarTablosu& anahtarlar,
                                     const std::array<int, 11>& soruSayilari);

// Scores every marked row and writes columns 34 and 38 ("#000.000", empty unless above 0),
// 42 ("#000.000" above 0, else "#000") and 46, 47. AktifDersAdi and its companions are left
// naming the last row's group.
void ListeyiPuanla(KontrolListesi& liste, QVector<SatirSonucu>& sonuclar, const PuanlamaAyarlari& ayarlar);

// Everything the run needs to store besides the list.
struct KayitAyarlari {
    qint32 sinavNo = 0;
    std::array<int, 11> soruSayisi{};   // per course code, for the stored answer string
    qint16 sozel = 0;
    qint16 sayisal = 0;
    bool ktt = false;
    // The exam's earlier conversion (its cevrim rows and every stored answer sheet) is replaced:
    // deleted in the store's own transaction, so that it is never lost without the new one.
    bool oncekiCevrimiSil = false;
};
// The working exam's number and question counts, with the two key counts of the window.
KayitAyarlari CalismaKayitAyarlari(qint16 sozel, qint16 sayisal, bool ktt);

// The whole evaluation of a corrected control list after the window's checks and reloads:
// marks and scores every row, optionally replaces the groups' means and deviations by this
// run's (ZKLPar.txt), stores each student, ranks the whole exam again with them
// (KayitliSiralariYenile; a list row not stored is ranked within the list), shows each stored
// row's ranks in the list and orders the list by the first score. A list whose
// numbers ListeNumaraHatasi refuses is not marked or stored: PlatformError 13 with the refusal.
// All stores run in one transaction: when any fails, the database is as it was before and the error
// reaches the caller.
void ListeyiDegerlendir(KontrolListesi& liste, const AnahtarTablosu& anahtarlar, PuanlamaAyarlari ayarlar,
                        const KayitAyarlari& kayit, db::Database& sinavDb, bool ortalamaSapma);
