#pragma once

#include "core/Islem.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <memory>
#include <optional>

class GridTable;
class PlatformError;
namespace db { class Database; class Recordset; }

// The exam's results as the linked course-management program keeps them: one Notlar row per
// student and linked exam, or for a topic-scan (KTT) exam one KonuTarama row per student, linked
// exam and course. The three export routes fill the records below from their own sources and
// write them through one writer, so the fields every route shares come out the same.

// A Notlar row (key: the student number and DersaneSinavNo).
struct NotlarKaydi {
    qint32 numara = 0;
    QString ad, soyad, sinif;
    // Right and wrong answers of the course groups Türkçe, Matematik, Fen, Sosyal, Yabancı Dil,
    // Din Kültürü.
    std::array<double, 6> dogru{}, yanlis{};
    QString cevaplar, kitapcik;
    QVariant tarih;   // not written when invalid
    double toplam = 0, derTop = 0, sinTop = 0;
    std::optional<double> dersaneSira;
};

// A KonuTarama row (key: DersaneSinavNo, the student number, AktifDersAdi).
struct KonuTaramaKaydi {
    qint32 numara = 0;
    QString ad, soyad, sinif;
    double soruSayisi = 0, dogru = 0, yanlis = 0;
    std::optional<double> bos;
    // The course-management program divides the wrong answers by a number of its own, which
    // depends on the route and never on the exam's net divisor: each route forms the net.
    double net = 0;
    double basari = 0;
    QVariant tarih;
    double dershaneSira = 0, sinifSira = 0, subeSira = 0;
};

// The linked database open for one run, with its results table on its key index. The run's rows
// are one change: held for writing from the start (a database another program holds stops the
// run before any row), stored by onayla(), and none of them stays when the run fails midway. A
// field the linked table lacks throws 3265 before the row is stored.
class BagliSonucYazici {
public:
    // Opens DersaneDosyasi(); `ktt` picks KonuTarama, else Notlar.
    explicit BagliSonucYazici(bool ktt);
    ~BagliSonucYazici();
    void yaz(const NotlarKaydi& k);
    void yaz(const KonuTaramaKaydi& k);
    // Points the linked program at this exam's folder in its Sinavbilgi.ini, then stores the rows
    // written; when the rows cannot be stored the file gets its former value back.
    void onayla();
    db::Database& vt() { return *m_vt; }

private:
    db::Recordset& satirAc(const QVariantList& anahtar);

    std::unique_ptr<db::Database> m_vt;
    Islem m_islem;
    std::unique_ptr<db::Recordset> m_tablo;
};

// Start of every route: false, after the critical box naming the file, when the linked database
// is missing or cannot be read (the box then says why: no read right, held, a folder of its name).
bool DersaneDosyasiVarMi();
// The date a route writes: the text as a date when it is one, else the text unchanged.
QVariant BagliTarih(const QString& tarih);
// A stored value read through its regional text from the start, "." as the decimal point (so
// "12,5" reads 12); Null reads 0.
double BagliSayi(const QVariant& deger);

// The course-management program's student of that number with the exam kind
// "ANADOLU ve FEN LİSESİ": its given names and surname as stored, or nothing.
struct DersaneOgrencisi {
    QString ad, soyad;
};
std::optional<DersaneOgrencisi> DersaneOgrencisiBul(db::Database& vt, qint32 numara);

// A number of a grid cell as the routes read it: its value, an empty one "0", taken by its
// leading number with "." as the decimal point.
double HucreSayisi(GridTable& g, int satir, int sutun);
// The cell's text with every "," made ".", read by its leading number.
double NoktaliSayi(const QString& metin);

// A run of a route that failed: a field missing from a linked table in its critical box (the
// stored-exam route's two lines when `ikiSatir`, else the other routes' three), any other failure
// by KayitHatasiGoster naming the linked database, under the route's name.
void BagliAktarimHatasiGoster(const PlatformError& hata, const QString& rutinAdi, bool ikiSatir);
