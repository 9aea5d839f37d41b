// The general success computations on one core: 10,000 students of 40 classes and 100
// questions (four courses of 25 questions in five topics each, booklets A and B). Each is
// reported beside the raw loop that marks the same answer strings in memory against booklet
// A's key.
#include "HamSinir.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/GenelBasari.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace ag = analizgrid;
namespace bg = basarigrid;

namespace {

constexpr int Ogrenci = 10000, Sinif = 40, Ders = 4, DersSoru = 25;

struct Veri {
    QTemporaryDir kok;
    GridTable spread, ogrenciler, konular, sprgrafik;
    KitapcikTurleri kitapciklar;
    QVector<GridTable*> siniflar;

    Veri()
    {
        SoruGridiHazirla(spread);
        OgrenciGridiHazirla(ogrenciler);
        KonularGridiHazirla(konular);
        SprGrafikHazirla(sprgrafik);
        spread.setMaxRows(Ders * DersSoru);
        for (int r = 1; r <= Ders * DersSoru; ++r) {
            const int ders = (r - 1) / DersSoru + 1, no = (r - 1) % DersSoru + 1;
            spread.setCellText(r, ag::DersAdi, QStringLiteral("Ders %1").arg(ders));
            spread.setCellText(r, ag::DersKodu, QString::number(ders));
            spread.setCellText(r, ag::Konu, QStringLiteral("Konu %1").arg((no - 1) / 5 + 1));
            spread.setCellText(r, ag::YerSutunu(1), QString::number(no));
            spread.setCellText(r, ag::YerSutunu(2), QString::number(DersSoru + 1 - no));
            spread.setCellText(r, ag::AnahtarSutunu(1), QString(QChar(u'A' + no % 4)));
            spread.setCellText(r, ag::AnahtarSutunu(2), QString(QChar(u'A' + no % 4)));
            spread.setCellText(r, ag::DersSiraNo, QString::number(ders));
        }
        const QString yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto vt = db::Database::open(yol);
        vt->execute(QStringLiteral("begin"));
        QRandomGenerator rng(3);
        const QString secenekler = QStringLiteral("ABCD *");
        ogrenciler.setMaxRows(Ogrenci);
        for (int i = 1; i <= Ogrenci; ++i) {
            QString cevap;
            for (int q = 0; q < Ders * DersSoru; ++q)
                cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
            const QString kitap = rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B");
            const QString sinif = QStringLiteral("8-%1").arg(i % Sinif + 1);
            ogrenciler.setCellText(i, ag::No, QString::number(i));
            ogrenciler.setCellText(i, ag::Sinif, sinif);
            ogrenciler.setCellText(i, ag::Cevaplar, cevap);
            ogrenciler.setCellText(i, ag::Kitapcik, kitap);
            vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
                        {i, cevap, kitap});
        }
        vt->execute(QStringLiteral("commit"));
        kitapciklar = KitapcikTurleri::oku(*vt);
        // The student grid of each class, as the window fetches it class by class.
        for (int s = 1; s <= Sinif; ++s) {
            auto* g = new GridTable;
            OgrenciGridiHazirla(*g);
            for (int i = s == Sinif ? Sinif : s; i <= Ogrenci; i += Sinif) {
                const int r = g->maxRows() + 1;
                g->setMaxRows(r);
                for (int c = 1; c <= ag::Kitapcik; ++c)
                    g->setCellText(r, c, ogrenciler.cellText(i, c));
            }
            siniflar.append(g);
        }
    }

    void ham() const
    {
        std::vector<std::array<int, 4>> sayac(Ders * 5);
        for (int i = 1; i <= Ogrenci; ++i) {
            const QString cevap = ogrenciler.cellText(i, ag::Cevaplar);
            for (int q = 0; q < Ders * DersSoru; ++q)
                ++sayac[q / 5][int(SoruIsaretle(QString(QChar(u'A' + (q % DersSoru + 1) % 4)),
                                                q < cevap.size() ? cevap[q] : QChar()))];
        }
        benchmark::DoNotOptimize(sayac);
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

void BM_GenelBasariHesapla(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        GenelBasariHesapla(v.spread, v.ogrenciler, v.kitapciklar, v.konular, v.sprgrafik, {.netDegeri = 3});
    });
}

void BM_DersSinifBasariHesapla(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        v.sprgrafik.setMaxRows(0);
        for (int s = 1; s <= Sinif; ++s)
            DersSinifBasariEkle(v.spread, *v.siniflar.at(s - 1), QStringLiteral("8-%1").arg(s), v.kitapciklar,
                                v.sprgrafik);
    });
}

void BM_KonuSinifBasariHesapla(benchmark::State& state)
{
    olc(state, [](Veri& v) {
        v.konular.setMaxRows(0);
        int grup = 0;
        for (int s = 1; s <= Sinif; ++s)
            KonuSinifBasariEkle(v.spread, *v.siniflar.at(s - 1), QStringLiteral("8-%1").arg(s), v.kitapciklar, 3,
                                v.konular, grup);
        SprUcAnahtarSirala(v.konular, bg::DersSiraNo, bg::Sinif, bg::Konu, 1, 1, 1, 1);
    });
}

BENCHMARK(BM_GenelBasariHesapla)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_DersSinifBasariHesapla)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_KonuSinifBasariHesapla)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ctxSifirla();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
