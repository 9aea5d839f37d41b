// The general success computations on one core: 100,000 students of 40 classes and 120
// questions (four courses of 30 questions in six topics each, booklets A and B), each run as its
// window runs it: the students read from the exam database once with their booklets, every
// answer marked as it is read and counted per class, the counts written for all the students at
// once or class by class. Each is reported beside its raw limit
// in the same run: the same stored rows read once through a prepared statement and the same
// answers marked into the same counters.
#include "HamSinir.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariSayimi.h"
#include "analysis/GenelBasari.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"
#include "scoring/OgrenciBakis.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>
#include "Calistir.h"

namespace ag = analizgrid;
namespace bg = basarigrid;

namespace {

const int Ogrenci = bench::boyut(100000, 200);
constexpr int Sinif = 40, Ders = 4, DersSoru = 30, KonuSoru = 5;

QString sinifAdi(int s)
{
    return QStringLiteral("8-%1").arg(s);
}

struct Veri {
    QTemporaryDir kok;
    std::unique_ptr<db::Database> vt;
    GridTable spread, konular, sprgrafik;
    QSet<QString> siniflar;

    Veri()
    {
        SoruGridiHazirla(spread);
        KonularGridiHazirla(konular);
        SprGrafikHazirla(sprgrafik);
        spread.setMaxRows(Ders * DersSoru);
        for (int r = 1; r <= Ders * DersSoru; ++r) {
            const int ders = (r - 1) / DersSoru + 1, no = (r - 1) % DersSoru + 1;
            spread.setCellText(r, ag::DersAdi, QStringLiteral("Ders %1").arg(ders));
            spread.setCellText(r, ag::DersKodu, QString::number(ders));
            spread.setCellText(r, ag::Konu, QStringLiteral("Konu %1").arg((no - 1) / KonuSoru + 1));
            spread.setCellText(r, ag::YerSutunu(1), QString::number(no));
            spread.setCellText(r, ag::YerSutunu(2), QString::number(DersSoru + 1 - no));
            spread.setCellText(r, ag::AnahtarSutunu(1), anahtar(1, no));
            spread.setCellText(r, ag::AnahtarSutunu(2), anahtar(2, no));
            spread.setCellText(r, ag::DersSiraNo, QString::number(ders));
        }
        const QString yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        vt = db::Database::open(yol);
        vt->execute(QStringLiteral("begin"));
        QRandomGenerator rng(3);
        const QString secenekler = QStringLiteral("ABCD *");
        db::Statement cevrim(*vt, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) "
                                                 "values (1, ?, ?, ?)"));
        db::Statement cevap(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, ?, ?)"));
        for (int i = 1; i <= Ogrenci; ++i) {
            QString c;
            for (int q = 0; q < Ders * DersSoru; ++q)
                c += secenekler[int(rng.bounded(qint64(secenekler.size())))];
            const QString kitap = rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B");
            cevrim.execute({i, QStringLiteral("Öğrenci %1").arg(i), sinifAdi(i % Sinif + 1)});
            cevap.execute({i, c, kitap});
        }
        vt->execute(QStringLiteral("commit"));
        for (int s = 1; s <= Sinif; ++s)
            siniflar.insert(sinifAdi(s));
    }

    static QString anahtar(int kitap, int no)
    {
        return QString(QChar(u'A' + (kitap == 1 ? no : DersSoru + 1 - no) % 4));
    }

    // The raw limit: the joined rows of the students who sat once, each student's answers marked
    // against his booklet's key into the counters of his class and each topic.
    void ham() const
    {
        std::array<std::array<char, Ders * DersSoru>, 2> anahtarlar{};
        std::array<std::array<int, Ders * DersSoru>, 2> yerler{};
        for (int q = 0; q < Ders * DersSoru; ++q)
            for (int b = 0; b < 2; ++b) {
                const int no = q % DersSoru + 1;
                yerler[b][q] = q / DersSoru * DersSoru + (b == 0 ? no : DersSoru + 1 - no) - 1;
                anahtarlar[b][q] = char(anahtar(b + 1, no).at(0).unicode());
            }
        std::unordered_map<std::string, std::vector<std::array<qint32, 3>>> sayaclar;
        sqlite3_stmt* st = nullptr;
        // Who sat, by the joined row's own answers: the cheapest reading of the same rows.
        static const QByteArray sql = "select cev_ogrno, cev_ogrsnf, ogr_cevap, ogr_kitap from cevrim, OgrenciCevaplari "
                                      "where cev_ogrno = ogr_numara and ogr_cevap is not null";
        sqlite3_prepare_v2(vt->handle(), sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            const std::string sinif(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                    size_t(sqlite3_column_bytes(st, 1)));
            auto& sayac = sayaclar[sinif];
            if (sayac.empty())
                sayac.resize(Ders * DersSoru / KonuSoru);
            const char* cevap = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            const int uzunluk = sqlite3_column_bytes(st, 2);
            const int b = reinterpret_cast<const char*>(sqlite3_column_text(st, 3))[0] == 'B' ? 1 : 0;
            for (int q = 0; q < Ders * DersSoru; ++q) {
                const int yer = yerler[b][q];
                const char c = yer < uzunluk ? cevap[yer] : ' ';
                ++sayac[q / KonuSoru][c == anahtarlar[b][q] ? 0 : c == ' ' ? 2 : 1];
            }
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sayaclar);
    }
};

