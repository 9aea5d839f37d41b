#pragma once

#include <QString>

// Reads an optical data file of the working exam and stores the answer keys it holds. A line
// whose student-number field holds only zeros and whose booklet field holds A to D is the key
// line of that booklet; its answers are cut by the course fields of the exam's field map
// (OptikSabit). For each key line of a booklet in use the user is asked whether to store it.
//
// Returns true when the file was read to its end; `bulundu` then tells whether at least one
// booklet's key was stored. Returns false, after a message, when the exam has no course with
// questions, when the field map lacks the student number, the booklet or a course field, when
// a booklet other than A comes before booklet A has a key, when a key line holds a character
// other than A-E, X, I or a blank, or after an unexpected error (the common error report).
// The exam database must be open; it stays open.
bool DatDosyaOku(const QString& yol, bool& bulundu);
