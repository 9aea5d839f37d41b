#pragma once

#include "core/TypedNumbers.h"

class QLineEdit;
class QWidget;

// The whole number typed into a box when it fits the range of its column; otherwise the refusal
// (AralikDisiMesaji, title "Dikkat", exclamation icon), the box's text selected with the focus in
// it, and nothing.
std::optional<qint64> KutudakiSayi(QWidget* sahip, QLineEdit* kutu, SayiAraligi aralik);
