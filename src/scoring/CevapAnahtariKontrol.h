#pragma once

#include <QString>

namespace db { class Database; }

// True when a booklet that the working exam uses (KitapcikVar) lacks a key letter: a key row
// of the key set 4 with a place in that booklet, of a course that has questions, whose letter in
// that booklet is Null or blank. Read from the exam database `sinavDb`; errors reach the caller.
bool CevapAnahtariEksik(db::Database& sinavDb);
// The same in a session of its own: opens the exam database when it is closed and closes it at
// the end.
bool CevapAnahtariEksikKontrol();

// The message naming the places of the working exam's stored key that do not fit its question
// counts in the booklets it uses, or an empty text when every place fits: an evaluation against
// such a key would mark students against the wrong letters. Read from the exam database
// `sinavDb`; errors reach the caller.
QString CevapAnahtariSiraRed(db::Database& sinavDb);
// The same in a session of its own: opens the exam database when it is closed and closes it at
// the end.
QString CevapAnahtariSiraKontrol();
