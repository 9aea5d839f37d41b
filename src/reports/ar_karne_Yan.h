#pragma once

#include "reports/DokuzDersKarti.h"

// The score-only report card of the nine-course exams: the head and the score table, two cards
// side by side on a landscape page, filled across (cards 1 and 2, then 3 and 4).
class ar_karne_Yan : public DokuzDersKarti {
    Q_OBJECT
public:
    ar_karne_Yan();

protected:
    void kartiDoldur() override;
};
