#pragma once

#include "core/TypedNumbers.h"

class QLineEdit;
class QWidget;

// The student's number typed into a box (OgrenciNumarasiOku); otherwise the refusal
// (OgrenciNumarasiMesaji, title "Dikkat", exclamation icon), the box's text selected with the focus
// in it, and nothing.
std::optional<qint64> KutudakiOgrenciNumarasi(QWidget* sahip, QLineEdit* kutu);
