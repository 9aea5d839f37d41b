#pragma once

#include <QString>
#include <QVector>

namespace db { class Database; }

// One row of the course editor: course code n is row n.
struct DersSorusu {
    QString ad;
    int kod = 0;
    int soruSayisi = 0;
};

// Codes that the five/six-course family folds into others and stores with no questions.
bool AltiDersteKatlanir(int dersKodu);

// Sb_BesDers of the exam's settings row; 0 when there is no row.
quint8 BesDersOku(db::Database& vt);

// The ten rows of SoruSayilari as the editor shows them in the family (1 five/six-course,
// any other value nine-course): names cut to 50 characters, the folded codes with 0 questions
// and the names of codes 4 and 7 given by the family. A code without a stored row keeps its
// code and an empty name, so saving it writes the row back.
QVector<DersSorusu> SoruSayilariOku(db::Database& vt, quint8 besDers);

// Rewrites SoruSayilari from the rows (the folded codes with 0 questions when altiDers), with
// the used courses numbered 1, 2, 3 ... in row order, then fits Kitap so that every course
// keeps one row per question of the count in the rows.
void SoruSayilariYaz(db::Database& vt, const QVector<DersSorusu>& dersler, bool altiDers);
void KitabiSoruSayisinaUydur(db::Database& vt, int dersKodu, int soruSayisi);
