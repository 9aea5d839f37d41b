// The class comparisons of one exam of 100,000 students in ten courses: the per-course net lists
// of every course, the intersection of the ticked courses and the pass counts per class. Each
// beside the raw limit of the same work: the same rows read through one prepared statement into
// the same nets, counts and sums, of the students who sat as the lists take them.
#include "GirenlerBirlesimi.h"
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

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>
#include "Calistir.h"

namespace {

const int Ogrenci = bench::boyut(100000, 300);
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
        // Every student sat: his sheet is stored.
        vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                   "select cev_ogrno, '', 'A' from cevrim"));
        vt->execute(QStringLiteral("COMMIT"));
        for (int k = 1; k <= 10; ++k)
            dersler.append({k % 3 != 0, QStringLiteral("Ders %1").arg(k), 20, k});
    }

    // The same rows through one prepared statement, every column read; `satir` takes each row.
    template <typename F>
    double ham(const QString& sql, F&& satir) const
    {
        // On the program's own connection, which knows the Turkish collation the class column
        // sorts by.
        return bench::sure([&] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(vt->handle(), sql.toUtf8().constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                satir(st);
            sqlite3_finalize(st);
        });
    }
};

// A net in hundredths, r − w ÷ 3 rounded half away from zero.
qint64 yuzdeNet(int d, int y)
{
    const qint64 pay = qint64(d) * 300 - qint64(y) * 100;
    return pay >= 0 ? (pay + 1) / 3 : -((-pay + 1) / 3);
}

// Students and their nets per class run, as the course-net list gathers them.
struct SinifToplami {
    std::string sinif;
    qint64 toplam = 0;
    int sayi = 0;
};

Sinav& sinav()
{
    static Sinav s;
    return s;
}

