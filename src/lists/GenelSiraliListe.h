#pragma once

#include "lists/SiraliListeCercevesi.h"

#include <QMap>

#include <array>
#include <optional>
#include <vector>

// How one of the eight ranked-list layouts opened by order differs in its frame: name, margins,
// the titles by order, whether the parameter-file lines print, and its page or group line.
struct GenelListeBicimi {
    QString ad;
    SayfaBosluklari bosluklar;
    QString ilkBaslik;             // Label12 at the start of a run
    QMap<int, QString> basliklar;  // Label12 by the ticked order
    bool parametreGorunur = true;  // fld_ortalamalar prints
    bool kttBasligi = false;       // the header line in the KTT form
    bool grupSatiri = false;       // Label36 and the group key in Field11, else the page number
    double genislik = 11300;       // body width, twips
};

// One course of a list: its right, wrong and (where printed) net fields, the grid columns whose
// counts it adds up, and its footer average.
struct ListeDersi {
    QString dogruAlani, yanlisAlani, netAlani;
    std::vector<int> dogru, yanlis;
    QString ortalamaAlani;
};

// A net printed for several courses together (indexes into the courses).
struct NetGrubu {
    QString alan;
    std::vector<int> dersler;
};

// The nine courses of the flat and phone lists, in their filling order (Türkçe, Tarih, Coğrafya,
// Matematik, Geometri, Fizik, Kimya, Biyoloji, Yabancı Dil).
std::vector<ListeDersi> DokuzDersler();
// The six course groups of the four/five-course phone and grouped lists, each with its net
// (Türkçe, Sosyal, Matematik, Fen, Yabancı Dil, Din Kültürü; the folded groups add the nine-course
// columns).
std::vector<ListeDersi> AltiDersGrubu();

// The frame of the flat, telephone, grouped and KTT lists: the page header with the header line
// `Label1`, the title `Label12`, the parameter-file lines `fld_ortalamalar`, the date `tarih`
// and `Field11` (the page number, or the group key beside `Label36`), filled at every start.
class GenelSiraliListe : public SiraliListeCercevesi {
    Q_OBJECT
public:
    void sectionFormat(report::Section& bolum) override;

protected:
    GenelSiraliListe(const GenelListeBicimi& bicim, SiraliListeKaynagi kaynak);

    void baslat() override;
    // The family's own start steps.
    virtual void ailedenBaslat() = 0;

    const GenelListeBicimi& bicim() const { return m_bicim; }
    report::Section& sayfaBasligi() { return *m_sayfaBasligi; }
    report::Section& detay() { return *m_detay; }
    // Where the column headings begin in the page header.
    static constexpr double SutunUstu = 1900;

    // Writes the right and wrong counts of every course of row `satir` (a zero or empty count as
    // an empty text) and gives back the numbers read from what was printed.
    struct Sayilar {
        std::vector<double> dogru, yanlis;
        double D(const std::vector<int>& dersler) const;
        double Y(const std::vector<int>& dersler) const;
    };
    Sayilar sayilariYaz(int satir, const std::vector<ListeDersi>& dersler);

    // Column building, left to right: a plain column spans the heading rows; a course has its
    // caption in the first row and its sub-columns ("D", "Y", "N") in the last.
    double sutun(const QString& baslik, const QString& alan, double genislik, int hiza = 0x0004 | 0x0080);
    double ders(const QString& baslik, const QStringList& alanlar, const QStringList& altBasliklar,
                const QList<double>& genislikler);
    // The group test of the grouped lists: the group of row `satir` by the order (the branch, the
    // class within its branch, or in the score order no test), one group by its key (GrupAnahtari,
    // SinifAnahtari). True when the group differs from `grup` and a group has begun, so that group
    // is to be closed first; `grup` then takes the row's name, the class's naming its branch where
    // the list has several (SubeliSinifAdi).
    bool grupDegisti(int satir, std::optional<QString>& grup);

    using Ortalamalar = QList<std::pair<QString, double>>;  // footer field and its left edge
    // The average line of a footer section: `Label44` with the caption, then the average fields.
    void ortalamaSatiri(report::Section& bolum, const QString& baslik, const Ortalamalar& alanlar, double genislik);
    // Adds each course's net to its sum and writes it, "#0.00", where the course has a net field;
    // gives back the sum of the printed nets.
    double dersNetleriniYaz(const Sayilar& sayilar, const std::vector<ListeDersi>& dersler,
                            std::vector<double>& toplamlar, bool topla = true);
    // The columns of the nine-course lists: Sıra, Sınıf, Ad Soyad, then TRK, T, MAT, GEO, M, FİZ,
    // KİM, BİO, F, TAR, COĞ, S, DİL, D, TP, the score and the general rank. `dersler` names the
    // right, wrong and average fields of the nine courses in that order, `netler` the six nets.
    Ortalamalar dokuzDersSutunlari(const std::array<std::array<QString, 3>, 9>& dersler, const QStringList& netler,
                                   const QString& puanAlani, const QString& genelSiraAlani);
    // The columns of the four/five-course lists: Sıra, No, Sınıf, Ad Soyad, Matematik and Fen under
    // "Sayısal", Türkçe, Sosyal, Y.Dil and Din K. under "Sözel", the total net, the score, the
    // class rank and the general rank with the captions given.
    Ortalamalar dortDersSutunlari(const QString& toplamNetAlani, const QString& dilOrtalamaAlani,
                                  const QString& puanBasligi,
                                  const QString& sinifSirasiBasligi, const QString& genelSiraBasligi);
    // A label over columns already placed, in the first heading row.
    void ustBaslik(const QString& ad, const QString& metin, double sol, double sag);
    double x = 0;                  // the next column's left edge
    int basliksatiri = 2;          // heading rows under SutunUstu, 300 twips each

private:
    void basliklariOturt();

    GenelListeBicimi m_bicim;
    QString m_grupAnahtari;  // the key of the group named by the caller's `grup`
    bool m_subeli = false;   // the list's students have more than one branch
    report::Section* m_sayfaBasligi;
    report::Section* m_detay;
};
