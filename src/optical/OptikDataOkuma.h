#pragma once

#include "optical/CevrimAlanlari.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// Reading an optical reader's data file and cutting its lines into fields. A line is decoded into
// a buffer that the caller reuses; the cut fields are views into that buffer and hold until the
// next line is decoded into it.

// The lines of a data file: Windows-1254 unless the bytes are valid UTF-8 (a byte-order mark is
// then dropped). In a file that is not valid UTF-8 as a whole, a line that is valid UTF-8 with
// letters beyond ASCII is read as UTF-8, the others as Windows-1254. A line ends at CR LF, LF or
// CR; a line end at the very end of the file starts no further line, so an empty file has no line.
class OptikDataDosyasi {
public:
    explicit OptikDataDosyasi(QByteArray bytes);

    int satirSayisi() const { return int(m_satirlar.size()); }
    // The whole file is valid UTF-8.
    bool utf8() const { return m_utf8; }
    // Line i (from 0), decoded into `tampon`.
    QStringView satir(int i, QString& tampon) const;

private:
    struct Aralik {
        qsizetype bas, uzunluk;
        bool utf8;
    };
    QByteArray m_bytes;
    QList<Aralik> m_satirlar;
    bool m_utf8 = false;
};

// The bytes of an open file: mapped into memory where the system allows it (valid while the file
// stays open), else read. A file that the one decoder of outside text refuses by its first bytes
// (UTF-32, UTF-16 without a mark, a second mark, a NUL) throws PlatformError naming the cause; one in
// UTF-16 with a mark is given as its UTF-8 bytes.
QByteArray OptikDataBaytlari(QFile& dosya);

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
    OkumaPlani(const CevrimAlanlari& harita, quint8 besDers);

    AlanKonumu numara, ad, sinif, kitapcik, okul, sube, cinsiyet, kimlik, telefon;
    QVarLengthArray<CevapAlani, 12> cevaplar;

    static constexpr int AdUzunlugu = 30;
    static constexpr int SinifUzunlugu = 6;

    // Cuts every field of the plan; a name is at most 30 and a class at most 6 characters.
    void kes(QStringView satir, KesilenSatir& sonuc) const;
};
