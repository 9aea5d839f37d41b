#pragma once

#include "lists/ListeRaporu.h"

#include <memory>

class RaporGrafigi;

// A layout whose one detail is a chart: the detail prints once, after the layout has drawn
// the chart at its start.
class GrafikSayfasi : public ListeRaporu {
    Q_OBJECT
public:
    ~GrafikSayfasi() override;

    void fetchData(bool& eof) override;

    const RaporGrafigi& kart() const { return *m_kart; }

protected:
    GrafikSayfasi(const QString& ad, Ayarlar ayarlar);
    // The common start; the chart's detail to be printed once more.
    void grafikBaslangici();

    std::unique_ptr<RaporGrafigi> m_kart;

private:
    bool m_basildi = false;
};
