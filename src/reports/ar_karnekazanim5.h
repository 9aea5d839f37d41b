#pragma once

#include "reports/KazanimKarti.h"

// The outcome report card of the five/six-course exams: six course groups (Din Kültürü always
// shown) with a total of plain sums, then the student's results per learning outcome.
class ar_karnekazanim5 : public KazanimKarti {
    Q_OBJECT
public:
    ar_karnekazanim5();
};
