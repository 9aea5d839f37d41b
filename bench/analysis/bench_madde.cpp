// The item analysis of one course (counts, difficulty, discrimination and the result grid) over
// 100,000 students and 120 questions in four booklets, beside its raw limit in the same run: the
// same stored rows read through prepared statements and the same answers marked into the same
// counters, with the discrimination's groups taken from the same rows.
#include "HamSinir.h"

#include "analysis/AyirtEtmeGucu.h"
#include "analysis/MaddeAnahtari.h"
#include "analysis/MaddeOgrencileri.h"
#include "analysis/MaddeSayimi.h"
#include "analysis/MaddeSonucTablosu.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>
#include "Calistir.h"

namespace {

const int Ogrenci = bench::boyut(100000, 200);
constexpr int Soru = 120;
constexpr int Sinif = 40;

struct Sinav {
    QTemporaryDir kok;
    QString yol;
    QStringList siniflar;

    Sinav()
    {
        yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto vt = db::Database::open(yol);
        vt->execute(QStringLiteral("delete from SoruSayilari"));
        vt->execute(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 20, 1), (2, 'Matematik', ?, 2)"),
                    {Soru});
        QRandomGenerator rng(17);
        vt->execute(QStringLiteral("BEGIN"));
        // Each booklet places the questions in its own order (a rotation of booklet A's).
        db::Statement kitap(*vt, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_kitap_B, "
                                                "k_kitap_C, k_kitap_D, k_cevap_A, k_cevap_B, k_cevap_C, k_cevap_D, "
                                                "k_konu) values (2, 4, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int q = 1; q <= Soru; ++q) {
            const QString k = QString(QLatin1Char(char('A' + q % 4)));
            const auto yer = [&](int kayma) { return (q - 1 + kayma) % Soru + 1; };
            kitap.execute({q, yer(7), yer(31), yer(60), k, k, k, k, QStringLiteral("Konu %1").arg(q)});
        }
        for (int s = 0; s < Sinif; ++s)
            siniflar << QStringLiteral("%1%2").arg(5 + s / 10).arg(QChar(u'A' + s % 10));
        db::Statement cevrim(*vt, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf, mat_d) "
                                                 "values (1, ?, ?, ?)"));
        db::Statement cevap(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, ?, ?)"));
        const QString isaretler = QStringLiteral("ABCDE *");
        for (int i = 1; i <= Ogrenci; ++i) {
            QString c(20, QLatin1Char('A'));
            for (int q = 0; q < Soru; ++q)
                c += isaretler.at(int(rng.bounded(isaretler.size())));
            cevrim.execute({i, siniflar.at(i % Sinif), int(rng.bounded(Soru + 1))});
            cevap.execute({i, c, QString(QLatin1Char(char('A' + i % 4)))});
        }
        vt->execute(QStringLiteral("COMMIT"));
    }
};

Sinav& sinav()
{
    static Sinav s;
    return s;
}

