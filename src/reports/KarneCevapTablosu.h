#pragma once

#include "scoring/OgrenciBakis.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class GridTable;
namespace report {
class Control;
class Report;
}

// How one report card lays out its question table: the six fields of each half (number, key,
// answer, course, topic, mark), the course codes of each half, the short course names and how
// topics are cut.
struct CevapTablosuDuzeni {
    std::array<std::array<QString, 6>, 2> alanlar;
    std::array<std::vector<int>, 2> dersler;
    std::array<QString, 11> kisaAdlar; // by course code; empty: no short name
    int konuUzunlugu = 0;  // a looked-up topic longer than this is cut to it (0: never)
    int yazimUzunlugu = 0; // a printed topic line longer than this is cut to it (0: never)
};

// The question table of the base report cards: for every question of the exam its number
// within its course, the key of the student's booklet, the student's answer, the course, the
// topic and a mark ("+" right, "-" wrong), one line per question, joined by line breaks, so that
// one record carries a student's whole sheet.
class KarneCevapTablosu {
public:
    explicit KarneCevapTablosu(CevapTablosuDuzeni duzen);

    // Forgets what the last run read (topics, booklets, answers); the exam may have changed since.
    void sifirla();
    // Empties the twelve fields of the table (a new student begins).
    void bosalt(report::Report& rapor) const;
    // Appends the student's lines, each course in the student's booklet of it as every marking
    // path reads it (KitapcikTurleri); a course whose letter names no booklet prints no key
    // letters and no topics, rather than another booklet's.
    void CevapAnahtariGetir(report::Report& rapor, GridTable& cevaplar, const QString& numara);
    // The topic of question `soru` in the booklet, and one blank; a single blank when there is
    // none. Leaves the course's short name in DersKisaAdi.
    QString KonuAdiGetir(int dersKodu, const QString& kitapcik, int soru);

    QString DersKisaAdi;

private:
    struct Yarim {
        std::array<report::Control*, 6> alan;
        int soruSayaci = 0;
        QString sonDers;
    };
    void OgrenciCevapIsaretle(const QString& cevap, bool kayitVar, int dersKodu, Yarim& yarim);
    static void ekle(report::Control* alan, const QString& deger);

    CevapTablosuDuzeni m_duzen;
    QStringList AnahtarHarfleri; // the key letters of the course being printed, from index 1
    QHash<qint64, QString> m_konular; // (course, booklet, question) -> topic, for one run
    // Every student's booklets and answer string, read at the first card of a run.
    struct Ogrenciler {
        KitapcikTurleri kitapciklar;
        QHash<qint64, QString> cevaplar; // the first answer row of each student number
    };
    const Ogrenciler& ogrenciler();
    std::optional<Ogrenciler> m_ogrenciler;
};