// The raw limit of the per-course lists: every ticked course's rows read as they come, put in
// order in memory (by class, ranked once among the few classes, right answers down, wrong answers
// up), then the lines' nets, the class sums and the texts of the table the window shows (each
// line's number, name, class, counts, net, course and order, the few repeating texts made once)
// in a plain array; with `sirala` the lines then ordered by course, class and net.
double hamDersNetleri(const Sinav& s, bool sirala)
{
    struct Okunan {
        int sinif, dogru, yanlis;
        QString no, ad;
    };
    // A repeating text (a count, a net, a class) made once.
    std::unordered_map<qint64, QString> sayiMetinleri, netMetinleri;
    const auto sayiMetni = [&](qint64 n) -> const QString& {
        auto it = sayiMetinleri.find(n);
        if (it == sayiMetinleri.end())
            it = sayiMetinleri.emplace(n, QString::number(n)).first;
        return it->second;
    };
    const auto netMetni = [&](qint64 yuzde) -> const QString& {
        auto it = netMetinleri.find(yuzde);
        if (it == netMetinleri.end())
            it = netMetinleri.emplace(yuzde, QString::number(double(yuzde) / 100, 'f', 2)).first;
        return it->second;
    };
    std::vector<QString> tablo;
    struct Satir {
        int ders, sinif;
        qint64 net;
    };
    std::vector<Satir> satirlar;
    std::vector<SinifToplami> siniflar;
    double ham = 0;
    for (const NetDersi& d : s.dersler) {
        if (!d.secili)
            continue;
        std::vector<std::string> adlar;
        std::unordered_map<std::string, int> sinifYeri;
        std::vector<Okunan> okunanlar;
        ham += s.ham(QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, %1_d, %1_Y from cevrim%2"
                                    "where Toplampuan <> 0 and Fenpuan <> 0")
                         .arg(QLatin1String(Kokler[d.kod - 1]), bench::girenlerBirlesimi()),
                     [&](sqlite3_stmt* st) {
                         const std::string sinif(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                                 size_t(sqlite3_column_bytes(st, 2)));
                         auto yer = sinifYeri.find(sinif);
                         if (yer == sinifYeri.end()) {
                             yer = sinifYeri.emplace(sinif, int(adlar.size())).first;
                             adlar.push_back(sinif);
                         }
                         okunanlar.push_back({yer->second, sqlite3_column_int(st, 3), sqlite3_column_int(st, 4),
                                              QString::number(sqlite3_column_int(st, 0)),
                                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                                                sqlite3_column_bytes(st, 1))});
                     });
        ham += bench::sure([&] {
            std::vector<int> sira(adlar.size());
            std::vector<int> dizin(adlar.size());
            for (size_t i = 0; i < dizin.size(); ++i)
                dizin[i] = int(i);
            std::sort(dizin.begin(), dizin.end(), [&](int a, int b) { return adlar[size_t(a)] < adlar[size_t(b)]; });
            for (size_t i = 0; i < dizin.size(); ++i)
                sira[size_t(dizin[i])] = int(i);
            std::stable_sort(okunanlar.begin(), okunanlar.end(), [&](const Okunan& a, const Okunan& b) {
                if (sira[size_t(a.sinif)] != sira[size_t(b.sinif)])
                    return sira[size_t(a.sinif)] < sira[size_t(b.sinif)];
                if (a.dogru != b.dogru)
                    return a.dogru > b.dogru;
                return a.yanlis < b.yanlis;
            });
            std::vector<QString> sinifAdlari;
            for (const std::string& ad : adlar)
                sinifAdlari.push_back(QString::fromStdString(ad));
            const QString dersAdi = d.ad, soru = QString::number(d.soru), dersSirasi = QString::number(99 - d.kod);
            int onceki = -1;
            for (const Okunan& o : okunanlar) {
                if (o.sinif != onceki)
                    siniflar.push_back({adlar[size_t(o.sinif)]});
                onceki = o.sinif;
                const qint64 net = yuzdeNet(o.dogru, o.yanlis);
                siniflar.back().toplam += net;
                ++siniflar.back().sayi;
                satirlar.push_back({99 - d.kod, int(siniflar.size()), net});
                for (const QString* t : std::initializer_list<const QString*>{
                         &o.no, &o.ad, &sinifAdlari[size_t(o.sinif)], &soru, &sayiMetni(o.dogru), &sayiMetni(o.yanlis),
                         &netMetni(net), &dersAdi, &dersSirasi})
                    tablo.push_back(*t);
            }
        });
    }
    if (sirala)
        ham += bench::sure([&] {
            // Classes ranked once by name, then the lines by course, class and net.
            std::vector<std::string> sirali;
            for (const SinifToplami& t : siniflar)
                sirali.push_back(t.sinif);
            std::sort(sirali.begin(), sirali.end());
            std::vector<int> sira(siniflar.size() + 1);
            for (size_t i = 0; i < siniflar.size(); ++i)
                sira[i + 1] = int(std::lower_bound(sirali.begin(), sirali.end(), siniflar[i].sinif) - sirali.begin());
            std::stable_sort(satirlar.begin(), satirlar.end(), [&](const Satir& a, const Satir& b) {
                if (a.ders != b.ders)
                    return a.ders > b.ders;
                if (sira[size_t(a.sinif)] != sira[size_t(b.sinif)])
                    return sira[size_t(a.sinif)] < sira[size_t(b.sinif)];
                return a.net > b.net;
            });
        });
    benchmark::DoNotOptimize(satirlar.data());
    benchmark::DoNotOptimize(tablo.data());
    return ham;
}

