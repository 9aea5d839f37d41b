#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where a student's name, class and phones come from besides the data-file line: the linked
// course-management program's student table, and the rows of this exam registered before the
// reading. A lookup returns the name and leaves the rest in the Bulunan... members.
// What a pre-registered row of the working exam holds of its student, trimmed. A student's class,
// branch and school live in that row: every list of a reading shows them from there, and takes the
// sheet's only where the row holds none.
struct KayitliKimlik {
    QString ad, sinif, sube, okul;
};

class KimlikKaynaklari {
public:
    QString BulunanSinif;
    QString BulunanSube;
    QString BulunanOkul;
    QString BulunanVeliTelefonu;
    QString BulunanOgrenciTelefonu;
    QString BulunanIsaret;
    bool KlasikKayitVar = false;

    // The student `no` of the course-management program (exam kind "ANADOLU ve FEN LİSESİ" only):
    // first name, a blank and surname, or empty. Needs the exam's link and its database file;
    // opens and closes that database. Errors go to the common error report.
    QString AdSoyadVeSubeBilgisiGetir(qint32 no);

    // Whether any cevrim row carries the pre-registration mark. Opens the exam database when
    // closed and leaves it open.
    void KlasikKontrolEt();

    // The working exam's cevrim row of `no`: its name, class, branch, school and phones (the mark
    // stays).
    QString KlasikKontrol(qint32 no);

    // KlasikKontrol's finding for `no` as one value.
    KayitliKimlik OnKayitli(qint32 no);
};

// A filter of the course-program search: which column, and the text typed.
enum class OgrenciFiltresi { Numara = 0, Ad = 1, Soyad = 2, Sinif = 3 };

// The course-program students of the exam kind whose column contains the text (Turkish letter case
// ignored; an empty column matches nothing), in surname order: number, first name, surname, class.
// Errors (also a missing database) reach the caller.
QList<QStringList> DershaneOgrencileri(OgrenciFiltresi filtre, const QString& metin);
