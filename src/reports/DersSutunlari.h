#pragma once

#include <QString>

// The stored right and wrong columns of `cevrim` that hold one course, by course code (1 to 10)
// and course family: the five/six-course family keeps Matematik, Fen and Sosyal in the group
// columns `mat_`, `fen_`, `sos_`; the nine-course family in `mtm_`, `fiz_`, `tar_` alone.
struct DersSutunlari {
    QString dogru;
    QString yanlis;
};
// Empty names for a code outside 1 to 10.
DersSutunlari DersCevapSutunlari(int dersKodu, bool besDers);
