#pragma once

#include <QString>

class QWidget;

// Takes a command line of eight ":"-separated fields apart into the working context: read
// right, write right, school year, exam number, user name, password, menu key, and the folder of
// the course-management program ("@" standing for ":"). Fields beyond the eighth are ignored.
// A malformed line is told in a box titled `baslik` over `sahip`; the fields taken before the
// fault keep their new values. Nothing of the exam is opened here: it waits for the line's user
// (KomutSatiriKullanicisiniDogrula).
void KomutSatiriniIsle(const QString& komutSatiri, QWidget* sahip, const QString& baslik);

// A command line's rights are only believed for a user who could log in: the user name and
// password of the line are checked as the login checks them, then the line's exam against the
// year's catalogue (refused with a box naming it), then the exam's settings are loaded from its
// own database as the exam menu loads them (an exam that cannot be loaded is refused with a box
// naming it, nothing written), and the user's own rights become the run's, every write right cut
// where the line gives none; the dispatch then weighs them for the key as the menu does. Answers
// whether the line's user may go on; a refused one is told why in a box over `sahip`.
bool KomutSatiriKullanicisiniDogrula(QWidget* sahip);
