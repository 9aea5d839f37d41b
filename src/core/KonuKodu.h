#pragma once

#include <QString>

// Topic codes in SQL. The text columns compare without regard to letter case, but a topic code is
// one text letter for letter: "a1" and "A1" are two topics in every query that finds, groups or
// tells apart codes.

// The condition, with one parameter for the trimmed code, that finds a topic's stored code in the
// column whatever blanks surround it (an earlier rename could store "T2 ").
QString KonuKoduKosulu(const QString& sutun);
// The column as a term of a select list, GROUP BY or DISTINCT: the stored code without the blanks
// around it, kept apart from every code that differs from it.
QString KonuKoduTerimi(const QString& sutun);
