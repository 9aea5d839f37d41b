#pragma once

#include <QString>

class QWidget;

// The menu key whose rights guard the window the shell opens under this name: a key the dispatch
// looks up guards its own window; a window the main window opens by its own name does the work of
// a key and is guarded by that key's rights ("frmYeniSinav" defines an exam as "C2" does, the exam
// code "frk_sinavKodu" is one of the fixed settings of "S1"). Empty for a window every logged-in
// user may open ("O2", "S6", the login, the backup).
QString KorumaAnahtari(const QString& pencere);

// The one check of the user's rights, passed on every road into a guarded window: the menu trees
// (a click or Enter), the command line, the login's offer of a new exam, the menu bar's restore and
// the exam menu's code window. Sets OkumaYetkisi and YazmaYetkisi of the working context from the
// logged-in user's rights for the guarding key and answers whether the window may open; a user
// without the read right, or without any rights row for the key, is told so in a box over `sahip`
// (titled `anaBaslik` where the box takes the main window's caption). A window no key guards
// opens, and both flags keep what the previous function left.
bool YetkiyiDenetle(const QString& pencere, QWidget* sahip, const QString& anaBaslik);

// Whether the logged-in user may open the window (YetkiyiDenetle would let him), asked without a
// box and without changing the working context's flags: a question whose answer opens the window
// is put only to a user who may act on it.
bool YetkisiVar(const QString& pencere);

// The checks a menu key passes before its window opens from the menu trees: the working year must
// have an exam (but for "C2" and "S2"), then the rights (YetkiyiDenetle).
bool FonksiyonaIzinVer(const QString& anahtar, QWidget* sahip, const QString& anaBaslik);
