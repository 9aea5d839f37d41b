#pragma once

#include <QList>
#include <QString>

#include <functional>

// Pre-registered students of the working exam: cevrim rows marked "#" in cev_KLASIK, written
// from the linked programs' students before the sheets are read.

// One student as the target list holds it (texts as shown).
struct OnKayitliOgrenci {
    QString numara, ad, soyad, sinif, cepTelefonu, veliTelefonu, kimlikNo, veliEPosta;
};

// Writes each student into cevrim, one by one: a number without a row of the exam gets a new row,
// an existing row keeps its booklet, counts, scores and ranks. `ilerle` hears the row number
// (from 1) before each student. Opens the exam database when closed. A failing student stops the
// run with the error (13 for a number that is not a whole number of 32 bits, "1.234" included),
// its text in Turkish naming the student (row, number, name) and what failed; the students before
// it stay written.
void OnKayitlariYaz(const QList<OnKayitliOgrenci>& ogrenciler, const std::function<void(qint32)>& ilerle);

// Every student of the exam database: the cevrim rows and their answer rows, in one transaction.
void TumOgrencileriSil();

// The cevrim rows that have a number.
qint32 KayitliOgrenciSayisi();
