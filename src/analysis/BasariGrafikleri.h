#pragma once

#include "analysis/BasariRaporu.h"
#include "platform/chart/ChartModel.h"

#include <QImage>
#include <QList>

class GridTable;

// The frame of the two success chart layouts: landscape, the exam, title, user's title,
// classes and date lines over one chart per page.
class BasariGrafigiTemeli : public BasariRaporuTemeli {
    Q_OBJECT
protected:
    BasariGrafigiTemeli(const QString& ad, const BasariRaporBilgisi& bilgi, const char* baslik);
};

// "Ortalama Doğru Sayılarına Göre Başarı Yüzde Grafiği": the success of each course from
// `sprgrafik`, which holds blocks of one row per course (`dersSayisi` as the window's text);
// a series per block, named by column 2 (the class, or "% Başarı"). The general chart adds
// the percentage to each course's name; the class chart shows the bare names.
class ar_grafik_analiz : public BasariGrafigiTemeli {
    Q_OBJECT
public:
    ar_grafik_analiz(const GridTable& sprgrafik, const QString& dersSayisi, bool sinifGrafigi,
                     const BasariRaporBilgisi& bilgi);
    void reportStart() override;
    void fetchData(bool& eof) override;

    const chart::ChartModel& kart() const { return m_kart; }

private:
    void BasariYuzdeGrafigiCiz();

    const GridTable& m_sprgrafik;
    const QString m_dersSayisi;
    const bool m_sinifGrafigi;
    chart::ChartModel m_kart;
};

// "Dezizudo Bazında Ortalama Doğru Sayılarına Göre Başarı Yüzde Grafiği": the course pictures
// `Cw` from element 1 on, one per page; element 0 is never printed.
class arDersBazindaKonuSinifBasari : public BasariGrafigiTemeli {
    Q_OBJECT
public:
    arDersBazindaKonuSinifBasari(const QList<QImage>& Cw, const BasariRaporBilgisi& bilgi);
    void fetchData(bool& eof) override;

private:
    const QList<QImage>& m_Cw;
};
