#pragma once

// The rows an evaluation stored, read back, and the raw limit of storing them again with bare
// prepared statements and typed binds.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <QtGlobal>

namespace bench {

// One stored value as SQLite holds it.
using Deger = std::variant<std::monostate, qint64, double, std::string>;

// The rows an evaluation stored, read back with their types: what the raw limit writes again.
struct HamSatirlar {
    static constexpr const char* cevrimSutunlari =
        "cev_ogradsoyad, cev_ogrsnf, cev_Sube, cev_OKUL, cev_cinsiyet, kitapcinsi, Telefon, VeliTelefon, TCKimlik, "
        "tur_d, tur_y, mtm_d, mtm_y, geo_d, geo_y, fiz_d, fiz_y, kim_d, kim_y, bio_d, bio_y, tar_d, tar_y, cog_d, "
        "cog_y, dil_d, dil_y, DinKulturu_d, DinKulturu_Y, mat_d, mat_y, fen_d, fen_y, sos_d, sos_y, Toplampuan, "
        "Fenpuan, OZLPuan, KTTPuan, cev_sinavno, cev_ogrno, cev_dersanede, cev_sinifta";
    static constexpr const char* siraSutunlari =
        "cev_der_ozel, cev_sube_ozel, cev_sin_ozel, cev_der_top, cev_sin_top, cev_sube_top, cev_der_fen, "
        "cev_sin_fen, cev_sube_fen";
    static constexpr const char* cevapSutunlari =
        "ogr_cevap, ogr_kitap, Sozel, Sayisal, KitapcikTuruTurkce, KitapcikTuruMatematik, KitapcikTuruFen, "
        "KitapcikTuruSosyal, KitapcikTuruYabanciDil, KitapcikTuruDinKulturu, ogr_numara";

    std::vector<std::vector<Deger>> cevrim, siralar, cevap;
    std::vector<double> puan;

    static std::vector<std::vector<Deger>> oku(sqlite3* vt, const std::string& sorgu)
    {
        std::vector<std::vector<Deger>> satirlar;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(vt, sorgu.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<Deger> satir;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: satir.emplace_back(qint64(sqlite3_column_int64(st, i))); break;
                case SQLITE_FLOAT: satir.emplace_back(sqlite3_column_double(st, i)); break;
                case SQLITE_TEXT:
                    satir.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                   size_t(sqlite3_column_bytes(st, i))));
                    break;
                default: satir.emplace_back(); break;
                }
            }
            satirlar.push_back(std::move(satir));
        }
        sqlite3_finalize(st);
        return satirlar;
    }

    explicit HamSatirlar(sqlite3* vt)
    {
        cevrim = oku(vt, std::string("select ") + cevrimSutunlari + " from cevrim order by rowid");
        siralar = oku(vt, std::string("select ") + siraSutunlari + " from cevrim order by rowid");
        cevap = oku(vt, std::string("select ") + cevapSutunlari + " from OgrenciCevaplari order by rowid");
        for (const auto& s : oku(vt, "select Toplampuan from cevrim order by rowid"))
            puan.push_back(std::get<double>(s[0]));
    }
};

