// Reading and cutting an optical data file into control-list rows (the grid fill excluded).
#include "optical/OptikDataOkuma.h"

#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>
#include "Calistir.h"

namespace {

const int Satirlar = bench::boyut(100000, 500);

// The standard two-session sheet: name 1-22, class 23, branch 24, gender 25, booklet 26,
// number 36-40, identity 41-51, five answer fields of 20 and Din Kültürü.
CevrimAlanlari harita()
{
    CevrimAlanlari h;
    auto koy = [&](int satir, int bas, int bit) { h[satir] = AlanKonumu{true, bas, bit}; };
    koy(alan::AdSoyad, 1, 22);
    koy(alan::Sinif, 23, 23);
    koy(alan::Sube, 24, 24);
    koy(alan::Cinsiyet, 25, 25);
    koy(alan::Kitapcik, 26, 26);
    koy(alan::Numara, 36, 40);
    koy(alan::Kimlik, 41, 51);
    koy(alan::Turkce, 63, 82);
    koy(alan::Matematik, 93, 112);
    koy(alan::Fen, 123, 142);
    koy(alan::Sosyal, 153, 172);
    koy(alan::YabanciDil, 183, 202);
    koy(alan::DinKulturu, 213, 232);
    return h;
}

// Lines of 232 characters in Windows-1254 with Turkish letters in the names, CR LF.
QByteArray dosya()
{
    QByteArray veri;
    veri.reserve(Satirlar * 234);
    QByteArray satir(232, ' ');
    const QByteArray ad = QByteArray("\xd6\xd0RENC\xdd \xde\xdd\xc7" "EK").leftJustified(22, ' ');
    for (int i = 0; i < Satirlar; ++i) {
        satir.replace(0, 22, ad);
        satir.replace(22, 4, "9A1B");
        satir.replace(35, 5, QByteArray::number(10000 + i % 90000));
        for (int c = 62; c < 232; ++c)
            satir[c] = "ABCDE "[(i + c) % 6];
        veri += satir;
        veri += "\r\n";
    }
    return veri;
}

void BM_OkumaVeKesme(benchmark::State& state)
{
    QTemporaryFile gecici;
    gecici.open();
    gecici.write(dosya());
    gecici.close();
    const OkumaPlani plan(harita(), 1);
    KesilenSatir kesilen;
    for (auto _ : state) {
        QFile f(gecici.fileName());
        f.open(QIODevice::ReadOnly);
        const OptikDataDosyasi dosya(OptikDataBaytlari(f));
        QString tampon;
        for (int i = 0; i < dosya.satirSayisi(); ++i) {
            plan.kes(dosya.satir(i, tampon), kesilen);
            benchmark::DoNotOptimize(kesilen.cevaplar.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * Satirlar);
    state.counters["lines/s"] = benchmark::Counter(double(state.iterations()) * Satirlar, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OkumaVeKesme)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::calistir(argc, argv);
}
