// Report cards of a whole exam to one PDF: the five/six-course card over 5,000 students of an
// exam of 90 questions, from the list build to the written file.
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/report/Export.h"
#include "reports/Ar_KarneTuv77.h"
#include "reports/SonucListesi.h"
#include "reports/ar_karne4.h"
#include "reports/ar_karnegrafik4.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Ogrenci = 5000;
const int Sorular[10] = {20, 20, 0, 20, 0, 0, 10, 0, 10, 10};

struct Sinav {
    QTemporaryDir dir;
    KarneKaynagi kaynak;

    Sinav()
    {
        ctxSifirla();
        WorkingContext& c = ctx();
        c.VeriYolu = dir.path();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 1;
        c.BesDers = 1;
        c.SinavNetDegeri = 3;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), dir.filePath(QStringLiteral("SINAV.mdx")));
        QFile(dir.filePath(QStringLiteral("SINAV.mdx"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile ini(dir.filePath(QStringLiteral("karne.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("Türkçe:0-10/Okuma çalışmalısın\r\nTürkçe:11-20/İyi\r\nMatematik:0-20/Problem çöz\r\n");
        ini.close();
        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(SINAV_DB);
        auto vt = db::Database::open(dir.filePath(QStringLiteral("Data/2026/1/SINAV.MDB")));
        vt->execute(QStringLiteral("BEGIN"));
        db::Statement kitap(*vt, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_kitap_B, "
                                                "k_cevap_A, k_cevap_B, k_konu) values (?, 4, ?, ?, ?, ?, ?)"));
        QString anahtar;
        for (int kod = 1; kod <= 10; ++kod)
            for (int q = 1; q <= Sorular[kod - 1]; ++q) {
                const QString harf(QChar(u'A' + (q * 7 + kod) % 4));
                anahtar += harf;
                kitap.execute({kod, q, Sorular[kod - 1] + 1 - q, harf, harf,
                               QStringLiteral("Kazanım %1.%2: metin ve paragraf çözümlemesi").arg(kod).arg(q)});
            }
        db::Statement cevrim(*vt, QStringLiteral(
                                      "insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, "
                                      "tur_d, tur_y, mat_d, mat_y, fen_d, fen_y, sos_d, sos_y, dil_d, dil_y, DinKulturu_d, "
                                      "DinKulturu_Y, Toplampuan, cev_der_top, cev_sin_top) "
                                      "values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        db::Statement cevap(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, ?, ?)"));
        for (int i = 0; i < Ogrenci; ++i) {
            const int no = 1000 + i;
            const int d = 5 + i % 12;
            cevrim.execute({no, QStringLiteral("Öğrenci %1 Soyadı").arg(i), QStringLiteral("8-%1").arg(QChar(u'A' + i % 8)),
                            i % 2 ? "B" : "A", d, 3, d - 2, 4, d - 1, 2, 6, 1, 7, 2, 8, 1, 300 + i % 200, i + 1,
                            i / 8 + 1});
            QString c = anahtar;
            for (int k = i % 5; k < c.size(); k += 5)
                c[k] = QChar(u'A' + (k + i) % 5);
            cevap.execute({no, c, i % 2 ? "B" : "A"});
        }
        vt->execute(QStringLiteral("COMMIT"));
        KarneKaynagiYukle(kaynak);
        KarneListesiHazirla(kaynak, {}, KarneSirasi::Sinif, false);
    }
};

void BM_KarnelerPdf(benchmark::State& state)
{
    Sinav s;
    ar_karne4 kart;
    kart.setKaynak(s.kaynak);
    const QString pdf = s.dir.filePath(QStringLiteral("karneler.pdf"));
    for (auto _ : state) {
        kart.run();
        report::exportPdf(kart.pages(), pdf, kart.tag);
    }
    state.counters["cards/s"] =
        benchmark::Counter(double(Ogrenci) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pages"] = kart.pages().count();
    state.counters["MB"] = double(QFileInfo(pdf).size()) / 1e6;
}
BENCHMARK(BM_KarnelerPdf)->Unit(benchmark::kSecond)->Iterations(1);

void BM_KartDoldurma(benchmark::State& state)
{
    Sinav s;
    ar_karne4 kart;
    kart.setKaynak(s.kaynak);
    for (auto _ : state)
        kart.run();
    state.counters["cards/s"] =
        benchmark::Counter(double(Ogrenci) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KartDoldurma)->Unit(benchmark::kSecond)->Iterations(1);

// A card over the 5,000 students into one PDF, timed beside the base card in the same run.
void TemelKartlaKarsilastir(benchmark::State& state, Sinav& s, KartCercevesi& kart, const QString& dosya)
{
    ar_karne4 temel;
    temel.setKaynak(s.kaynak);
    kart.setKaynak(s.kaynak);
    const QString pdf = s.dir.filePath(dosya);
    double temelSure = 0, kartSure = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        temel.run();
        report::exportPdf(temel.pages(), pdf, temel.tag);
        temelSure += double(t.nsecsElapsed()) / 1e9;
        t.restart();
        kart.run();
        report::exportPdf(kart.pages(), pdf, kart.tag);
        kartSure += double(t.nsecsElapsed()) / 1e9;
    }
    const double n = double(Ogrenci) * double(state.iterations());
    state.counters["cards/s"] = n / kartSure;
    state.counters["base cards/s"] = n / temelSure;
    state.counters["ratio"] = kartSure / temelSure;
    state.counters["pages"] = kart.pages().count();
}

// The charted answer-string card (score table, key and answer lines, success chart).
void BM_GrafikliKarnelerPdf(benchmark::State& state)
{
    Sinav s;
    ar_karnegrafik4 kart;
    TemelKartlaKarsilastir(state, s, kart, QStringLiteral("grafikli.pdf"));
}
BENCHMARK(BM_GrafikliKarnelerPdf)->Unit(benchmark::kSecond)->Iterations(1);

// The pre-printed model 77 card with 40 topic rows on the left (Türkçe, Matematik and Fen
// topics folded into 14, 13 and 13).
void BM_Model77KarnelerPdf(benchmark::State& state)
{
    Sinav s;
    {
        auto vt = db::Database::open(s.dir.filePath(QStringLiteral("Data/2026/1/SINAV.MDB")));
        vt->execute(QStringLiteral("update Kitap set k_konu='Kazanım ' || k_derskodu || '.' || ((k_kitap_A - 1) % "
                                   "(case k_derskodu when 1 then 14 else 13 end)) where k_derskodu <= 4"));
    }
    Ar_KarneTuv77 kart;
    TemelKartlaKarsilastir(state, s, kart, QStringLiteral("model77.pdf"));
    state.counters["topic rows"] = kart.konuSatirSayisi(0);
}
BENCHMARK(BM_Model77KarnelerPdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedMessageBoxService kutular; // the no-printer notice answers itself
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
