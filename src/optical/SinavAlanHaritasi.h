#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <optional>

namespace db { class Database; }

// An exam's field map: its one OptikSabit row in the exam database, 23 column triples of a flag
// and the first and last character column of a field (1-based, both included; 0 = no place).
// Everything that cuts a data-file line reads this row, never the layout catalogue.

// The triples, in the order the conversion works through them.
enum SinavAlani {
    OgrenciNoAlani, AdSoyadAlani, SinifAlani, KitapcikAlani, TercihAlani, SinavNoAlani, OkulAlani,
    SubeAlani, CinsiyetAlani, KimlikAlani, TelefonAlani, TurkceAlani, MatematikAlani, FenAlani,
    SosyalAlani, DilAlani, GeometriAlani, FizikAlani, KimyaAlani, BiyolojiAlani, TarihAlani,
    CografyaAlani, DinKulturuAlani,
    SinavAlaniSayisi
};

// Column names of one triple.
struct AlanSutunlari {
    QString bayrak, bas, bit;
};
const AlanSutunlari& SinavAlanSutunlari(SinavAlani alan);

// One triple's values. Read from the table: okunur only for a stored True; bas and bit as stored
// (Null kept). Written: bas and bit go to the database as given, so a text that is not a whole
// number is refused by the column.
struct SinavAlanDegeri {
    bool okunur = false;
    QVariant bas, bit;
};
using SinavAlanlari = std::array<SinavAlanDegeri, SinavAlaniSayisi>;

// The first row of the exam, or nothing when the exam has no field map.
std::optional<SinavAlanlari> SinavAlanHaritasiOku(db::Database& sinav, qint32 sinavNo);

// Writes the exam's row (adds it when missing) from the layout editor's grid rows (index 0 = grid
// row 1): identity fields from rows 1 to 9, course fields from rows 10 on by the course family
// (besDers 1: six courses; the other family's triples are cleared, except that the nine-course
// family leaves Din Kültürü as it was). Preference and exam number are always cleared.
void SinavAlanHaritasiYaz(db::Database& sinav, qint32 sinavNo, const QVector<SinavAlanDegeri>& editorSatirlari,
                          quint8 besDers);
