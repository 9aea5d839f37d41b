#pragma once

#include <QString>
#include <optional>

class QObject;

// Puts the program's number formats in force for this process: decimal comma, grouping
// dot, day-first dates. The machine's own settings are left alone.
void BolgeselAyarlariDuzenle();

// The folder that stands in for the Windows system folder (no trailing separator).
QString SistemDiziniBul();

// "major.minor.revision" of the program, each as a plain number (missing parts are 0).
QString ProgramSurumu();

// Puts "(major.minor.revision) " in front of a window's caption, then the suffix when one is
// given; a caption that already begins with "(" is left as it is. Works on any object with
// a windowTitle property.
void FormBasliginaVersiyonEkle(QObject* pencere, const std::optional<QString>& ek = std::nullopt);
