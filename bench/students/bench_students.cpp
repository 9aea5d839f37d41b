// The reader's two heavy paths, each beside the data-file evaluation of the same exam:
// (a) sheets replayed through the Dorvak driver, each handled and stored in its own transaction;
// (b) "&Hesapla": scores and ranks of every stored student recomputed.
#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ExamRecords.h"
#include "core/WorkingContext.h"
#include "optical/OkunanKagit.h"
#include "platform/reader/TekrarDorvakOkuyucu.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "scoring/YenidenHesaplama.h"
#include "OgrenciBenchSinavi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include "Calistir.h"

namespace {

using bench_sinavi::Sinav;

// The reader's form over the benchmark exam's lines.
OkuyucuFormu form()
{
    OkuyucuFormu f;
    f.formKodu = QStringLiteral("BENCH");
    f.alanlar = {{QStringLiteral("Öğrenci No"), QStringLiteral("DERSANE NO"), 1, 6},
                 {QStringLiteral("Adı Soyadı"), QStringLiteral("ADI SOYADI"), 7, 26},
                 {QStringLiteral("Sınıf"), QStringLiteral("SINIF"), 27, 28},
                 {QStringLiteral("Şube"), QStringLiteral("SUBE"), 29, 29},
                 {QStringLiteral("Kitapçık"), QStringLiteral("KİTAPÇIK TÜRÜ"), 30, 30}};
    int bas = bench_sinavi::cevapBasi;
    const char* kodlar[] = {"TURKCE", "MATEMATIK", "FEN", "SOSYAL", "YABANCIDIL"};
    for (int i = 0; i < 5; ++i) {
        const auto& d = bench_sinavi::dersler[i];
        f.alanlar.append({QString::fromUtf8(d.ad), QLatin1String(kodlar[i]), bas, bas + d.soru - 1});
        bas += d.soru;
    }
    return f;
}

double veriDosyasiSuresi(int n)
{
    auto sinav = std::make_unique<Sinav>(n);
    BellekListesi liste;
    QElapsedTimer t;
    t.start();
    VeriDosyasiniDegerlendir(sinav->satirlar, liste, false);
    const double sure = double(t.nsecsElapsed()) / 1e9;
    VeriDosyalariniKapat(TUM_DB);
    return sure;
}

void BM_OkuyucuKagitlari(benchmark::State& state)
{
    const int n = int(state.range(0));
    double okuyucu = 0, sinir = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sinav = std::make_unique<Sinav>(n);
        const QString kayitlar = sinav->kok.filePath(QStringLiteral("kayitlar.txt"));
        QFile f(kayitlar);
        f.open(QIODevice::WriteOnly);
        f.write(sinav->satirlar.join(QLatin1Char('\n')).toUtf8());
        f.close();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        PuanSabitleriniOku();
        SoruSayilariniYukle();
        const OkumaHazirligi hazirlik = OkumaHazirligi::yukle(form());
        KagitKurallari kurallar;
        kurallar.kodlamaKontrolu = true;
        OkunanNumaraListesi okunanlar;
        TekrarDorvakOkuyucu surucu(kayitlar);
        for (;;) {
            surucu.KagitOku();
            QString kayit;
            do
                kayit = surucu.KayitMetni();
            while (!surucu.HataVar() && !surucu.KayitHazir());
            if (surucu.HataVar())
                break;
            if (!OkunanKagidiKaydet(kayit, hazirlik, kurallar, okunanlar).isEmpty()) {
                state.SkipWithError("sheet rejected");
                break;
            }
        }
        okuyucu = double(t.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        VeriDosyalariniKapat(TUM_DB);
        sinav.reset();
        sinir = veriDosyasiSuresi(n);
        state.ResumeTiming();
    }
    state.counters["sheets/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["datafile_s"] = sinir;
    state.counters["ratio"] = okuyucu / sinir;
}
BENCHMARK(BM_OkuyucuKagitlari)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Hesapla(benchmark::State& state)
{
    const int n = int(state.range(0));
    double hesapla = 0, sinir = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sinav = std::make_unique<Sinav>(n);
        BellekListesi liste;
        QElapsedTimer t;
        t.start();
        VeriDosyasiniDegerlendir(sinav->satirlar, liste, false);
        sinir = double(t.nsecsElapsed()) / 1e9;
        state.ResumeTiming();
        t.restart();
        PuanSabitleriniOku();
        GetHesaplamaKatSayilariFromSinavDb();
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        if (!SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), ctx().AktifSinavNo))
            state.SkipWithError("refused");
        hesapla = double(t.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        VeriDosyalariniKapat(TUM_DB);
        sinav.reset();
        state.ResumeTiming();
    }
    state.counters["students/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["datafile_s"] = sinir;
    state.counters["ratio"] = hesapla / sinir;
}
BENCHMARK(BM_Hesapla)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
