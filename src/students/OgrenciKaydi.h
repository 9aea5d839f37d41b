#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One student of the working exam as the student record window shows and keeps it: the loading
// of the student's row with its course counts, nets, score and ranks, the number check, and the
// save of an existing or a new student. Each routine opens the exam database when closed and
// closes it after; errors reach the caller.

// One row of the course grid: the caption, the right and wrong counts as stored (a Null count as
// 0), the blanks against the course's question count and the net rounded to two places.
struct OgrenciDersSatiri {
    QString baslik;
    QString dogru, yanlis;
    double bos = 0;
    double net = 0;
};

struct OgrenciSonucu {
    bool bulundu = false;
    QString numara, adSoyad, sinif, sube, telefon, veliTelefon, veliEMail;
    QString kitapcik;         // upper-cased, as stored
    QVector<OgrenciDersSatiri> dersler;   // six rows in the five/six-course family, else nine
    double puan = 0;
    QString genelSira, sinifSira;
    qint64 genelToplam = 0;   // the students of the exam who sat (SinavaGirenler)
    qint64 sinifToplam = 0;   // those of the student's class within his branch
    bool cevapVar = false;    // the student has an answers row
};
OgrenciSonucu OgrenciSonucunuOku(qint32 numara);

// The branches the working exam's students stand in (GrupAdlari names), for a branch to be picked.
QStringList OgrenciSubeleri();

// How many cevrim rows hold the number, and the stored number of the first.
struct NumaraSayimi {
    int satir = 0;
    QString numara;
};
NumaraSayimi OgrenciNumarasiniSay(qint32 numara);

struct OgrenciGirisi {
    qint32 numara = 0;
    QString adSoyad, sinif, kitapcik, telefon, veliTelefon, veliEMail;
    // The branch picked for the class; empty: the class's own (SinifGruplariniYaz).
    QString sube;
    // Whether the user changed the booklet shown; an existing student saved with it unchanged
    // keeps every stored booklet column.
    bool kitapcikDegisti = true;
};

enum class OgrenciKayitSonucu {
    Kaydedildi,
    KitapcikDegisti,   // saved; the stored booklet was another letter
    NumaraVar,         // a new student whose number is taken: nothing written
    Bulunamadi,        // an existing student without a cevrim row: nothing written
    KitapcikYok,       // the booklet is not a letter A to D of a booklet in use: nothing written
    SubeSecilmeli,     // the class is held in several branches and none was picked: nothing written
};

// Saves the student in one transaction, only with a booklet every marking path reads (a letter
// A to D, either case, of a booklet in use). An existing student gets the class, phones, e-mail and
// (when `kitapcikDegisti`, or when he has no answers row) the booklet in its first cevrim row and
// in every booklet column of its answers row, the general one and each course's own (the row
// added when missing); a new
// one a cevrim row with zero counts, scores and ranks and an answers row of blanks, one per
// question of the ten course codes. Either way every stored rank of the exam is then put right
// in the same transaction: a class changed moves the student between class rankings.
// His class, branch and school are written as one group (SinifGruplariniYaz), a branch of a class
// held in several picked or asked for: `secilecekSubeler` then takes the branches to pick from.
OgrenciKayitSonucu OgrenciyiKaydet(const OgrenciGirisi& giris, bool yeni, QStringList* secilecekSubeler = nullptr);