// The raw limit: the key, the topics and the joined answer rows read through prepared
// statements; each mark counted as right, wrong or blank and as its option, and the right
// answers of the exam's sheets kept for the discrimination, whose groups are summed after one
// sort.
qint64 hamSinir(sqlite3* h, const QStringList& siniflar)
{
    sqlite3_stmt* st = nullptr;
    struct Giris {
        int soru, konum;
        char anahtar;
    };
    std::array<std::vector<Giris>, 4> kitaplar;
    qint64 toplam = 0;
    sqlite3_prepare_v2(h, "select k_kitap_A, k_kitap_B, k_kitap_C, k_kitap_D, k_cevap_A, k_cevap_B, k_cevap_C, "
                          "k_cevap_D, k_konu from kitap where k_derskodu = 2 and k_kitapsira = 4 order by k_kitap_A",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int q = sqlite3_column_int(st, 0);
        for (int b = 0; b < 4; ++b)
            kitaplar[b].push_back({q - 1, 20 + sqlite3_column_int(st, b) - 1,
                                   reinterpret_cast<const char*>(sqlite3_column_text(st, 4 + b))[0]});
        toplam += sqlite3_column_bytes(st, 8);
    }
    sqlite3_finalize(st);

    std::vector<std::string> adlar;
    for (const QString& s : siniflar)
        adlar.push_back(s.toStdString());
    const std::unordered_set<std::string_view> secili(adlar.begin(), adlar.end());
    // Per booklet and question: right, wrong, blank, A, B, C, D.
    std::array<std::vector<std::array<qint32, 7>>, 4> sayac;
    for (int b = 0; b < 4; ++b)
        sayac[b].assign(Soru, {});
    struct Satir {
        qint64 no;
        double sira;
        size_t dogru;
    };
    std::vector<Satir> satirlar;
    std::vector<std::uint8_t> dogrular;
    static const QByteArray sql = QStringLiteral("select c.rowid, c.cev_sinavno, c.cev_ogrno, c.cev_ogrsnf, c.mat_d, "
                                                 "o.rowid, o.ogr_kitap, o.ogr_cevap from cevrim c inner join "
                                                 "ogrencicevaplari o on o.ogr_numara = c.cev_ogrno where o.ogr_cevap is not null")
                                      .toUtf8();
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string_view sinif(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)),
                                     size_t(sqlite3_column_bytes(st, 3)));
        if (!secili.count(sinif))
            continue;
        const int b = reinterpret_cast<const char*>(sqlite3_column_text(st, 6))[0] - 'A';
        if (b < 0 || b > 3)
            continue;
        const char* cevap = reinterpret_cast<const char*>(sqlite3_column_text(st, 7));
        const int uzunluk = sqlite3_column_bytes(st, 7);
        const bool ayirt = sqlite3_column_int(st, 1) == 1;
        if (ayirt) {
            satirlar.push_back({sqlite3_column_int64(st, 2), sqlite3_column_double(st, 4), dogrular.size()});
            dogrular.resize(dogrular.size() + Soru);
        }
        std::uint8_t* dogru = ayirt ? dogrular.data() + satirlar.back().dogru : nullptr;
        for (const Giris& g : kitaplar[b]) {
            const char c = g.konum < uzunluk ? cevap[g.konum] : ' ';
            std::array<qint32, 7>& s = sayac[b][g.soru];
            const bool d = c == g.anahtar;
            s[d ? 0 : c == ' ' ? 2 : 1] += 1;
            if (c >= 'A' && c <= 'D')
                ++s[3 + c - 'A'];
            if (dogru)
                dogru[g.soru] = d;
        }
        toplam += sqlite3_column_int64(st, 0) + sqlite3_column_int64(st, 5);
    }
    sqlite3_finalize(st);

    std::vector<size_t> sira(satirlar.size());
    for (size_t i = 0; i < sira.size(); ++i)
        sira[i] = i;
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) {
        return satirlar[a].sira != satirlar[b].sira ? satirlar[a].sira > satirlar[b].sira : satirlar[a].no < satirlar[b].no;
    });
    const size_t n = sira.size() * 27 / 100;
    for (int q = 0; q < Soru; ++q)
        for (size_t r = 0; r < n; ++r)
            toplam += dogrular[satirlar[sira[r]].dogru + q] - dogrular[satirlar[sira[sira.size() - n + r]].dogru + q];
    for (const auto& k : sayac)
        for (const auto& s : k)
            toplam += s[0] + s[1] + s[2] + s[3];
    return toplam;
}

void BM_MaddeAnalizi(benchmark::State& state)
{
    Sinav& s = sinav();
    auto vt = db::Database::open(s.yol);
    GridTable spread, va;
    for (auto _ : state) {
        const double kendi = bench::sure([&] {
            const MaddeAnahtari anahtar = CevapAnahtariOku(*vt, 2);
            const int baslangic = DersBaslangici(*vt, 2);
            const MaddeOgrencileri ogr = MaddeOgrencileriniOku(*vt, 1, 2, s.siniflar);
            const std::vector<SoruSayimi> sayimlar = MaddeleriSay(anahtar, baslangic, ogr.sayilan);
            MaddeSonucTablosuHazirla(spread);
            const QHash<int, QString> konular = KonulariOku(*vt, 2);
            const QString ozet =
                MaddeSonuclariniYaz(spread, va, sayimlar, [&](int q) { return konular.value(q); }, {false, true});
            const AyirtEtmeTablosu tablo =
                AyirtEtmeTablosuKur(anahtar, baslangic, DersSoruSayisi(*vt, 2), ogr.ayirtEtme);
            const QString ayirt = AyirtEtmeYaz(spread, AyirtEtmeGucleri(tablo));
            benchmark::DoNotOptimize(ozet.size() + ayirt.size());
        });
        if (spread.maxRows() != Soru * 5)
            state.SkipWithError("unexpected rows");
        const double ham = bench::sure([&] { benchmark::DoNotOptimize(hamSinir(vt->handle(), s.siniflar)); });
        bench::oranYaz(state, kendi, ham);
    }
}
BENCHMARK(BM_MaddeAnalizi)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
