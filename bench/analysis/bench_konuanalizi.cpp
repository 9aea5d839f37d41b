// The topic analyses on one core: 100,000 students and 120 questions in 60 topics (two courses,
// booklets A and B, per-course booklets stored), from the window's grids and the stored booklets
// to the result rows. Beside each, the raw limit of the same work: the same grid cells and
// booklet rows read (the rows with a bare prepared statement), every answer marked against the
// key of its booklet into per-student topic counters, and then the same selection or class sums.
#include "HamSinir.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/KonuAnalizi.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>
#include "Calistir.h"

namespace ag = analizgrid;

namespace {

const int Ogrenci = bench::boyut(100000, 200);
constexpr int DersSoru = 60, Konu = 30, Satir = 2 * Konu;

struct Veri {
    QTemporaryDir kok;
    QString yol;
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
        yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        vt = db::Database::open(yol);
        vt->execute(QStringLiteral("begin"));
        QRandomGenerator rng(7);
        const QString secenekler = QStringLiteral("ABCD *");
        db::Statement ekle(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, "
                                               "KitapcikTuruMatematik) values (?, ?, ?, ?)"));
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
            ekle.execute({i, cevap, kitap, rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")});
        }
        vt->execute(QStringLiteral("commit"));
    }

    KonuAnalizi analiz() const
    {
        return KonuAnalizi(spread, ogrenciler, KitapcikTurleri::oku(*vt), ctx().SinavDersleri);
    }

    // The raw limit: the booklet letters of every stored answer row read with a bare prepared
    // statement, the keys, places and topics of the question grid, then every student's answers
    // from the grid marked against the key of the student's booklet in the question's course into
    // the student's topic counters.
    std::vector<std::array<int, 3>> hamSayim() const
    {
        sqlite3* h = nullptr;
        sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT ogr_numara, ogr_kitap, KitapcikTuruTurkce, KitapcikTuruMatematik FROM OgrenciCevaplari",
                           -1, &st, nullptr);
        const auto harf = [&](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            return t && *t >= 'A' && *t <= 'D' ? int(*t - 'A') : -1;
        };
        QHash<qint64, std::array<int, 2>> kitaplar;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int genel = std::max(0, harf(1));
            const int tur = harf(2), mat = harf(3);
            kitaplar.insert(sqlite3_column_int64(st, 0), {tur < 0 ? genel : tur, mat < 0 ? genel : mat});
        }
        sqlite3_finalize(st);
        sqlite3_close(h);

        struct Soru {
            int ders, satir, yer[2];
            QString anahtar[2];
        };
        std::vector<Soru> sorular;
        for (int r = 1; r <= spread.maxRows(); ++r) {
            const int ders = r <= DersSoru ? 0 : 1;
            Soru s{ders, ders * Konu + (r - 1) % Konu, {}, {}};
            for (int b = 0; b < 2; ++b) {
                s.yer[b] = spread.cellText(r, ag::YerSutunu(b + 1)).toInt() + ders * DersSoru;
                s.anahtar[b] = spread.cellText(r, ag::AnahtarSutunu(b + 1));
            }
            sorular.push_back(s);
        }
        std::vector<std::array<int, 3>> sayac(size_t(ogrenciler.maxRows()) * Satir);
        for (int i = 1; i <= ogrenciler.maxRows(); ++i) {
            const QString cevap = ogrenciler.cellText(i, ag::Cevaplar);
            const std::array<int, 2> kitap = kitaplar.value(ogrenciler.cellText(i, ag::No).toLongLong());
            std::array<int, 3>* ogrenci = &sayac[size_t(i - 1) * Satir];
            for (const Soru& s : sorular) {
                const int b = kitap[size_t(s.ders)];
                const int konum = s.yer[b];
                const Isaret isaret = SoruIsaretle(s.anahtar[b], konum <= cevap.size() ? cevap[konum - 1] : QChar());
                if (isaret != Isaret::Sayilmaz)
                    ++ogrenci[s.satir][int(isaret) - 1];
            }
        }
        return sayac;
    }
};

Veri& veri()
{
    static Veri v;
    return v;
}

void BM_OgrenciKonulari(benchmark::State& state)
{
    Veri& v = veri();
    for (auto _ : state)
        bench::oranYaz(state, bench::sure([&] { benchmark::DoNotOptimize(v.analiz().OgrenciKonulari()); }),
                       bench::sure([&] { benchmark::DoNotOptimize(v.hamSayim()); }));
}

void BM_NetTarama(benchmark::State& state)
{
    Veri& v = veri();
    TaramaSecimi s;
    s.sinir = 50;
    s.gruplama = TaramaGruplamasi::OgrenciBazinda;
    for (auto _ : state) {
        const double kendi = bench::sure([&] { benchmark::DoNotOptimize(NetSecimi(v.analiz().OgrenciKonulari(), s)); });
        // The raw selection: the counters' lines below the limit.
        const double ham = bench::sure([&] {
            std::vector<qint32> secilen;
            const auto sayac = v.hamSayim();
            for (size_t i = 0; i < sayac.size(); ++i) {
                const int toplam = sayac[i][0] + sayac[i][1] + sayac[i][2];
                if ((toplam > 0 ? sayac[i][0] * 100.0 / toplam : 0) < s.sinir)
                    secilen.push_back(qint32(i));
            }
            benchmark::DoNotOptimize(secilen);
        });
        bench::oranYaz(state, kendi, ham);
    }
}

void BM_SinifKonulari(benchmark::State& state)
{
    Veri& v = veri();
    for (auto _ : state) {
        const double kendi =
            bench::sure([&] { benchmark::DoNotOptimize(SinifKonulari(v.analiz().OgrenciKonulari(), 3)); });
        // The raw class sums: each student's topic counters added into the class's.
        const double ham = bench::sure([&] {
            const auto sayac = v.hamSayim();
            QHash<QString, int> siniflar;
            std::vector<std::array<int, 3>> toplam;
            for (int i = 1; i <= v.ogrenciler.maxRows(); ++i) {
                const QString ad = v.ogrenciler.cellText(i, ag::Sinif);
                auto it = siniflar.constFind(ad);
                const int sinif = it != siniflar.cend() ? *it : *siniflar.insert(ad, int(siniflar.size()));
                toplam.resize(std::max(toplam.size(), size_t(sinif + 1) * Satir));
                for (int k = 0; k < Satir; ++k)
                    for (int j = 0; j < 3; ++j)
                        toplam[size_t(sinif) * Satir + k][j] += sayac[size_t(i - 1) * Satir + k][j];
            }
            benchmark::DoNotOptimize(toplam);
        });
        bench::oranYaz(state, kendi, ham);
    }
}

BENCHMARK(BM_OgrenciKonulari)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();
BENCHMARK(BM_NetTarama)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();
BENCHMARK(BM_SinifKonulari)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
