#pragma once

#include <QString>

// The comment of one course for one net, from the bands the institution writes into karne.ini in
// the data root: one band a line, "course key : lower - upper / comment". The first band of the
// course whose whole-number limits hold the net (rounded half to even) wins; a negative net takes
// the first band that starts at 0. Returns "name : comment" and a line break, or an empty text
// when the file or a fitting band is missing. A malformed line met before a fitting one is shown
// by the common error report and gives an empty text.
QString StrAciklama(const QString& dersAdi, double net);
