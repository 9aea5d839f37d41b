#pragma once

#include <QString>

#include <array>

class GridTable;
namespace db { class Database; }

// One field of an optical data-file line: read or not, first and last character column (1-based).
struct OptikAlan {
    bool aktif = false;
    int ilk = 0;
    int son = 0;

    int uzunluk() const { return ilk > 0 && son >= ilk ? son - ilk + 1 : 0; }
    // The field cut from a line (shorter at the line's end).
    QString kes(const QString& satir) const { return aktif ? satir.mid(ilk - 1, uzunluk()) : QString(); }
};

// The exam's field map: rows 1 to 23 in the fixed order of the window's field-map grid
// (1 number, 2 name, 3 class, 4 booklet, 7 institution, 8 branch, 9 gender, 10 identity number,
// 11 phone, 12-23 answer fields).
struct AlanHaritasi {
    static constexpr int SatirSayisi = 23;
    std::array<OptikAlan, SatirSayisi + 1> alanlar;

    // The answer field of a course code; codes 4 and 7 take the Fen and Sosyal rows in the
    // five/six-course family, the Fizik and Tarih rows in the nine-course family.
    const OptikAlan& dersAlani(int dersKodu, bool besDers) const;

    // From the window's field-map grid `spread` (column 1 "1" when read, 2 and 3 the columns).
    static AlanHaritasi gridden(const GridTable& spread);
    // From the exam's OptikSabit row; an exam without one gives an empty map. Errors reach the caller.
    static AlanHaritasi oku(db::Database& sinavDb, qint32 sinavNo);
};

// The field-map row of a course code's answers (0 for no course).
int DersSatiri(int dersKodu, bool besDers);

// The OptikSabit columns of a field-map row (1 to 23): flag, first column, last column.
const std::array<const char*, 3>& OptikSabitSutunlari(int satir);

// The control-list column holding the answers of a course code: 6 + code, Din Kültürü 48.
int CevapSutunu(int dersKodu);
