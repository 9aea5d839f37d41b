#pragma once

#include <QString>

class GridTable;

// The end of a data-file evaluation run: every student of the control list `spr_ilk` into the
// linked course-management program, as a Notlar row or, for a topic-scan exam, a KonuTarama row.
// A student whose number the linked program does not hold with the exam kind "ANADOLU ve FEN
// LİSESİ", or whose name differs there, becomes a ticked row of the error list `sprhatalar`,
// from which ListedenDersaneyeAktar writes it later. `sinavTarihi` (a day-first date text)
// becomes today's date when it is not a valid date. Tells its failures in its own boxes (a held,
// full or foreign linked database through the common write report).
void DersaneyeSonucAktar(GridTable& spr_ilk, GridTable& sprhatalar, QString& sinavTarihi);

// The ticked rows of the error list whose number the linked program now holds with that exam
// kind, under the name of column 31; a row whose column 31 still holds the note that the number
// was not registered takes the linked program's name. Shows no box when it ends normally and
// returns true; false when it could not run or failed (told in its own box: a held, full or
// foreign linked database through the common write report), so the list stays to be sent again.
bool ListedenDersaneyeAktar(GridTable& sprhatalar, QString& sinavTarihi);
