#pragma once

#include "optical/AlanHaritasi.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// Reading an optical reader's data file and cutting its lines into fields. The cut fields are
// views into the text: the text must outlive them.

// The text of a data file: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped),
// else Windows-1254.
QString OptikDataMetni(const QByteArray& bytes);

// The lines of the text; a line ends at CR LF, LF or CR. A line end at the very end of the text
// starts no further line, so an empty text has no line.
QList<QStringView> OptikDataSatirlari(QStringView metin);

// An answer field and the control-list column it goes into.
struct CevapAlani {
    AlanKonumu konum;
    int sutun = 0;
};

// One line's fields as cut, in the order of the plan's fields.
struct KesilenSatir {
    QStringView numara, ad, sinif, kitapcik, okul, sube, cinsiyet, kimlik, telefon;
    QVarLengthArray<QStringView, 12> cevaplar;
};

// The fields a reading cuts, from the field map and the exam's course family (besDers 1: the
// six-course family, else the nine-course family). Answer fields come in the reading order.
class OkumaPlani {
public:
    OkumaPlani(const AlanHaritasi& harita, quint8 besDers);

    AlanKonumu numara, ad, sinif, kitapcik, okul, sube, cinsiyet, kimlik, telefon;
    QVarLengthArray<CevapAlani, 12> cevaplar;

    static constexpr int AdUzunlugu = 30;
    static constexpr int SinifUzunlugu = 6;

    // Cuts every field of the plan; a name is at most 30 and a class at most 6 characters.
    void kes(QStringView satir, KesilenSatir& sonuc) const;
};
