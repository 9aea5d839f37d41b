#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One student's answers of one course against the key of the student's booklet, and the save of
// a corrected course: the course's right and wrong counts into the student's cevrim row and its
// letters into the answer string. Opens the exam database when closed and closes it after;
// errors reach the caller.

// The question count of a course code in the working exam's course list, "GENEL" not counted (0 for none).
int CevapDersSoruSayisi(int dersKodu);
// Where a course's stretch starts in the answer string (0-based): after the lower codes' counts.
int CevapBaslangici(int dersKodu);

struct DersCevaplari {
    QString kitapcik;       // A to D
    QStringList anahtar;    // the key letter of each place of the booklet as marking reads it (upper case)
    QString red;            // the refusal naming the key's places that do not fit, his answers when
                            // they do not read under today's counts (CevapDuzeniDenetimi), or the
                            // student whose booklet names none with the course's key; `anahtar` and
                            // `cevaplar` are then empty
    QString cevaplar;       // the course's stretch of the answer string, every place as stored (shorter when the string is)
};

// The course's booklet as KitapcikTuruGetir gives it (the course's own column, else the general
// one), read by KitapcikNumarasi.
DersCevaplari DersCevaplariniOku(qint32 ogrenciNo, int dersKodu);

// Writes the corrected letters of the courses given (course code -> the letters of its places in
// the student's booklet, as the answers window shows them) and each course's right and wrong
// counts, marked from those letters against the key of his booklet of the course as every road
// marks a sheet (DersIsaretle). Din Kültürü (code 10) has columns of its own; a group (Matematik,
// Fen, Sosyal) is the sum of its courses, a Null course counting 0. The answer string is never
// cut: a short one grows only as far as the last letter given that is not a blank, and a string
// whose places read the same (a Null one included) is not written; a string written is stored
// with today's layout, as it now reads under today's counts (a row of blanks stored under other
// counts included). Returns the refusal, writing nothing, for a student without a cevrim row, a
// key that does not fit or a booklet that names none with a course's key; empty when written.
// One transaction.
[[nodiscard]] QString DersCevaplariniKaydet(qint32 ogrenciNo, const QMap<int, QString>& dersHarfleri);
