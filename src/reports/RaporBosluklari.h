#pragma once

#include "core/TypedNumbers.h"

#include <QString>

namespace report {
class Report;
}

// Page margins kept per report layout, in whole millimetres, in "BoslukRp.ini" of the system
// folder: one section per layout (its object name), keys "sol", "ust", "sag", "alt".

// The margins of the report last set up or edited (millimetres).
extern int SolBosluk;
extern int UstBosluk;
extern int SagBosluk;
extern int AltBosluk;

// 56.7 twips to the millimetre, truncated toward zero both ways.
double MmToTwip(double milimetre);
double TwipToMm(double twip);

// The margins the editor takes and the file holds: whole millimetres, never negative.
inline constexpr SayiAraligi BoslukAraligi{0, 32767};

// The room a page keeps to print between two opposite margins, in millimetres: margins that
// leave less would put the report's texts off the paper.
inline constexpr int EnAzYaziAlani = 50;
// Why the four margins (millimetres) leave the report's page no room to print, in Turkish and
// naming the limit: two opposite margins may together take the paper's shorter side less
// EnAzYaziAlani, whichever way the report turns the page. Empty when they fit. A page of no
// known size is taken as A4.
QString BosluklarSigmazsa(const report::Report* rapor, int sol, int sag, int ust, int alt);

QString BoslukDosyasi();
// Writes one margin value; an empty value is not written. False when the file did not take it.
[[nodiscard]] bool BoslukAyarYaz(const QString& bolum, const QString& anahtar, const QString& deger);

// Applies the stored margins to the report, or, when the section is not set (left and top
// both 0), stores the margins of the name source (the report itself when null) as its
// defaults and leaves the report as it is. A stored margin that is no whole number within
// BoslukAraligi, or margins that leave the page no room to print (BosluklarSigmazsa), are told
// once in the user's command, and the report keeps its own margins (the file is left for the
// user to mend).
void RaporBosluklariniAyarla(report::Report& rapor, report::Report* adKaynagi = nullptr);
// The same after giving the report its own margins (twips) as the defaults.
void RaporBosluklariniAyarla(report::Report& rapor, int sol, int ust, int sag, int alt);
