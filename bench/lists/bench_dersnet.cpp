// The class comparisons of one exam of 3,000 students in ten courses: the per-course net lists
// of every course, the intersection of the ticked courses and the pass counts per class. Each
// beside the raw cost of the same rows read through one prepared statement.
#include "HamSinir.h"
#include "lists/DersNetListesi.h"
#include "lists/SinifBasarisi.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int Ogrenci = 3000;
const char* const Kokler[] = {"tur", "mat", "geo", "fen", "kim", "bio", "sos", "cog", "dil", "DinKulturu"};

struct Sinav {
    QTemporaryDir dir;
    QString dosya = dir.filePath(QStringLiteral("SINAV.MDB"));
    std::unique_ptr<db::Database> vt;
    QList<NetDersi> dersler;

    Sinav()
    {
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), dosya);
        QFile(dosya).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        vt = db::Database::open(dosya);
        vt->execute(QStringLiteral("BEGIN"));
        QStringList alanlar;
        for (const char* k : Kokler)
            alanlar << QStringLiteral("%1_d, %1_Y").arg(QLatin1String(k));
        db::Statement ekle(*vt, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, "
                                               "cev_Sube, Toplampuan, Fenpuan, %1) values (1, ?, ?, ?, 'A', ?, ?%2)")
                                    .arg(alanlar.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(20)));
        for (int i = 0; i < Ogrenci; ++i) {
            QVariantList d{1000 + i, QStringLiteral("Öğrenci %1").arg(i), QStringLiteral("8-%1").arg(QChar(u'A' + i % 12)),
                           250 + i % 200, 240 + i % 150};
            for (int k = 0; k < 10; ++k)
                d << (i * (k + 3)) % 21 << (i + k) % 5;
            ekle.execute(d);
        }
        vt->execute(QStringLiteral("COMMIT"));
        for (int k = 1; k <= 10; ++k)
            dersler.append({k % 3 != 0, QStringLiteral("Ders %1").arg(k), 20, k});
    }

    // The same rows through one prepared statement, every column read.
    double ham(const QString& sql) const
    {
        return bench::sure([&] {
            sqlite3* h = nullptr;
            sqlite3_open_v2(dosya.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            sqlite3_finalize(st);
            sqlite3_close(h);
        });
    }
};

Sinav& sinav()
{
    static Sinav s;
    return s;
}

// Every course's list without a threshold: one read per ticked course.
void BM_DersNetleri(benchmark::State& state)
{
    Sinav& s = sinav();
    NetListesiSecimi secim;
    secim.sinir.clear();
    for (auto _ : state) {
        GridTable ogrenci, siniflar;
        const double kendi = bench::sure([&] { DersNetleriniGetir(ogrenci, siniflar, *s.vt, s.dersler, secim, {}); });
        if (ogrenci.maxRows() != Ogrenci * 7)
            state.SkipWithError("unexpected line count");
        double ham = 0;
        for (const NetDersi& d : s.dersler)
            if (d.secili)
                ham += s.ham(QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, %1_d, %1_Y from cevrim "
                                            "order by cev_Sube, cev_ogrsnf, %1_d desc, %1_Y")
                                 .arg(QLatin1String(Kokler[d.kod - 1])));
        bench::oranYaz(state, kendi, ham);
    }
}
BENCHMARK(BM_DersNetleri)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_Kesisim(benchmark::State& state)
{
    Sinav& s = sinav();
    NetListesiSecimi secim;
    secim.sinir = QStringLiteral("50");
    QStringList alanlar;
    for (const char* k : Kokler)
        alanlar << QStringLiteral("%1_d, %1_Y").arg(QLatin1String(k));
    for (auto _ : state) {
        GridTable kesisim, ogrenci;
        const double kendi = bench::sure([&] { KesisimeGirenleriBul(kesisim, ogrenci, *s.vt, s.dersler, secim, {true, 3, false, 1}); });
        if (kesisim.maxRows() != Ogrenci)
            state.SkipWithError("unexpected student count");
        bench::oranYaz(state, kendi,
                       s.ham(QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, %1 from cevrim where cev_sinavno = 1")
                                 .arg(alanlar.join(QStringLiteral(", ")))));
    }
}
BENCHMARK(BM_Kesisim)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_SinifBasarisi(benchmark::State& state)
{
    Sinav& s = sinav();
    QSet<QString> siniflar;
    for (int i = 0; i < 12; ++i)
        siniflar.insert(QStringLiteral("8-%1").arg(QChar(u'A' + i)));
    for (auto _ : state) {
        GridTable spread;
        const double kendi = bench::sure([&] { SinifBasariSay(spread, *s.vt, 1, QStringLiteral("Toplampuan"), 300, 400, siniflar); });
        if (spread.maxRows() != 12)
            state.SkipWithError("unexpected class count");
        bench::oranYaz(state, kendi,
                       s.ham(QStringLiteral("select cev_ogrsnf, Toplampuan from cevrim where cev_sinavno = 1 order by cev_ogrsnf")));
    }
}
BENCHMARK(BM_SinifBasarisi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
