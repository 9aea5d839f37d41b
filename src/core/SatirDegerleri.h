#pragma once

#include <QString>

namespace db {
class Statement;
}

// The values of a row of a long scan read straight from its statement, as the lists and the
// export read them from a field, without a QVariant between: an exam's hundred thousand rows read
// each value once. For columns that hold no dates.

// The field's text as N_TVAR gives it: trimmed, a whole number in digits, Null empty.
QString SatirMetni(const db::Statement& rs, int sutun);

// A stored count as a number: whole numbers straight, anything else read as the program reads a
// field (N_TVALSayi).
double SatirSayisi(const db::Statement& rs, int sutun);
