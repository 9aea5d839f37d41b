#pragma once

#include "scoring/AlanHaritasi.h"

#include <QList>
#include <array>
#include <QString>
#include <QVariant>

#include <utility>

// The optical form the reader reads with: the fields of the active form in the form catalogue
// (OPFORM.MDB, Alanlar), each named by the field code that optsecim.ini gives it in the form's
// section. Errors of the catalogue reach the caller.

// The reader choice file in the program folder, and the choices a program folder starts with
// (section, key, value), in the order they are written. While the file is missing, a choice reads
// as its default; a file that is there and cannot be read (no read right, held, a folder of its
// name, too large, refused by the decoder) is told once in the user's command and its choices read
// as their defaults too. A choice the file does not take is told in a box naming the file.
QString OptSecimDosyasi();
// True only when nothing lies at the file's place.
bool OptSecimDosyasiYok();
const QList<std::array<const char*, 3>>& OptSecimVarsayilanlari();
QString OptSecimOku(const QString& bolum, const QString& anahtar);
void OptSecimYaz(const QString& bolum, const QString& anahtar, const QString& deger);
// Several choices of one section in one write of the file.
void OptSecimYaz(const QString& bolum, const QList<std::pair<QString, QVariant>>& girdiler);

// The catalogue database in the program folder.
QString OpFormDosyasi();

// Why the catalogue cannot be read, in words for the user (which file, and what to do), or an
// empty text when it can: the file missing, or not a database holding the form fields.
QString OpFormOkunamazsa();

struct OkuyucuAlani {
    QString ad;    // as the catalogue names it
    QString kod;   // the field code of optsecim.ini, empty when it has none
    int baslama = 0;
    int bitis = 0;
};

struct OkuyucuFormu {
    QString formKodu;
    QList<OkuyucuAlani> alanlar;

    static OkuyucuFormu oku(const QString& formKodu);

    // The fields as the engine's field map: the identity codes to their rows, TURKCE, MATEMATIK,
    // FEN, SOSYAL and YABANCIDIL to the rows of course codes 1, 2, 4, 7 and 9.
    AlanHaritasi harita(bool besDers) const;
    // "SAYFA=" and the form code, then "name=start,end" per field: the event reader's layout.
    QString duzenMetni() const;
    // Every field with a place, cut from the record: name and value.
    QList<std::pair<QString, QString>> kes(const QString& kayit) const;
};

// The course code of an answer field's code (TURKCE 1, MATEMATIK 2, FEN 4, SOSYAL 7, YABANCIDIL 9), else 0.
int OkuyucuDersKodu(const QString& alanKodu);

// The forms of the catalogue: code and name, by code.
QList<std::pair<QString, QString>> OkuyucuFormlari();
