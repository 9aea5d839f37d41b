#pragma once

#include <QString>

// True when a booklet that the working exam uses (KitapcikVar) lacks a key letter: a key row
// of the key set 4 with a place in that booklet, of a course that has questions, whose letter in
// that booklet is Null or blank. Opens the exam database when it is closed and closes it at the
// end; errors reach the caller.
bool CevapAnahtariEksikKontrol();

// The message naming the places of the working exam's stored key that do not fit its question
// counts in the booklets it uses, or an empty text when every place fits: an evaluation against
// such a key would mark students against the wrong letters. Opens the exam database when it is
// closed and closes it at the end; errors reach the caller.
QString CevapAnahtariSiraKontrol();
