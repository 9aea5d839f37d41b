#pragma once

#include "lists/SiraliListeCercevesi.h"

#include <QMap>
#include <optional>
#include <vector>

class GridTable;

// One course column of a school-grouped list: its field stem (FldTrkDogru, FldTrkYanlis,
// FldTrkNet, FldTrkOrta) and the grid columns whose counts it adds up.
struct OkulListesiDersi {
    QString kok;
    std::vector<int> dogru;
    std::vector<int> yanlis;
};

// The ranked list printed school by school: each school on its own pages, numbered from 1,
// its rows numbered from 1, and a footer with the school's average nets.
class OkulGrupluSiraliListe : public SiraliListeCercevesi {
    Q_OBJECT
public:
    void initialize() override;

protected:
    OkulGrupluSiraliListe(const QString& ad, SiraliListeKaynagi kaynak, std::vector<OkulListesiDersi> dersler,
                          bool netli, QString altBaslik, QString disaAktarmaAdi);

    void baslat() override;
    void kayitDoldur(int satir) override;
    void veriBitti() override;

private:
    void ortalamalariYaz();
    void toplamlariSifirla();

    std::vector<OkulListesiDersi> m_dersler;
    bool m_netli;  // nets, total net and the score average are printed
    QString m_altBaslik;

    // The school of the lines printed so far; none before the first line.
    std::optional<QString> OncekiOkul;
    qint32 OkulSayaci = 0;
    int m_girenler = 0;  // the school's lines of students who sat, its averages' divisor
    QMap<QString, double> m_toplamlar;  // running sums by average field
};

// The four/five-course list: right, wrong and net of six courses, total net, score and ranks.
class ar_okul_genel_sirali_liste : public OkulGrupluSiraliListe {
    Q_OBJECT
public:
    explicit ar_okul_genel_sirali_liste(SiraliListeKaynagi kaynak);
};

// The nine-course list: right and wrong of nine courses, score and ranks.
class ar_okul_genel_sirali_liste_8 : public OkulGrupluSiraliListe {
    Q_OBJECT
public:
    explicit ar_okul_genel_sirali_liste_8(SiraliListeKaynagi kaynak);
};
