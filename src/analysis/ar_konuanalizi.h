#pragma once

#include "analysis/OgrenciKonuBloklari.h"

// Each student's topic results: right, wrong and blank answers, net and success percentage per
// course and topic, under the exam line.
class ar_konuanalizi : public OgrenciKonuBloklari {
    Q_OBJECT
public:
    explicit ar_konuanalizi(OgrenciKonuTablosu konular);

protected:
    QStringList ustSatirMetinleri() const override;
    // "#0.00"; "0" when the line counted no question.
    QString yuzde(const KonuSonucSatiri& satir) const override;
};
