// The outcome success analysis on one core: 100,000 answer rows of 120 questions in two
// booklets, each question linked to one of 60 outcomes, from the exam database to the
// question grid. Printed beside the raw limit of the same work: the same key and answer rows
// read with bare prepared statements, every answer marked against its booklet's key into the
// question's counters.
#include "HamSinir.h"

#include "analysis/KazanimAnalizi.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"
#include "scoring/Isaretleme.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>
#include "Calistir.h"

namespace {

const int Ogrenci = bench::boyut(100000, 200);
constexpr int DersSoru = 60, Kazanim = 60;

struct Veri {
    QTemporaryDir kok;
    QString yol;
    std::unique_ptr<db::Database> vt;

    Veri()
    {
        ctxSifirla();
        yol = kok.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        vt = db::Database::open(yol);
        vt->execute(QStringLiteral("begin"));
        const QString harfler = QStringLiteral("ABCD");
        for (int kod = 1; kod <= 2; ++kod) {
            vt->execute(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                        {kod, kod == 1 ? QStringLiteral("Türkçe") : QStringLiteral("Matematik"), DersSoru, kod});
            for (int q = 1; q <= DersSoru; ++q)
                vt->execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, "
                                           "k_kitap_B, k_cevap_A, k_cevap_B, k_konu, k_KazanimGuid) "
                                           "values (?, 4, ?, ?, ?, ?, ?, ?, ?)"),
                            {kod, q, q, DersSoru + 1 - q, harfler.mid(q % 4, 1), harfler.mid((DersSoru + 1 - q) % 4, 1),
                             QStringLiteral("Konu %1").arg(q % 20),
                             QStringLiteral("{K%1}").arg(((kod - 1) * DersSoru + q) % Kazanim)});
        }
        QRandomGenerator rng(7);
        const QString secenekler = QStringLiteral("ABCD *");
        db::Statement ekle(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                               "values (?, ?, ?)"));
        for (int i = 1; i <= Ogrenci; ++i) {
            QString cevap;
            for (int q = 0; q < 2 * DersSoru; ++q)
                cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
            ekle.execute({i, cevap, rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")});
        }
        vt->execute(QStringLiteral("commit"));
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
    }

    // The raw limit: the key rows and the answer rows read with bare prepared statements, each
    // answer marked against the key of its booklet into its question's right and wrong-or-blank
    // counters.
    qint64 hamGecis() const
    {
        QElapsedTimer t;
        t.start();
        sqlite3* h = nullptr;
        sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        struct Soru {
            int yer[2];
            QString anahtar[2];
            qint64 dogru = 0, yanlisBos = 0;
        };
        std::vector<Soru> sorular;
        sqlite3_prepare_v2(h, "SELECT k_derskodu, k_kitap_A, k_kitap_B, k_cevap_A, k_cevap_B FROM Kitap", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int bas = (sqlite3_column_int(st, 0) - 1) * DersSoru;
            sorular.push_back({{bas + sqlite3_column_int(st, 1), bas + sqlite3_column_int(st, 2)},
                               {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))),
                                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)))}});
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(h, "SELECT ogr_kitap, ogr_cevap FROM OgrenciCevaplari", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int b = sqlite3_column_text(st, 0)[0] == 'B' ? 1 : 0;
            const QString cevap = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            for (Soru& s : sorular)
                switch (SoruIsaretle(s.anahtar[b], s.yer[b] <= cevap.size() ? cevap[s.yer[b] - 1] : QChar())) {
                case Isaret::Sayilmaz: break;
                case Isaret::Dogru: ++s.dogru; break;
                default: ++s.yanlisBos;
                }
        }
        sqlite3_finalize(st);
        sqlite3_close(h);
        benchmark::DoNotOptimize(sorular);
        return t.nsecsElapsed();
    }
};

void BM_SoruKazanimListesi(benchmark::State& state)
{
    static Veri v;
    GridTable spr2, spr4;
    KazanimBasliklariniYaz(spr2, spr4);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        SoruKazanimListesiDoldur(*v.vt, spr2, ctx().KitapcikVar, {});
        const double kendi = double(t.nsecsElapsed()) / 1e9;
        bench::oranYaz(state, kendi, double(v.hamGecis()) / 1e9);
    }
    state.counters["rows"] = spr2.maxRows();
}
BENCHMARK(BM_SoruKazanimListesi)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
