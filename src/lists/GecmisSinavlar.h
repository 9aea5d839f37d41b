#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class GridTable;

// One student's results over the exams of several school years, without any widget: the
// past-exams window keeps its grids in GridTable objects and calls these routines; so do the
// tests and the benchmarks. Every other exam's database is opened read-only by its path and
// closed at once; an exam whose file is missing is skipped.

// One gathered exam of the student.
struct GecmisSinavKaydi {
    QString AdSoyad;
    QString Numara;
    QString SinavNo;
    QString SinavTarih;
    QString SinavAck;
    QString FenPuan;
    QString TopPuan;
    QString SinavYili;
};

// Columns of the result grid `VPuan` (25) and of the print list `SPR_LISTE` (the same and 26).
namespace vpuan {
enum Sutun {
    SinavYili = 1, SinavNo, No, AdSoyad,
    TurD, // then Y and N; the courses follow in threes: Türkçe, Mat, Fen, Sos, Dil, Din
    ToplamNet = 23, LgsPuan, Aciklama,
    GrupAnahtari // print list only
};
constexpr int DersSayisi = 6;
constexpr int SutunSayisi = 25;
} // namespace vpuan

// Column headers of the result grid.
void VPuanHazirla(GridTable& VPuan);

// A stored score in the form "##0.000"; an empty text when there is none (Null, empty or not a
// number), so that such an exam shows no score.
QString PuanMetni(const QVariant& puan);

// The date up to which exams are taken: the working exam's date, today when it is no date.
QDate CalismaSinaviTarihi();

// The school-year label of a start year: 2019 gives "2019-2020".
QString SinavYiliEtiketi(const QVariant& yil);

// Gathers one school year for the student: each exam of the year dated up to the working exam
// in which the student is found (by number, or by number and name) with a KTT score of 0 adds an
// entry to `liste` and a row to `VPuan`. False after an error, which is reported.
[[nodiscard]] bool OncekiSinavlariGetir(GridTable& VPuan, QList<GecmisSinavKaydi>& liste, qint32 numara, const QString& ad,
                          const QString& yil, bool adIle);

// Empties `VPuan` and refills it from the ticked rows of the exam list `spr2` (1 tick,
// 2 year label, 3 exam number), the student found by number alone.
void SeciliSinavBilgileriniGetir(GridTable& VPuan, GridTable& spr2, const QString& numara,
                                 const QList<GecmisSinavKaydi>& liste);

// The class list `sprS` (1 tick, 2 class): each class of the working exam once, ascending.
void SiniflariGetir(GridTable& sprS);

// The student list `spr1` (1 number, 2 name): the students of the ticked classes in the working
// exam and in every exam of the working year up to its date, each number once, sorted by name.
// `ilerle` is told the exams done and their count.
void GecmisOgrenciGetir(GridTable& spr1, GridTable& sprS, const std::function<void(int, int)>& ilerle = {});

// The school-year list `sprSinavYillari` (1 tick, 2 label): the working year back to the
// oldest, the working year ticked and locked.
void SinavYillariniGetir(GridTable& sprSinavYillari);

// The hidden print list: 25 columns of `VPuan` and the student's group key.
void YazdirmaListesiHazirla(GridTable& SPR_LISTE);

// Lays the marked students' blocks onto pages of 57 lines: a block costs 9 lines and one per
// exam row, and starts a new page (filled up with blank rows) when it would cross one.
class YazdirmaListesi {
public:
    static constexpr int SayfaSatiri = 57;
    static constexpr int BlokSatiri = 9;

    explicit YazdirmaListesi(GridTable& liste) : m_liste(liste) {}
    // Every row of `VPuan` as it is, for the student on screen.
    void ekle(GridTable& VPuan, bool adIle);
    // The same as one block of the marked students' list.
    void blokEkle(GridTable& VPuan, bool adIle);

private:
    GridTable& m_liste;
    int m_kullanilan = 0;
    QString m_sonAnahtar;
};
