#pragma once

#include <QStringView>
#include <array>

class GridTable;

// The working exam's field map as the conversion window keeps it: the grid `spread` of 23 rows
// (one per field of the exam's OptikSabit row) and 5 columns: "1"/"0" read or not, first and
// last character column (1-based, both included), length, and an unused id column.
namespace alan {

enum Satir {
    Numara = 1, AdSoyad, Sinif, Kitapcik, Tercih, SinavNo, Okul, Sube, Cinsiyet, Kimlik, Telefon,
    Turkce, Matematik, Fen, Sosyal, YabanciDil, Geometri, Fizik, Kimya, Biyoloji, Tarih, Cografya,
    DinKulturu,
    SatirSayisi = DinKulturu
};

// Shapes the grid: 23 rows, 5 columns with their headers.
void tasarla(GridTable& spread);

// Copies the exam's OptikSabit row into the grid (columns 1 to 3, then the lengths) and returns
// whether the exam has one. Opens the exam database when it is closed and leaves it open.
// Errors go to the common error report as "ParamGetir"; the grid keeps what was written.
bool ParamGetir(GridTable& spread);

} // namespace alan

// One field's place in a line: characters bas..bit, counted from 1.
struct AlanKonumu {
    bool aktif = false;
    int bas = 0;
    int bit = 0;

    int uzunluk() const { return bit - bas + 1; }
    // The characters of the field; nothing when the field is not read, has no place or lies
    // beyond the end of the line; the part that is there when the line ends inside it.
    QStringView kes(QStringView satir) const
    {
        if (!aktif || bas <= 0 || uzunluk() <= 0 || bas > satir.size())
            return {};
        return satir.mid(bas - 1, qMin<qsizetype>(uzunluk(), satir.size() - bas + 1));
    }
};

// The 23 field places read from the grid (index = grid row; index 0 unused).
struct CevrimAlanlari {
    std::array<AlanKonumu, alan::SatirSayisi + 1> alanlar{};

    const AlanKonumu& operator[](int satir) const { return alanlar[size_t(satir)]; }
    AlanKonumu& operator[](int satir) { return alanlar[size_t(satir)]; }

    static CevrimAlanlari spreaddenAl(GridTable& spread);
};