// Every course's list without a threshold: one read per ticked course; with argument 1 also the
// lines ordered per class for printing and the class net list, as the window runs them.
void BM_DersNetleri(benchmark::State& state)
{
    Sinav& s = sinav();
    const bool sirali = state.range(0) == 1;
    NetListesiSecimi secim;
    secim.sinir.clear();
    for (auto _ : state) {
        GridTable ogrenci, siniflar;
        const double kendi = bench::sure([&] {
            DersNetleriniGetir(ogrenci, siniflar, *s.vt, s.dersler, secim, {});
            if (sirali) {
                OgrenciNetleriniSirala(ogrenci, true);
                SinifNetListesiHazirla(siniflar);
            }
        });
        if (ogrenci.maxRows() != Ogrenci * 7)
            state.SkipWithError("unexpected line count");
        bench::oranYaz(state, kendi, hamDersNetleri(s, sirali));
    }
}
BENCHMARK(BM_DersNetleri)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::kez(3));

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
        // The raw limit: each student's right counts against the threshold, the students who
        // meet it in exactly the ticked courses and their nets, and the texts of the table the
        // window shows (each student's number, name and class, and his right count in every
        // course where it meets the threshold) in a plain array.
        const int n = int(s.dersler.size());
        qint64 girenler = 0, netler = 0;
        std::vector<QString> tablo;
        tablo.reserve(size_t(Ogrenci) * size_t(3 + n));
        const double ham =
            s.ham(QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, %1 from cevrim%2where cev_sinavno = 1")
                      .arg(alanlar.join(QStringLiteral(", ")), bench::girenlerBirlesimi()),
                  [&](sqlite3_stmt* st) {
                      tablo.push_back(QString::number(sqlite3_column_int(st, 0)));
                      for (int c = 1; c <= 2; ++c)
                          tablo.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                            sqlite3_column_bytes(st, c)));
                      bool girer = true;
                      for (int k = 0; k < n; ++k) {
                          const int d = sqlite3_column_int(st, 3 + 2 * k);
                          const bool tutar = d < s.dersler.at(k).soru * 50 / 100.0;
                          tablo.push_back(tutar ? QString::number(d) : QString());
                          girer = girer && ((d > 0 && tutar) == s.dersler.at(k).secili);
                      }
                      if (!girer)
                          return;
                      ++girenler;
                      for (int k = 0; k < n; ++k)
                          if (s.dersler.at(k).secili)
                              netler += yuzdeNet(sqlite3_column_int(st, 3 + 2 * k), sqlite3_column_int(st, 4 + 2 * k));
                  });
        benchmark::DoNotOptimize(netler);
        benchmark::DoNotOptimize(tablo.data());
        bench::oranYaz(state, kendi, ham);
    }
}
BENCHMARK(BM_Kesisim)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::kez(3));

void BM_SinifBasarisi(benchmark::State& state)
{
    Sinav& s = sinav();
    QStringList siniflar;
    for (int i = 0; i < 12; ++i)
        siniflar << QStringLiteral("8-%1").arg(QChar(u'A' + i));
    for (auto _ : state) {
        GridTable spread;
        const double kendi = bench::sure([&] { SinifBasariSay(spread, *s.vt, 1, QStringLiteral("Toplampuan"), 300, 400, siniflar); });
        if (spread.maxRows() != 12)
            state.SkipWithError("unexpected class count");
        // The raw limit: the pass and fail counts of every ticked class.
        std::vector<SinifToplami> sayimlar;
        const double ham = s.ham(QStringLiteral("select cev_ogrsnf, Toplampuan from cevrim%1where cev_sinavno = 1 "
                                                "order by cev_ogrsnf")
                                     .arg(bench::girenlerBirlesimi()),
                                 [&](sqlite3_stmt* st) {
                                     const char* sinif = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                                     if (sayimlar.empty() || sayimlar.back().sinif != sinif)
                                         sayimlar.push_back({sinif});
                                     const double p = sqlite3_column_double(st, 1);
                                     sayimlar.back().toplam += sqlite3_column_type(st, 1) != SQLITE_NULL && p >= 300 && p <= 400;
                                     ++sayimlar.back().sayi;
                                 });
        benchmark::DoNotOptimize(sayimlar.data());
        bench::oranYaz(state, kendi, ham);
    }
}
BENCHMARK(BM_SinifBasarisi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::kez(5));

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
