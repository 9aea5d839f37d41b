#pragma once

#include <QString>

class QWidget;

// The checks a menu key passes before its window opens: the working year must have an exam
// (but for "C2" and "S2"), and the user's read right for the key must be "1". Sets OkumaYetkisi
// and YazmaYetkisi of the working context for the key, shows the refusal in a box over `sahip`
// (titled `anaBaslik` where the box takes the main window's caption) and answers whether the
// window may open. Not used on the command-line road, where the rights come with the command.
bool FonksiyonaIzinVer(const QString& anahtar, QWidget* sahip, const QString& anaBaslik);
