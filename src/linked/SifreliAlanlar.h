#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace db { class Recordset; }

// Deciphering of the linked student program's records. A record's field group carries a cipher
// header in a column of its own; the group's listed columns are turned into plain values in
// the recordset's edit buffer and the header is marked "RD" there. Nothing is ever stored: the
// record is left in edit mode and the caller drops the edit by moving on or closing.

// Layout 0 the older column lists, any other value the newer; group 0 to 5 (4 deciphers
// nothing). Never calls update and never raises; a refused header is told in a box and the
// record reads as stored.
void SifreliAlanlariCoz(db::Recordset& kayitlar, int duzen, int grup);

// What a header says.
struct SifreBasligi {
    quint8 tip = 0;                     // cipher type, 1 to 8
    std::array<quint8, 10> rakamlar{};  // key digits of types 1 to 5
    QString anahtar;                    // key text of types 6 to 8
    qint32 anahtarNo = 0;               // second-layer key selector
    qint32 ikinciKatman = 0;            // layer digit
};

// Parses a header; false when it cannot be read (a type outside 1 to 8 shows the version
// warning first).
bool SifreBasligiCoz(const QString& baslik, SifreBasligi& sonuc);

// One column by the digit permutation / the symbol substitution, in the edit buffer; a column
// the recordset does not have is skipped.
void SayiAlaniCoz(db::Recordset& kayitlar, const QString& alan, const std::array<quint8, 10>& rakamlar);
void MetinAlaniCoz(db::Recordset& kayitlar, const QString& alan, int grup, quint8 tip, const QString& anahtar);

bool AlanVarMi(const db::Recordset& kayitlar, const QString& alan);

// The header column of a field group; empty for a group without one.
QString SifreBaslikAlani(int grup);
