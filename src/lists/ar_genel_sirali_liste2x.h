#pragma once

#include "lists/GenelSiraliListe.h"

// How the two members of the grouped list differ beyond the frame.
struct GrupluListeBicimi {
    std::vector<ListeDersi> dersler;  // in the order they are filled
    std::vector<NetGrubu> gruplar;    // nets printed per group of courses (nine courses)
    QString toplamNetAlani;
    bool dokuzDersToplami = false;    // the total net over the courses' counts, a whole net plain
    QString toplamOrtalamaAlani;      // the total net's average, where printed
    QString puanOrtalamaAlani;        // the score's average, where printed
    QString puanAlani, genelSiraAlani;
    bool numara = false;              // `fld2` and the class rank `fld15`
};

// The ranked list by class, score or branch: the lines of one class (or branch) on pages of their
// own, numbered from 1, closed by the group's average nets.
class GrupluSiraliListe : public GenelSiraliListe {
    Q_OBJECT
public:
    void initialize() override;

protected:
    GrupluSiraliListe(const GenelListeBicimi& cerceve, GrupluListeBicimi bicim, SiraliListeKaynagi kaynak);

    void ailedenBaslat() override;
    void kayitDoldur(int satir) override;
    void veriBitti() override;

private:
    void grubuKapat();
    void sifirla();

    GrupluListeBicimi m_bicim;
    std::optional<QString> GrupAnahtari;  // the group printed so far; none before the first line
    qint32 GrupSayaci = 0;
    std::vector<double> m_dersToplamlari;
    double m_toplamNet = 0;
    double m_puanToplami = 0;
    int m_girenler = 0;  // the group's lines of students who sat, its averages' divisor
};

// The nine-course grouped list.
class ar_genel_sirali_liste2x_8 : public GrupluSiraliListe {
    Q_OBJECT
public:
    explicit ar_genel_sirali_liste2x_8(SiraliListeKaynagi kaynak);
};

// The four/five-course grouped list.
class ar_genel_sirali_liste2x : public GrupluSiraliListe {
    Q_OBJECT
public:
    explicit ar_genel_sirali_liste2x(SiraliListeKaynagi kaynak);
};