inline void bagla(sqlite3_stmt* st, int i, const Deger& d)
{
    if (const auto* n = std::get_if<qint64>(&d))
        sqlite3_bind_int64(st, i, *n);
    else if (const auto* x = std::get_if<double>(&d))
        sqlite3_bind_double(st, i, *x);
    else if (const auto* t = std::get_if<std::string>(&d))
        sqlite3_bind_text(st, i, t->data(), int(t->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(st, i);
}

inline void calistir(sqlite3_stmt* st)
{
    if (sqlite3_step(st) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(st)));
    sqlite3_reset(st);
}

inline sqlite3_stmt* hazirla(sqlite3* vt, const std::string& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(vt, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(vt));
    return st;
}

inline std::string yerTutucular(const char* sutunlar)
{
    std::string s = "?";
    for (const char* c = sutunlar; *c; ++c)
        if (*c == ',')
            s += ", ?";
    return s;
}

// The scores sorted once and the stored ranks written by row id (`satirNo`, in the rows' order).
inline void siralariYaz(sqlite3* vt, const HamSatirlar& h, const std::vector<sqlite3_int64>& satirNo)
{
    sqlite3_stmt* sira = hazirla(vt, "update cevrim set cev_der_ozel = ?, cev_sube_ozel = ?, cev_sin_ozel = ?, "
                                     "cev_der_top = ?, cev_sin_top = ?, cev_sube_top = ?, cev_der_fen = ?, "
                                     "cev_sin_fen = ?, cev_sube_fen = ? where rowid = ?");
    std::vector<int> sirali(h.puan.size());
    std::iota(sirali.begin(), sirali.end(), 0);
    std::stable_sort(sirali.begin(), sirali.end(), [&](int a, int b) { return h.puan[size_t(a)] > h.puan[size_t(b)]; });
    benchmark::DoNotOptimize(sirali.data());
    for (size_t r = 0; r < h.siralar.size(); ++r) {
        for (size_t i = 0; i < h.siralar[r].size(); ++i)
            bagla(sira, int(i + 1), h.siralar[r][i]);
        sqlite3_bind_int64(sira, 10, satirNo[r]);
        calistir(sira);
    }
    sqlite3_finalize(sira);
}

// The raw limit of a store: the stored rows written again into an empty template in one
// transaction, then the scores sorted once and the ranks written by row id; or with `kagitBasina`
// each sheet's two rows in a transaction of its own, as a reader keeps every sheet as it comes
// (a sheet's store writes no rank: the ranks are the end of the reading's).
inline void hamKayit(sqlite3* vt, const HamSatirlar& h, bool kagitBasina)
{
    sqlite3_exec(vt, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* cevrim = hazirla(vt, std::string("insert into cevrim (") + HamSatirlar::cevrimSutunlari +
                                           ") values (" + yerTutucular(HamSatirlar::cevrimSutunlari) + ")");
    sqlite3_stmt* cevap = hazirla(vt, std::string("insert into OgrenciCevaplari (") + HamSatirlar::cevapSutunlari +
                                          ") values (" + yerTutucular(HamSatirlar::cevapSutunlari) + ")");
    std::vector<sqlite3_int64> satirNo(h.cevrim.size());
    for (size_t r = 0; r < h.cevrim.size(); ++r) {
        for (size_t i = 0; i < h.cevrim[r].size(); ++i)
            bagla(cevrim, int(i + 1), h.cevrim[r][i]);
        calistir(cevrim);
        satirNo[r] = sqlite3_last_insert_rowid(vt);
        for (size_t i = 0; i < h.cevap[r].size(); ++i)
            bagla(cevap, int(i + 1), h.cevap[r][i]);
        calistir(cevap);
        if (kagitBasina) {
            sqlite3_exec(vt, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_exec(vt, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        }
    }
    if (!kagitBasina)
        siralariYaz(vt, h, satirNo);
    sqlite3_finalize(cevrim);
    sqlite3_finalize(cevap);
    sqlite3_exec(vt, "COMMIT", nullptr, nullptr, nullptr);
}

// The raw limit of a recalculation's store, in one transaction: each row's counts and scores as
// the evaluation stored them written again by row id (`satirNo`, in the rows' order), then the
// ranks as siralariYaz writes them.
inline void hamGuncelle(sqlite3* vt, const HamSatirlar& h, const std::vector<sqlite3_int64>& satirNo)
{
    // tur_d .. KTTPuan of HamSatirlar::cevrimSutunlari: what a recalculation computes.
    constexpr size_t ilk = 9, son = 38;
    std::string sql = "update cevrim set ";
    const std::string sutunlar = HamSatirlar::cevrimSutunlari;
    size_t bas = 0;
    for (size_t i = 0; i <= son; ++i) {
        const size_t bit = sutunlar.find(", ", bas);
        if (i >= ilk)
            sql += sutunlar.substr(bas, bit - bas) + (i < son ? " = ?, " : " = ? where rowid = ?");
        bas = bit + 2;
    }
    sqlite3_exec(vt, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = hazirla(vt, sql);
    for (size_t r = 0; r < h.cevrim.size(); ++r) {
        for (size_t i = ilk; i <= son; ++i)
            bagla(st, int(i - ilk + 1), h.cevrim[r][i]);
        sqlite3_bind_int64(st, int(son - ilk + 2), satirNo[r]);
        calistir(st);
    }
    sqlite3_finalize(st);
    siralariYaz(vt, h, satirNo);
    sqlite3_exec(vt, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace bench
