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

// The refusal of the first student whose number is not a student number (a whole number from 1
// to 2147483647, read as every typed or imported whole number is: "1.000" is 1000, "1,5" or "2.5"
// no number), naming the row, number and name; empty when every number is one.
QString OnKayitNumaraHatasi(const QList<OnKayitliOgrenci>& ogrenciler);

// Writes each student into cevrim, one by one: a number without a row of the exam gets a new row,
// an existing row keeps its booklet, counts, scores and ranks. `ilerle` hears the row number
// (from 1) before each student. Opens the exam database when closed. A list with a refused number
// (OnKayitNumaraHatasi) writes nothing: PlatformError 13 with the refusal. A student that fails to
// be written stops the run with the error, its text in Turkish naming the student (row, number,
// name) and what failed; the students before it stay written.
void OnKayitlariYaz(const QList<OnKayitliOgrenci>& ogrenciler, const std::function<void(qint32)>& ilerle);

// Every student of the exam database: the cevrim rows and their answer rows, in one transaction.
void TumOgrencileriSil();

// The cevrim rows that have a number.
qint32 KayitliOgrenciSayisi();
