#pragma once

#include "analysis/OgrenciKonuBloklari.h"

// The topic success scan by student: a block per student, headed by the scan's title and the
// exam line, with the selected topics' lines.
class ar_net2konuanalizi : public OgrenciKonuBloklari {
    Q_OBJECT
public:
    // `baslik`: the scan's title (TaramaBasligi).
    ar_net2konuanalizi(OgrenciKonuTablosu netkonular, QString baslik);

protected:
    QStringList ustSatirMetinleri() const override;

private:
    QString m_baslik;
};
