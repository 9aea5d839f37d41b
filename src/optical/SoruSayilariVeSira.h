#pragma once

#include <QString>

class GridTable;

// The question count of every course by name (grid `sorusay`: one data row, the course names in
// the headers), the name order of names read from a data file, and the rank write-back.

// Loads the exam's courses in course-code order, every course taken. Works on the open exam
// database. Errors go to the common error report as "Sorusaybul".
void Sorusaybul(GridTable& sorusay);

// The count of the course whose name matches (Turkish upper case, blanks around ignored); 0 when
// none does.
qint16 SoruSayisiNe(const GridTable& sorusay, const QString& dersAdi);

// The surname part first: "W1 W2" gives "W2 W1", "W1 W2 W3" gives "W3 W1 W2", four or more words
// give "W3 W4 W1 W2". One word comes back after a blank; no word gives a single blank.
QString AdCevir(const QString& adSoyad);

// Writes the ranks of the control list into the existing cevrim rows of the working exam: 43 to
// 45 into the _top columns for a topic-scan exam, else 39 to 41 into the _fen and 35 to 37 into
// the _top columns. Rows whose number is not above 0, or that have no cevrim row, are skipped.
// Works on the open exam database. Errors go to the common error report as "SiralamaKaydet".
void SiralamaKaydet(GridTable& sprIlk, bool kttSinavi);
