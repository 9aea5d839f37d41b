// The reader's two heavy paths, each beside the data-file evaluation of the same exam:
// (a) sheets replayed through the Dorvak driver, each handled and stored in its own transaction;
// (b) "&Hesapla": scores and ranks of every stored student recomputed;
// (c) a one-student store of "Öğrenci Bilgileri" (class and phones), three saves one after the
//     other as a user makes them, beside the same statements run bare with one full page check of
//     the file (the damage check a store may pay once): the full checks the saves ran are counted.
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
#include "students/OgrenciKaydi.h"
#include "BenchSinavi.h"
#include "HamSinir.h"
#include "OgrenciSatirlari.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include "Calistir.h"

namespace {

using Sinav = BenchSinavi;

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
    int bas = Sinav::cevapBasi;
    const char* kodlar[] = {"TURKCE", "MATEMATIK", "FEN", "SOSYAL", "YABANCIDIL"};
    for (int i = 0; i < 5; ++i) {
        const auto& d = Sinav::dersler[i];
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
BENCHMARK(BM_OkuyucuKagitlari)->ArgsProduct(bench::boyutlar({10000}, 50))->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
BENCHMARK(BM_Hesapla)->ArgsProduct(bench::boyutlar({100000}, 50))->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every full page check this process runs, counted as each connection made from now on runs it.
int& tamDenetimler()
{
    static int n = 0;
    return n;
}

void tamDenetimleriSay()
{
    static const bool kuruldu = [] {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* c, const char**, const sqlite3_api_routines*) {
            sqlite3_trace_v2(c, SQLITE_TRACE_STMT, [](unsigned, void*, void* st, void*) {
                if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(st))).contains("quick_check")) ++tamDenetimler();
                return 0;
            }, nullptr);
            return SQLITE_OK;
        }));
        return true;
    }();
    Q_UNUSED(kuruldu);
}

// The benchmark exam's database with `n` students stored, each with an answers row.
QString ogrencileriYaz(int n)
{
    const QString yol = SinavDbYolu(ctx().AktifYil, QStringLiteral("1"));
    sqlite3* vt = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &vt);
    sqlite3_exec(vt, "begin", nullptr, nullptr, nullptr);
    bench::ogrencileriEkle(vt, n, QByteArray("ABCD ").repeated(18));
    sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(vt);
    return yol;
}

// Seconds of the store's statements run bare, `kez` times on a connection opened for each, with
// one full page check of the file before the first.
double hamKayit(const QString& yol, int numara, int kez)
{
    return bench::sure([&] {
        for (int k = 0; k < kez; ++k) {
            sqlite3* vt = nullptr;
            sqlite3_open(QFile::encodeName(yol).constData(), &vt);
            if (k == 0)
                sqlite3_exec(vt, "PRAGMA quick_check", nullptr, nullptr, nullptr);
            sqlite3_exec(vt, "begin immediate", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(vt, "select rowid, kitapcinsi from cevrim where cev_ogrno = ? order by rowid", -1, &st, nullptr);
            sqlite3_bind_int(st, 1, numara);
            sqlite3_step(st);
            const qint64 satir = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            sqlite3_prepare_v2(vt, "update cevrim set cev_sinavno = 1, cev_ogrsnf = '8B', Telefon = ?, VeliTelefon = '', "
                                   "VeliEMail = '' where rowid = ?", -1, &st, nullptr);
            const QByteArray telefon = "555 000 " + QByteArray::number(100 + k);
            sqlite3_bind_text(st, 1, telefon.constData(), int(telefon.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, satir);
            sqlite3_step(st);
            sqlite3_finalize(st);
            sqlite3_prepare_v2(vt, "select rowid from ogrencicevaplari where ogr_numara = ? order by rowid", -1, &st, nullptr);
            sqlite3_bind_int(st, 1, numara);
            sqlite3_step(st);
            sqlite3_finalize(st);
            sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
            sqlite3_close(vt);
        }
    });
}

void BM_OgrenciKaydi(benchmark::State& state)
{
    const int n = int(state.range(0));
    constexpr int kez = 3;
    tamDenetimleriSay();
    for (auto _ : state) {
        Sinav sinav(n);
        const QString yol = ogrencileriYaz(n);
        // The window's exam was opened, and read, before the user saves.
        {
            auto vt = db::Database::open(yol);
            (void)vt->openRecordset(QStringLiteral("select count(*) from cevrim"), db::RsType::Snapshot)->value(0);
        }
        OgrenciGirisi g;
        g.numara = n / 2;
        g.adSoyad = QStringLiteral("ÖĞRENCİ %1").arg(g.numara);
        g.sinif = QStringLiteral("8B");
        g.kitapcik = QStringLiteral("A");
        g.kitapcikDegisti = false;
        const int onceki = tamDenetimler();
        bool kaydedildi = true;
        const double kendi = bench::sure([&] {
            for (int k = 0; k < kez; ++k) {
                g.telefon = QStringLiteral("555 111 %1").arg(100 + k);
                kaydedildi = kaydedildi && OgrenciyiKaydet(g, false) == OgrenciKayitSonucu::Kaydedildi;
            }
        });
        const int denetim = tamDenetimler() - onceki;
        if (!kaydedildi)
            state.SkipWithError("a save was refused");
        const double ham = hamKayit(yol, g.numara, kez);
        bench::oranYaz(state, kendi, ham);
        state.counters["saves"] = kez;
        state.counters["full_checks"] = denetim;
        if (denetim > 1)
            state.SkipWithError("the saves read every page of the file more than once");
    }
    state.SetLabel(std::to_string(n) + " students");
}
BENCHMARK(BM_OgrenciKaydi)->ArgsProduct(bench::boyutlar({20000, 100000}, 50))->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
