#pragma once

#include "reports/KartCercevesi.h"
#include "reports/KarneCevapTablosu.h"
#include "reports/RaporGrafigi.h"

#include <QStringList>
#include <functional>
#include <memory>

struct KarneKaynagi;

// What the two base report cards share: the page header with the exam line, the student block,
// the chart with its title, the headings of the question table, and the card frame's run with
// the chart drawn whenever a student's header is laid out. A card prints one student per row of
// the working list it is given, each student on a new page.
class KarneRaporu : public KartCercevesi {
    Q_OBJECT
public:
    QString OncekiNumara;
    QStringList GrafikDersAdlari; // element 0 unused

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void sectionFormat(report::Section& bolum) override;

    const RaporGrafigi& kart() const { return *m_kart; }

protected:
    // The frame values in which the two cards differ.
    struct Cerceve {
        QString belgeAdi;
        QStringList grafikDersAdlari;
        QString option1Baslik, option1Deger;
        QString option2Baslik, option2Deger;
        QString ozelDeger;
        double option2Punto = 10;
        double grafikGenisligi = 10290;
        CevapTablosuDuzeni cevapTablosu;
    };
    KarneRaporu(const QString& ad, Cerceve cerceve);

    // Student block and chart of the student's group header, the page header, the question
    // table's headings in a header of their own, and its fields in the detail (names from the
    // table layout).
    report::Section& grupBasligi() { return *m_grup; }
    // The chart's questions and student's net texts of category k (from 1).
    virtual QString grafikSoru(int k) const = 0;
    virtual QString grafikNet(int k) const = 0;
    virtual double grafikKurum(int k) const = 0;
    // The institution's average net of a course code, as the last list build computed it.
    static double kurumOrtalamasi(int dersKodu);
    void NetGrafigiCiz();
    // Writes the student block, score and ranks the same way on both cards.
    void ogrenciBlogu();
    void puanlarVeSiralar();
    // Framed cells as the cards draw them.
    report::Control& kutu(const QString& ad, QRectF yer, const QString& metin = {}, bool kalin = false);
    static report::Control& kutu(report::Section& bolum, const QString& ad, QRectF yer, const QString& metin, bool kalin);

    KarneCevapTablosu m_cevapTablosu;

private:
    Cerceve m_cerceve;
    report::Section* m_grup;
    std::unique_ptr<RaporGrafigi> m_kart;

    report::Section* m_detay;
    double m_satirAraligi; // one line of the question table, twips
};
