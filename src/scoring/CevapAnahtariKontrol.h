#pragma once

// True when a booklet that the working exam uses (KitapcikVar) lacks a key letter: a key row
// of the key set 4 with a place in that booklet, of a course that has questions, whose letter in
// that booklet is Null or blank. Opens the exam database when it is closed and closes it at the
// end; errors reach the caller.
bool CevapAnahtariEksikKontrol();
