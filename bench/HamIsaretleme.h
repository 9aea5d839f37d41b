#pragma once

// The marking of BenchSinavi's lines as a careful hand writes it for a raw limit: each line cut at
// the field map's places and every answer compared with its booklet's key letter, into each
// course's rights and wrongs (a blank counts for neither, any other mark is wrong).

#include "BenchSinavi.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>
#include <sqlite3.h>

namespace bench {

constexpr int DersSayisi = int(std::size(BenchSinavi::dersler));

struct HamKagit {
    QStringView numara, ad, sinif, sube;
    QChar kitapcik;
    std::array<int, DersSayisi> dogru{}, yanlis{};
};

// The key letter of every place of booklets A and B: booklet B holds question q of a course at
// place soru + 1 - q, and question q's letter is A + q % 4.
inline const std::array<std::vector<QChar>, DersSayisi>* hamAnahtar()
{
    static const auto anahtar = [] {
        std::array<std::array<std::vector<QChar>, DersSayisi>, 2> a;
        for (int d = 0; d < DersSayisi; ++d) {
            const int soru = BenchSinavi::dersler[d].soru;
            for (int yer = 1; yer <= soru; ++yer) {
                a[0][size_t(d)].push_back(QChar(u'A' + yer % 4));
                a[1][size_t(d)].push_back(QChar(u'A' + (soru + 1 - yer) % 4));
            }
        }
        return a;
    }();
    return anahtar.data();
}

// The answers of the first `okunan` courses, one after the other from the start of `cevaplar`,
// compared with the key of booklet `kitapcik` into the sheet's counts.
inline void hamCevaplariIsaretle(QStringView cevaplar, int okunan, HamKagit& k)
{
    const auto& harfler = hamAnahtar()[k.kitapcik == u'B' ? 1 : 0];
    qsizetype yer = 0;
    for (int d = 0; d < okunan; ++d)
        for (const QChar a : harfler[size_t(d)]) {
            const QChar c = cevaplar.at(yer++);
            if (c == u' ')
                continue;
            ++(c == a ? k.dogru : k.yanlis)[size_t(d)];
        }
}

// The first `okunan` courses are marked (a reader's form may read fewer than the exam holds); the
// others count nothing.
inline std::vector<HamKagit> hamIsaretle(const QStringList& satirlar, int okunan = DersSayisi)
{
    std::vector<HamKagit> kagitlar;
    kagitlar.reserve(size_t(satirlar.size()));
    for (const QString& s : satirlar) {
        const QStringView v(s);
        HamKagit k{v.mid(0, 6), v.mid(6, 20), v.mid(26, 2), v.mid(28, 1), v.at(29), {}, {}};
        hamCevaplariIsaretle(v.mid(BenchSinavi::cevapBasi - 1), okunan, k);
        kagitlar.push_back(k);
    }
    return kagitlar;
}

// Whether the raw marking counts what the evaluation stored in `vt` (untimed: it keeps the raw
// limit honest, doing the same work).
inline bool hamIsaretlemeTutar(sqlite3* vt, const std::vector<HamKagit>& kagitlar)
{
    QHash<int, std::array<int, 2 * DersSayisi>> kayitli;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(vt, "select cev_ogrno, tur_d, tur_y, mat_d, mat_y, fen_d, fen_y, sos_d, sos_y, dil_d, dil_y, "
                           "DinKulturu_d, DinKulturu_Y from cevrim", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto& s = kayitli[sqlite3_column_int(st, 0)];
        for (int i = 0; i < 2 * DersSayisi; ++i)
            s[size_t(i)] = sqlite3_column_int(st, i + 1);
    }
    sqlite3_finalize(st);
    if (kayitli.size() != qsizetype(kagitlar.size()))
        return false;
    for (const HamKagit& k : kagitlar) {
        const auto it = kayitli.constFind(k.numara.toInt());
        if (it == kayitli.cend())
            return false;
        for (int d = 0; d < DersSayisi; ++d)
            if ((*it)[size_t(2 * d)] != k.dogru[size_t(d)] || (*it)[size_t(2 * d + 1)] != k.yanlis[size_t(d)])
                return false;
    }
    return true;
}

} // namespace bench
