#pragma once

#include "core/TypedNumbers.h"

#include <array>
#include <initializer_list>

class QLineEdit;
class QWidget;

// The student's number typed into a box (OgrenciNumarasiOku); otherwise the refusal
// (OgrenciNumarasiMesaji, title "Dikkat", exclamation icon), the box's text selected with the focus
// in it, and nothing.
std::optional<qint64> KutudakiOgrenciNumarasi(QWidget* sahip, QLineEdit* kutu);

// A number field a window reads from a box: the box, the field's name as its label shows it, the
// numbers it takes, and whether they may have decimals. A blank box is left to the caller (no
// bound, or the field's default).
struct SayiAlani {
    QLineEdit* kutu;
    QString ad;
    SayiAraligi aralik;
    bool ondalik = false;
};

// Whether every field is blank or read by the shared readers (Regional::parseWholeNumber or
// Regional::parseDecimal) within its range; otherwise the first refused is told by its name
// ("<ad> bir tam sayı değil.", "<ad> bir sayı değil.", "<ad> <least> ile <most> arasında
// olmalıdır.", title "Dikkat", exclamation icon), its text selected with the focus in it.
bool SayiAlanlariUygun(QWidget* sahip, std::initializer_list<SayiAlani> alanlar);

// The start and end student-number boxes of a list, under their labels' names, as SayiAlanlariUygun
// checks them: each blank, 0 or a student number (ListeNumarasiAraligi).
bool NumaraAraligiUygun(QWidget* sahip, const std::array<QLineEdit*, 2>& kutular,
                        const QString& basAdi = QStringLiteral("Başlangıç Numara"),
                        const QString& bitAdi = QStringLiteral("Bitiş Numara"));
