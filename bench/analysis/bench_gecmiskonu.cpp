// The topic analysis over past exams on one core: 50 students in 40 topics added up over 10
// exams of 2,000 students each (two courses of 40 questions, 20 topics each, booklets A and B),
// each exam's database opened read-only and read once. Beside it, the raw limit: the same
// databases opened and their answer rows read with one plain query each, the 50 students'
// answers marked into topic counters.
#include "HamSinir.h"

#include "analysis/GecmisKonuListesi.h"
#include "core/WorkingContext.h"
#include "lists/SaltOkunurSinav.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "scoring/Isaretleme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace gk = gecmiskonu;

namespace {

constexpr int Sinav = 10, Ogrenci = 2000, Secilen = 50, DersSoru = 40, DersKonu = 20;

QString dersAdi(int kod)
{
    return kod == 1 ? QStringLiteral("Türkçe") : QStringLiteral("Matematik");
}

struct Veri {
    QTemporaryDir kok;
    QStringList yollar;
    GridTable konular, yazdir;

    Veri()
    {
        QRandomGenerator rng(5);
        const QString secenekler = QStringLiteral("ABCD *");
        for (int s = 1; s <= Sinav; ++s) {
            const QString yol = kok.filePath(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(s));
            QDir().mkpath(QFileInfo(yol).path());
            QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
            QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            yollar << yol;
            auto vt = db::Database::open(yol);
            vt->execute(QStringLiteral("begin"));
            vt->execute(QStringLiteral("delete from SoruSayilari"));
            for (int kod = 1; kod <= 2; ++kod) {
                vt->execute(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                            {kod, dersAdi(kod), DersSoru, kod});
                for (int n = 1; n <= DersSoru; ++n)
                    vt->execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, "
                                               "k_kitap_B, k_cevap_A, k_cevap_B, k_konu) values (?, 4, ?, ?, ?, ?, ?, ?)"),
                                {kod, n, n, DersSoru + 1 - n, QString(QChar(u'A' + n % 4)), QString(QChar(u'A' + n % 4)),
                                 QStringLiteral("Konu %1").arg((n - 1) % DersKonu + 1)});
            }
            for (int i = 1; i <= Ogrenci; ++i) {
                QString cevap;
                for (int q = 0; q < 2 * DersSoru; ++q)
                    cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
                vt->execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) "
                                           "values (?, ?, ?, '8A')"),
                            {s, i, QStringLiteral("Öğrenci %1").arg(i)});
                vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
                            {i, cevap, rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")});
            }
            vt->execute(QStringLiteral("commit"));
        }
        GridTable sinavlar, ogrenciler;
        GecmisKonuGridleriHazirla(sinavlar, konular, ogrenciler, yazdir);
        for (int s = 1; s <= Sinav; ++s)
            KonulariEkle(*SaltOkunurAc(yollar.at(s - 1)), konular, QString::number(s));
        TumunuIsaretle(konular, gk::KonuSec, true);
    }

    // The list rows of the chosen students, every exam in their exam list.
    void listeyiKur()
    {
        yazdir.setMaxRows(0);
        QString sinavlar;
        for (int s = 1; s <= Sinav; ++s)
            sinavlar += QLatin1Char('#') + QString::number(s);
        for (int i = 1; i <= Secilen; ++i)
            OgrenciSatirlariEkle(yazdir, konular, QStringLiteral("Öğrenci %1").arg(i * 37), sinavlar,
                                 QString::number(i * 37), QStringLiteral("8A"));
    }

    void say()
    {
        for (int s = 1; s <= Sinav; ++s) {
            const QString sinav = QString::number(s);
            const GecmisSinavVerisi veri = GecmisSinavVerisi::oku(*SaltOkunurAc(yollar.at(s - 1)));
            for (int r = 1; r <= yazdir.maxRows(); ++r)
                if (SinavListesindeMi(yazdir.cellText(r, gk::LSinavlar), sinav))
                    SatiraSinavEkle(yazdir, r, veri);
        }
        NetVeYuzdeHesapla(yazdir, QStringLiteral("3"), QStringLiteral("50"), true);
    }

    void ham() const
    {
        std::vector<std::array<int, 4>> sayac(Secilen * 2 * DersKonu);
        for (const QString& yol : yollar) {
            auto vt = SaltOkunurAc(yol);
            QHash<qint64, QString> cevaplar;
            auto rs = vt->openRecordset(QStringLiteral("select ogr_numara, ogr_cevap from OgrenciCevaplari"),
                                        db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                cevaplar.insert(rs->value(0).toLongLong(), rs->value(1).toString());
            for (int i = 1; i <= Secilen; ++i) {
                const QString cevap = cevaplar.value(i * 37);
                for (int q = 0; q < 2 * DersSoru; ++q) {
                    const QString anahtar(QChar(u'A' + (q % DersSoru + 1) % 4));
                    const int konu = (i - 1) * 2 * DersKonu + (q / DersSoru) * DersKonu + q % DersKonu;
                    ++sayac[konu][int(SoruIsaretle(anahtar, q < cevap.size() ? cevap[q] : QChar()))];
                }
            }
        }
        benchmark::DoNotOptimize(sayac);
    }
};

void BM_GecmisSinavKonuSayimi(benchmark::State& state)
{
    static Veri v;
    for (auto _ : state) {
        v.listeyiKur();
        const double kendi = bench::sure([] { v.say(); });
        bench::oranYaz(state, kendi, bench::sure([] { v.ham(); }));
    }
    state.counters["rows"] = v.yazdir.maxRows();
}

BENCHMARK(BM_GecmisSinavKonuSayimi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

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