Veri& veri()
{
    static Veri v;
    return v;
}

template <typename Is> void olc(benchmark::State& state, Is&& is)
{
    Veri& v = veri();
    for (auto _ : state) {
        const double kendi = bench::sure([&] { is(v); });
        bench::oranYaz(state, kendi, bench::sure([&] { v.ham(); }));
    }
}

// The ticked classes' students read and marked once, with their booklets.
BasariSayimi sayim(Veri& v)
{
    return BasariSayimi(*v.vt, BasariSorulariniOku(v.spread), [&](const QString& ad) { return v.siniflar.contains(ad); });
}

// The window's class-by-class runs: the counts taken once, then written class by class.
template <typename Yaz> void sinifSinif(Veri& v, Yaz&& yaz)
{
    const BasariSayimi s = sayim(v);
    for (int sinif = 1; sinif <= Sinif; ++sinif)
        yaz(sinifAdi(sinif), s.sinif(sinifAdi(sinif)));
}

void BM_GenelBasariHesapla(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        GenelBasariHesapla(v.spread, sayim(v).hepsi(), v.konular, v.sprgrafik, {.netDegeri = 3});
        if (v.konular.maxRows() != Ders * (DersSoru / KonuSoru + 1))
            std::abort();
    });
}

void BM_DersSinifBasariHesapla(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        v.sprgrafik.setMaxRows(0);
        sinifSinif(v, [&](const QString& sinif, const BasariToplami& t) {
            DersSinifBasariEkle(v.spread, t, sinif, v.sprgrafik);
        });
        v.sprgrafik.sort(1, -1, {{bg::Sinif, 1}, {bg::Yuzde, 2}});
    });
}

void BM_KonuSinifBasariHesapla(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        v.konular.setMaxRows(0);
        int grup = 0;
        sinifSinif(v, [&](const QString& sinif, const BasariToplami& t) {
            KonuSinifBasariEkle(v.spread, t, sinif, 3, v.konular, grup);
        });
        SprUcAnahtarSirala(v.konular, bg::DersSiraNo, bg::Sinif, bg::Konu, 1, 1, 1, 1);
    });
}

BENCHMARK(BM_GenelBasariHesapla)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();
BENCHMARK(BM_DersSinifBasariHesapla)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();
BENCHMARK(BM_KonuSinifBasariHesapla)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ctxSifirla();
    return bench::calistir(argc, argv);
}
