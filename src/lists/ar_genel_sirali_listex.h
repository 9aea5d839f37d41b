#pragma once

#include "lists/GenelSiraliListe.h"

#include <vector>

// How the two members of the flat list differ beyond the frame.
struct DuzListeBicimi {
    std::vector<ListeDersi> dersler;  // in the order they are filled
    std::vector<NetGrubu> gruplar;    // group nets (nine courses), or none (each course its net)
    QString toplamNetAlani, toplamNetDeseni;
    QString toplamOrtalamaAlani;      // the total net's average, where printed
    QString puanOrtalamaAlani;        // the score's average, where printed
    bool numara = false;              // the number column `fld2`
    bool sinifSirasi = false;         // the class rank `fld15`
    bool genelSiraCikmasin = false;   // "Genel Sıra Çıkmasın" empties the general rank
    bool yuvarlanmisNet = false;      // each course net taken to two decimals before it is added
    bool sinif = true;                // the class column `fld3`
    QString telefonAlani;             // the telephone column, where printed
};

// The flat ranked list: every grid row a line with counts, nets, score and ranks, and a footer of
// average nets over all listed students.
class DuzSiraliListe : public GenelSiraliListe {
    Q_OBJECT
public:
    void sectionFormat(report::Section& bolum) override;

protected:
    DuzSiraliListe(const GenelListeBicimi& cerceve, DuzListeBicimi bicim, SiraliListeKaynagi kaynak);

    void ailedenBaslat() override;
    void kayitDoldur(int satir) override;

private:
    DuzListeBicimi m_bicim;
    std::vector<double> m_dersToplamlari;
    double m_toplamNet = 0;
    double m_puanToplami = 0;
    int m_girenler = 0;  // the lines of students who sat, the averages' divisor
};

// The ranked list with phone numbers (the order by score): a flat list with each student's
// telephone number.
class TelefonluSiraliListe : public DuzSiraliListe {
    Q_OBJECT
protected:
    using DuzSiraliListe::DuzSiraliListe;
};

// The nine-course phone list: counts of nine courses and the total of their rounded nets.
class ar_Tel_genel_sirali_listex_8 : public TelefonluSiraliListe {
    Q_OBJECT
public:
    explicit ar_Tel_genel_sirali_listex_8(SiraliListeKaynagi kaynak);
};

// The four/five-course phone list: six course groups with their nets, class rank and score average.
class ar_Tel_genel_sirali_listex : public TelefonluSiraliListe {
    Q_OBJECT
public:
    explicit ar_Tel_genel_sirali_listex(SiraliListeKaynagi kaynak);
};

// The nine-course flat list: group nets T, M, F, S and D and their total.
class ar_genel_sirali_listex_8 : public DuzSiraliListe {
    Q_OBJECT
public:
    explicit ar_genel_sirali_listex_8(SiraliListeKaynagi kaynak);
};

// The four/five-course flat list: a net per course, the total net, class rank and score average.
class ar_genel_sirali_listex : public DuzSiraliListe {
    Q_OBJECT
public:
    explicit ar_genel_sirali_listex(SiraliListeKaynagi kaynak);
};
