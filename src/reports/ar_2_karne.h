#pragma once

#include "reports/GrupluKart.h"

// The student-grouped card of the nine-course exams: the score table of Türkçe to Yabancı Dil
// with a total and the comparative net chart, one card per student.
class ar_2_karne : public GrupluKart {
    Q_OBJECT
public:
    ar_2_karne();

protected:
    NetGrafigiSatiri grafikSatiri(int k) const override;
};
