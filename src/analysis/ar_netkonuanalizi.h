#pragma once

#include "analysis/KonuAnalizi.h"
#include "analysis/KonuRaporu.h"

// The topic success scan for one topic: a line per selected student under the scan's title,
// the exam line and the course and topic; `sayfaSatiri` lines to a page when above 0.
class ar_netkonuanalizi : public KonuRaporu {
    Q_OBJECT
public:
    ar_netkonuanalizi(OgrenciKonuTablosu netkonular, QString baslik, int sayfaSatiri);

    void reportStart() override;

protected:
    // Rows N + 1, 2N + 1, ... begin a new page.
    void satirYazildi(const KonuSonucSatiri& satir, int satirNo) override;

private:
    QString m_baslik;
    int m_sayfaSatiri;
};
