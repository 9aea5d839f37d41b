#pragma once

#include "platform/chart/ChartModel.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace report {
class Control;
class Section;
}

// A clustered bar chart drawn with a section's own controls (frame, grid lines, bars, labels and
// legend), so it prints as lines, boxes and text on every page it stands on. The layout fills
// model() like a chart control's data grid and calls ciz() before the section prints.
class RaporGrafigi {
public:
    // Makes the controls inside `alan` of the section for up to `seriSayisi` series over
    // `kategoriSayisi` categories; their names begin with `ad`.
    RaporGrafigi(report::Section& bolum, const QString& ad, QRectF alan, int seriSayisi, int kategoriSayisi);

    chart::ChartModel& model() { return m_model; }
    const chart::ChartModel& model() const { return m_model; }
    // Places the bars, the value axis and the labels for the model's current values.
    void ciz();

    // The bar of one cell (row and column of the data grid, from 1). A value beyond the value
    // axis is drawn to the plot's edge and crossed there by its cut mark.
    const report::Control& cubuk(int satir, int sutun) const;

private:
    static constexpr int CizgiSayisi = 21; // value-axis lines at most

    chart::ChartModel m_model;
    QRectF m_alan;
    int m_seri;
    int m_kategori;
    std::vector<report::Control*> m_cubuklar;   // row-major
    std::vector<report::Control*> m_kesikler;   // the cut mark of each bar, row-major
    std::vector<report::Control*> m_kategoriler;
    std::vector<report::Control*> m_cizgiler;
    std::vector<report::Control*> m_degerler;
    std::vector<report::Control*> m_lejant;     // swatch and label per series
};
