// The topic analyses on one core: 5,000 students and 120 questions in 60 topics (two courses,
// booklets A and B, per-course booklets stored), from the window's grids to the result rows.
// Each measurement also times one raw pass that marks the same answers into topic counters and
// reports the ratio.
#include "analysis/AnalizYukleme.h"
#include "analysis/KonuAnalizi.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace ag = analizgrid;

namespace {

constexpr int Ogrenci = 5000, DersSoru = 60, Konu = 30;

struct Veri {
    QTemporaryDir kok;
    GridTable spread, ogrenciler;
    std::unique_ptr<db::Database> vt;

    Veri()
    {
        ctxSifirla();
        auto& c = ctx();
        c.SinavDersleri.clear();
        for (int kod = 1; kod <= 2; ++kod) {
            DersKaydi d;
            d.setDersAdi(kod == 1 ? QStringLiteral("Türkçe") : QStringLiteral("Matematik"));
            d.DersKodu = qint16(kod);
            d.SoruSayisi = DersSoru;
            d.SiraNo = qint16(kod);
            c.SinavDersleri.append(d);
        }
        c.SinavDersleri.append(DersKaydi{});
        SoruGridiHazirla(spread);
        OgrenciGridiHazirla(ogrenciler);
        spread.setMaxRows(2 * DersSoru);
        const QString harfler = QStringLiteral("ABCD");
        for (int r = 1; r <= 2 * DersSoru; ++r) {
            const int kod = r <= DersSoru ? 1 : 2, no = (r - 1) % DersSoru + 1;
            spread.setCellText(r, ag::DersAdi, kod == 1 ? QStringLiteral("Türkçe") : QStringLiteral("Matematik"));
            spread.setCellText(r, ag::DersKodu, QString::number(kod));
            spread.setCellText(r, ag::Konu, QStringLiteral("Konu %1").arg((no - 1) % Konu + 1));
            spread.setCellText(r, ag::YerSutunu(1), QString::number(no));
            spread.setCellText(r, ag::AnahtarSutunu(1), harfler.mid(no % 4, 1));
            spread.setCellText(r, ag::YerSutunu(2), QString::number(DersSoru + 1 - no));
            spread.setCellText(r, ag::AnahtarSutunu(2), harfler.mid(no % 4, 1));
            spread.setCellText(r, ag::DersSiraNo, QString::number(kod));
        }
        const QString yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        vt = db::Database::open(yol);
        vt->execute(QStringLiteral("begin"));
        QRandomGenerator rng(7);
        const QString secenekler = QStringLiteral("ABCD *");
        ogrenciler.setMaxRows(Ogrenci);
        for (int i = 1; i <= Ogrenci; ++i) {
            QString cevap;
            for (int q = 0; q < 2 * DersSoru; ++q)
                cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
            const QString kitap = rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B");
            ogrenciler.setCellText(i, ag::No, QString::number(i));
            ogrenciler.setCellText(i, ag::Sinif, QStringLiteral("8%1").arg(QChar(u'A' + i % 8)));
            ogrenciler.setCellText(i, ag::AdSoyad, QStringLiteral("Öğrenci %1").arg(i));
            ogrenciler.setCellText(i, ag::Cevaplar, cevap);
            ogrenciler.setCellText(i, ag::Kitapcik, kitap);
            vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, "
                                       "KitapcikTuruMatematik) values (?, ?, ?, ?)"),
                        {i, cevap, kitap, rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")});
        }
        vt->execute(QStringLiteral("commit"));
    }

    KonuAnalizi analiz() const
    {
        return KonuAnalizi(spread, ogrenciler, KitapcikTurleri::oku(*vt), ctx().SinavDersleri);
    }

    // The raw limit: every answer marked against booklet A's key into per-topic counters.
    qint64 hamGecis() const
    {
        QElapsedTimer t;
        t.start();
        QVector<QString> anahtar;
        QVector<int> konu;
        for (int r = 1; r <= spread.maxRows(); ++r) {
            anahtar << spread.cellText(r, ag::AnahtarSutunu(1));
            konu << (r - 1) % Konu;
        }
        std::vector<std::array<int, 4>> sayac(Konu);
        for (int i = 1; i <= ogrenciler.maxRows(); ++i) {
            const QString cevap = ogrenciler.cellText(i, ag::Cevaplar);
            for (int q = 0; q < anahtar.size(); ++q)
                ++sayac[konu[q]][int(SoruIsaretle(anahtar[q], q < cevap.size() ? cevap[q] : QChar()))];
        }
        benchmark::DoNotOptimize(sayac);
        return t.nsecsElapsed();
    }
};

Veri& veri()
{
    static Veri v;
    return v;
}

template <typename Is>
void olc(benchmark::State& state, Is&& is)
{
    Veri& v = veri();
    double oran = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        is(v);
        const double motor = double(t.nsecsElapsed());
        state.PauseTiming();
        oran = motor / double(v.hamGecis());
        state.ResumeTiming();
    }
    state.counters["ham_pasa_oran"] = oran;
}

void BM_OgrenciKonulari(benchmark::State& state)
{
    olc(state, [](Veri& v) { benchmark::DoNotOptimize(v.analiz().OgrenciKonulari()); });
}

void BM_NetTarama(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        TaramaSecimi s;
        s.sinir = 50;
        s.gruplama = TaramaGruplamasi::OgrenciBazinda;
        benchmark::DoNotOptimize(NetSecimi(v.analiz().OgrenciKonulari(), s));
    });
}

void BM_SinifKonulari(benchmark::State& state)
{
    olc(state, [](Veri& v) { benchmark::DoNotOptimize(SinifKonulari(v.analiz().OgrenciKonulari(), 3)); });
}

BENCHMARK(BM_OgrenciKonulari)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_NetTarama)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SinifKonulari)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
