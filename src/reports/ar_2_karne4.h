#pragma once

#include "reports/GrupluKart.h"

// The student-grouped card of the six-course exams: the score table of six course groups with a
// total and the comparative net chart, one card per student.
class ar_2_karne4 : public GrupluKart {
    Q_OBJECT
public:
    ar_2_karne4();

protected:
    void KarneAlanlariHazirla() override;
    NetGrafigiSatiri grafikSatiri(int k) const override;
};
