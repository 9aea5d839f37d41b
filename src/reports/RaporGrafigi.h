#pragma once

#include "platform/chart/ChartModel.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace report {
class Control;
class Section;
}

// A clustered bar chart drawn with a section's own controls (frame, grid lines, bars, labels and
// legend), so it prints as lines, boxes and text on every page it stands on. The layout fills
// model() with its groups and named series and calls ciz() before the section prints; the bars,
// their colours and the legend all follow the model's series. It belongs to its layout (`sahip`),
// which finds its charts among its children.
class RaporGrafigi : public QObject {
    Q_OBJECT
public:
    // Makes the controls inside `alan` of the section for `seriSayisi` series over
    // `kategoriSayisi` categories, more when the model holds more; their names begin with `ad`.
    RaporGrafigi(QObject* sahip, report::Section& bolum, const QString& ad, QRectF alan, int seriSayisi, int kategoriSayisi);

    chart::ChartModel& model() { return m_model; }
    const chart::ChartModel& model() const { return m_model; }
    // Places the bars, the value axis and the labels for the model's current values. Every
    // label is shown whole: the groups' labels wrap under their bars, and where they cannot
    // stand there the chart is turned, its groups one under another with their labels beside
    // them and the bars running across.
    void ciz();
    bool yatay() const { return m_yatay; }

    // The bar of one cell (row and column of the data grid, from 1). A value beyond the value
    // axis is drawn to the plot's edge and crossed there by its cut mark.
    const report::Control& cubuk(int satir, int sutun) const;
    // The colour of the series of that name, as its bars and legend entry show it.
    QColor renk(const QString& seri) const;
    QRectF alan() const { return m_alan; }
    const report::Section& bolum() const { return m_bolum; }

private:
    static constexpr int CizgiSayisi = 21; // value-axis lines at most

    void yerAc(int seri, int kategori);
    void eksen(double alt, double ust, double adim, const std::function<QLineF(double)>& cizgi,
               const std::function<QRectF(double)>& yazi);

    chart::ChartModel m_model;
    report::Section& m_bolum;
    QString m_ad;
    QRectF m_alan;
    int m_seri = 0;
    int m_kategori = 0;
    bool m_yatay = false;
    std::vector<std::vector<report::Control*>> m_cubuklar; // per category, per series
    std::vector<std::vector<report::Control*>> m_kesikler; // the cut mark of each bar
    std::vector<report::Control*> m_kategoriler;
    std::vector<report::Control*> m_cizgiler;
    std::vector<report::Control*> m_degerler;
    std::vector<report::Control*> m_lejantKutulari;
    std::vector<report::Control*> m_lejantAdlari;
};
