// The outcome success analysis on one core: 100,000 answer rows of 120 questions in two
// booklets, each question linked to one of 60 outcomes, from the exam database to the
// question grid. Printed beside a raw pass that only reads the same answer strings.
#include "analysis/KazanimAnalizi.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int Ogrenci = 100000, DersSoru = 60, Kazanim = 60;

struct Veri {
    QTemporaryDir kok;
    QString yol;
    std::unique_ptr<db::Database> vt;

    Veri()
    {
        ctxSifirla();
        yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        vt = db::Database::open(yol);
        vt->execute(QStringLiteral("begin"));
        const QString harfler = QStringLiteral("ABCD");
        for (int kod = 1; kod <= 2; ++kod) {
            vt->execute(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                        {kod, kod == 1 ? QStringLiteral("Türkçe") : QStringLiteral("Matematik"), DersSoru, kod});
            for (int q = 1; q <= DersSoru; ++q)
                vt->execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, "
                                           "k_kitap_B, k_cevap_A, k_cevap_B, k_konu, k_KazanimGuid) "
                                           "values (?, 4, ?, ?, ?, ?, ?, ?, ?)"),
                            {kod, q, q, DersSoru + 1 - q, harfler.mid(q % 4, 1), harfler.mid((DersSoru + 1 - q) % 4, 1),
                             QStringLiteral("Konu %1").arg(q % 20),
                             QStringLiteral("{K%1}").arg(((kod - 1) * DersSoru + q) % Kazanim)});
        }
        QRandomGenerator rng(7);
        const QString secenekler = QStringLiteral("ABCD *");
        db::Statement ekle(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                               "values (?, ?, ?)"));
        for (int i = 1; i <= Ogrenci; ++i) {
            QString cevap;
            for (int q = 0; q < 2 * DersSoru; ++q)
                cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
            ekle.execute({i, cevap, rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")});
        }
        vt->execute(QStringLiteral("commit"));
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
    }

    // The raw limit: the same answer strings read with a bare prepared statement.
    qint64 hamGecis() const
    {
        QElapsedTimer t;
        t.start();
        sqlite3* h = nullptr;
        sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT ogr_kitap, ogr_cevap FROM OgrenciCevaplari", -1, &st, nullptr);
        qint64 uzunluk = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            uzunluk += sqlite3_column_bytes(st, 0) + sqlite3_column_bytes(st, 1);
        sqlite3_finalize(st);
        sqlite3_close(h);
        benchmark::DoNotOptimize(uzunluk);
        return t.nsecsElapsed();
    }
};

void BM_SoruKazanimListesi(benchmark::State& state)
{
    static Veri v;
    GridTable spr2, spr4;
    KazanimBasliklariniYaz(spr2, spr4);
    double oran = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        SoruKazanimListesiDoldur(*v.vt, spr2, ctx().KitapcikVar, {});
        const double motor = double(t.nsecsElapsed());
        state.PauseTiming();
        oran = motor / double(v.hamGecis());
        state.ResumeTiming();
    }
    state.counters["rows"] = spr2.maxRows();
    state.counters["ham_okumaya_oran"] = oran;
}
BENCHMARK(BM_SoruKazanimListesi)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
