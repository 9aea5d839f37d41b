#pragma once

#include <QString>

// One student's stored name and number, as the number and name dialog reads and writes them. The
// queries look at every cevrim row of the working exam's database, whatever its exam number.
// Errors reach the caller; each routine opens the exam database when closed and closes it after.

struct OgrenciKimligi {
    bool bulundu = false;
    qint32 numara = 0;
    QString adSoyad;
};
OgrenciKimligi OgrenciKimligiOku(qint32 numara);

// Whether a cevrim row holds the number.
bool OgrenciNumarasiVar(qint32 numara);

// Gives the first cevrim row of `eskiNumara` the new number and name, and the first answer row of
// that number the new number, in one transaction. False, writing nothing, when no cevrim row has
// the old number or when another student already has the new one.
bool OgrenciNumarasiVeAdiniDegistir(qint32 eskiNumara, qint32 yeniNumara, const QString& yeniAd);
