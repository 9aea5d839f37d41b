#pragma once

#include "reports/KarneRaporu.h"

// The base report card of the nine-course exams: Türkçe, Matematik, Geometri, Fizik, Kimya,
// Biyoloji, Tarih, Coğrafya and Yabancı Dil with a total column, the net chart and the question
// table in the student's booklet.
class ar_karne : public KarneRaporu {
    Q_OBJECT
public:
    ar_karne();

protected:
    void kartiDoldur() override;
    QString grafikSoru(int k) const override;
    QString grafikNet(int k) const override;
    double grafikKurum(int k) const override;
};
