#pragma once

#include "reports/KazanimKarti.h"

// The outcome report card of the nine-course exams: the score table of Türkçe to Yabancı Dil
// with a total, then the student's results per learning outcome.
class ar_karnekazanim9 : public KazanimKarti {
    Q_OBJECT
public:
    ar_karnekazanim9();
};
