#pragma once

#include "scoring/PuanFormulleri.h"
#include "scoring/Siralama.h"

#include <QVector>

#include <array>

class KontrolListesi;
struct AlanHaritasi;
struct AnahtarTablosu;
namespace db { class Database; }

// One control-list row's result: right and wrong per course code (1..10) and the scores.
struct SatirSonucu {
    std::array<int, 11> dogru{};
    std::array<int, 11> yanlis{};
    OgrenciPuanlari puan;

    GrupSayilari grupSayilari() const;
};

// The student number of a control-list number text: its numeric value rounded to a whole
// number (halves to even); PlatformError 6 when it does not fit 32 bits.
qint32 OgrenciNumarasi(const QString& metin);

// Marks every row of the control list: the answers of each course whose field is read, as many
// questions as the field has characters, against the key of the row's booklet. Writes the right
// and wrong counts into columns 16 to 33 and 49, 50.
QVector<SatirSonucu> ListeyiIsaretle(KontrolListesi& liste, const AlanHaritasi& harita, const AnahtarTablosu& anahtarlar,
                                     bool besDers);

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
// run's (ZKLPar.txt), stores each student, ranks the list in its three scopes, writes every rank
// back (the private-school ranks included) and orders the list by the first score. All stores
// run in one transaction: when any fails, the database is as it was before and the error
// reaches the caller.
void ListeyiDegerlendir(KontrolListesi& liste, const AlanHaritasi& harita, const AnahtarTablosu& anahtarlar,
                        PuanlamaAyarlari ayarlar, const KayitAyarlari& kayit, db::Database& sinavDb,
                        bool besDers, bool ortalamaSapma);
