// The item analysis of one course (counts, difficulty, discrimination and the result grid) over
// 100,000 students and 120 questions in four booklets, beside the raw scan of the same joined
// answer rows, in one run.
#include "analysis/AyirtEtmeGucu.h"
#include "analysis/MaddeAnahtari.h"
#include "analysis/MaddeOgrencileri.h"
#include "analysis/MaddeSayimi.h"
#include "analysis/MaddeSonucTablosu.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int Ogrenci = 100000;
constexpr int Soru = 120;
constexpr int Sinif = 40;

struct Sinav {
    QTemporaryDir kok;
    QString yol;
    QStringList siniflar;

    Sinav()
    {
        yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto vt = db::Database::open(yol);
        vt->execute(QStringLiteral("delete from SoruSayilari"));
        vt->execute(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 20, 1), (2, 'Matematik', ?, 2)"),
                    {Soru});
        QRandomGenerator rng(17);
        vt->execute(QStringLiteral("BEGIN"));
        // Each booklet places the questions in its own order (a rotation of booklet A's).
        db::Statement kitap(*vt, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_kitap_B, "
                                                "k_kitap_C, k_kitap_D, k_cevap_A, k_cevap_B, k_cevap_C, k_cevap_D, "
                                                "k_konu) values (2, 4, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int q = 1; q <= Soru; ++q) {
            const QString k = QString(QLatin1Char(char('A' + q % 4)));
            const auto yer = [&](int kayma) { return (q - 1 + kayma) % Soru + 1; };
            kitap.execute({q, yer(7), yer(31), yer(60), k, k, k, k, QStringLiteral("Konu %1").arg(q)});
        }
        for (int s = 0; s < Sinif; ++s)
            siniflar << QStringLiteral("%1%2").arg(5 + s / 10).arg(QChar(u'A' + s % 10));
        db::Statement cevrim(*vt, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf, mat_d) "
                                                 "values (1, ?, ?, ?)"));
        db::Statement cevap(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, ?, ?)"));
        const QString isaretler = QStringLiteral("ABCDE *");
        for (int i = 1; i <= Ogrenci; ++i) {
            QString c(20, QLatin1Char('A'));
            for (int q = 0; q < Soru; ++q)
                c += isaretler.at(int(rng.bounded(isaretler.size())));
            cevrim.execute({i, siniflar.at(i % Sinif), int(rng.bounded(Soru + 1))});
            cevap.execute({i, c, QString(QLatin1Char(char('A' + i % 4)))});
        }
        vt->execute(QStringLiteral("COMMIT"));
    }
};

Sinav& sinav()
{
    static Sinav s;
    return s;
}

double analizSuresi = 0, taramaSuresi = 0;

void BM_MaddeAnalizi(benchmark::State& state)
{
    Sinav& s = sinav();
    auto vt = db::Database::open(s.yol);
    GridTable spread, va;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const MaddeAnahtari anahtar = CevapAnahtariOku(*vt, 2);
        const int baslangic = DersBaslangici(*vt, 2);
        const MaddeOgrencileri ogr = MaddeOgrencileriniOku(*vt, 1, 2, s.siniflar);
        const std::vector<SoruSayimi> sayimlar = MaddeleriSay(anahtar, baslangic, ogr.sayilan);
        MaddeSonucTablosuHazirla(spread);
        const QString ozet = MaddeSonuclariniYaz(
            spread, va, sayimlar, [&](int q) { return KonuNe(*vt, 2, q); }, {false, true});
        const AyirtEtmeTablosu tablo = AyirtEtmeTablosuKur(anahtar, baslangic, DersSoruSayisi(*vt, 2), ogr.ayirtEtme);
        const QString ayirt = AyirtEtmeYaz(spread, AyirtEtmeGucleri(tablo));
        benchmark::DoNotOptimize(ozet.size() + ayirt.size());
        analizSuresi = t.nsecsElapsed() / 1e9;
        if (spread.maxRows() != Soru * 5)
            state.SkipWithError("unexpected rows");
    }
}
BENCHMARK(BM_MaddeAnalizi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The raw limit: the same joined rows stepped through once with their texts read.
void BM_HamTarama(benchmark::State& state)
{
    Sinav& s = sinav();
    auto vt = db::Database::open(s.yol);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(vt->handle(),
                           "select c.rowid, c.cev_sinavno, c.cev_ogrno, c.cev_ogrsnf, c.mat_d, o.rowid, o.ogr_kitap, "
                           "o.ogr_cevap from cevrim c inner join ogrencicevaplari o on o.ogr_numara = c.cev_ogrno",
                           -1, &st, nullptr);
        qint64 toplam = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            toplam += sqlite3_column_bytes16(st, 3) + sqlite3_column_bytes16(st, 6) + sqlite3_column_bytes16(st, 7);
            toplam += sqlite3_column_int64(st, 2) + sqlite3_column_int64(st, 5);
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(toplam);
        taramaSuresi = t.nsecsElapsed() / 1e9;
    }
}
BENCHMARK(BM_HamTarama)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (taramaSuresi > 0)
        std::printf("item analysis %.3f s, raw scan %.3f s, ratio %.1f\n", analizSuresi, taramaSuresi,
                    analizSuresi / taramaSuresi);
    return 0;
}
