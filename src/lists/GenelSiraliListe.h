#pragma once

#include "lists/SiraliListeCercevesi.h"

#include <QMap>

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

    // Column building, left to right: a plain column spans the heading rows; a course has its
    // caption in the first row and its sub-columns ("D", "Y", "N") in the last.
    double sutun(const QString& baslik, const QString& alan, double genislik, int hiza = 0x0004 | 0x0080);
    double ders(const QString& baslik, const QStringList& alanlar, const QStringList& altBasliklar,
                const QList<double>& genislikler);
    // A label over columns already placed, in the first heading row.
    void ustBaslik(const QString& ad, const QString& metin, double sol, double sag);
    double x = 0;                  // the next column's left edge
    int basliksatiri = 2;          // heading rows under SutunUstu, 300 twips each

private:
    GenelListeBicimi m_bicim;
    report::Section* m_sayfaBasligi;
    report::Section* m_detay;
};
