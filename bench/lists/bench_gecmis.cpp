// The comparisons across exams: over a working year of 40 exams of 2,000 students each, one
// student's history and the past-exams window's student list; over 12 exams of 3,000 students,
// every student's averages. Each beside the raw cost of the same reads (opening the files and one
// prepared statement per file), of the students who sat where the program takes only them.
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "lists/GecmisSinavlar.h"
#include "lists/SinavOrtalamalari.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "Calistir.h"
#include "GirenlerBirlesimi.h"

namespace {

struct Yil {
    const int Sinavlar;
    const int Ogrenci;
    QTemporaryDir dir;
    QStringList dosyalar;

    Yil(int sinavlar, int ogrenci) : Sinavlar(sinavlar), Ogrenci(ogrenci)
    {
        kullan();
        for (const char* sablon : {"SINAV.mdx", "Startup.mdx"}) {
            QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/") + QLatin1String(sablon), dir.filePath(QLatin1String(sablon)));
            QFile(dir.filePath(QLatin1String(sablon))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        VeriDosyalariniAc(STARTUP_DB);
        for (int no = 1; no <= Sinavlar; ++no) {
            startupDb().execute(QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavTarih, SinavAck) values (2026, ?, ?, ?)"),
                                {no, QDateTime(QDate(2026, 9, 1).addDays(5 * no), QTime(0, 0)), QStringLiteral("Deneme %1").arg(no)});
            const QString hedef = dir.filePath(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(no));
            QDir().mkpath(QFileInfo(hedef).path());
            QFile::copy(dir.filePath(QStringLiteral("SINAV.mdx")), hedef);
            dosyalar << hedef;
            auto vt = db::Database::open(hedef);
            vt->execute(QStringLiteral("BEGIN"));
            vt->execute(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_BesDers, Sb_SinavNetDegeri) values ('2026', ?, 1, 3)"), {no});
            db::Statement cevrim(*vt, QStringLiteral(
                "insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, tur_d, tur_y, mat_d, mat_y, "
                "fen_d, fen_y, sos_d, sos_y, dil_d, dil_y, DinKulturu_d, DinKulturu_Y, Toplampuan, Fenpuan) "
                "values (?, ?, ?, ?, ?, 3, ?, 4, ?, 2, 6, 1, 7, 2, 8, 1, ?, ?)"));
            for (int i = 0; i < Ogrenci; ++i) {
                const int d = 5 + (i + no) % 12;
                cevrim.execute({no, 1000 + i, QStringLiteral("Öğrenci %1 Soyadı").arg(i),
                                QStringLiteral("8-%1").arg(QChar(u'A' + i % 8)), d, d - 2, d - 1, 300 + (i + no) % 200,
                                280 + i % 150});
            }
            // Every student sat: his sheet is stored.
            vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                       "select cev_ogrno, '', 'A' from cevrim"));
            vt->execute(QStringLiteral("COMMIT"));
        }
        VeriDosyalariniKapat(STARTUP_DB);
        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(SINAV_DB);
        yazildi = std::chrono::steady_clock::now();
    }

    // The working context stands in this year, at its last exam.
    void kullan()
    {
        ctxSifirla();
        WorkingContext& c = ctx();
        c.VeriYolu = dir.path();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = Sinavlar;
        c.AktifSinavTarihi = QStringLiteral("30.06.2027");
    }

    // When its files were last written.
    std::chrono::steady_clock::time_point yazildi;

    // The same reads as bare SQLite: open each file and run one prepared statement. The rows
    // read, or -1 where a statement could not be prepared (a limit that reads nothing).
    qint64 hamOku(const QString& sql, const std::function<void(sqlite3_stmt*)>& bagla) const
    {
        const QByteArray metin = sql.toUtf8();
        qint64 satirlar = 0;
        for (const QString& d : dosyalar) {
            sqlite3* vt = nullptr;
            sqlite3_open_v2(d.toUtf8().constData(), &vt, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(vt, metin.constData(), -1, &st, nullptr) != SQLITE_OK)
                satirlar = -1;
            bagla(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
                satirlar += satirlar >= 0 ? 1 : 0;
            }
            sqlite3_finalize(st);
            sqlite3_close(vt);
        }
        return satirlar;
    }
};

// The two working years, made before either is read. A school's past exams were last written
// long before the window reads them, and the damage check trusts its verdict on a file only once
// its last change lies a step of the file system's clock (two seconds at the most) before the
// check: files seconds old would be looked at again on every open, which no past exam of a
// school is. The time of that change is the file's status change, which no program can set back,
// so the full run lets the step pass after the last file is written, once for both years (the
// second is made while the first one's step passes); the short run's figures mean nothing.
struct Yillar {
    Yil kirk{bench::boyut(40, 3), bench::boyut(2000, 600)};
    Yil onIki{bench::boyut(12, 3), bench::boyut(3000, 50)};

    Yillar()
    {
        if (!bench::kisaKosu())
            std::this_thread::sleep_until(onIki.yazildi + std::chrono::milliseconds(2100));
    }
};

Yillar& yillar()
{
    static Yillar y;
    return y;
}

Yil& kirkSinav()
{
    return yillar().kirk;
}

void oranYaz(benchmark::State& state, qint64 rutinNs, qint64 hamNs)
{
    state.counters["raw_ms"] = double(hamNs) / 1e6 / double(state.iterations());
    state.counters["ratio"] = double(rutinNs) / double(std::max<qint64>(hamNs, 1));
}

void BM_OgrenciGecmisi(benchmark::State& state)
{
    Yil& y = kirkSinav();
    y.kullan();
    const QString hamSorgu = QStringLiteral("select cevrim.* from cevrim%1where cev_ogrno = ?").arg(bench::girenlerBirlesimi());
    qint64 rutin = 0, ham = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        GridTable VPuan;
        VPuanHazirla(VPuan);
        QList<GecmisSinavKaydi> liste;
        const bool okundu = OncekiSinavlariGetir(VPuan, liste, 1500, QString(), QStringLiteral("2026"), false);
        rutin += t.nsecsElapsed();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (!okundu || VPuan.maxRows() != y.Sinavlar)
            state.SkipWithError("not every exam was gathered");
        t.restart();
        const qint64 hamSatir = y.hamOku(hamSorgu, [](sqlite3_stmt* st) { sqlite3_bind_int(st, 1, 1500); });
        ham += t.nsecsElapsed();
        if (hamSatir != y.Sinavlar)
            state.SkipWithError("the raw reads did not read the same rows");
    }
    oranYaz(state, rutin, ham);
}
BENCHMARK(BM_OgrenciGecmisi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::kez(5));

void BM_OgrenciListesi(benchmark::State& state)
{
    Yil& y = kirkSinav();
    y.kullan();
    GridTable sprS;
    sprS.setMaxCols(2);
    SiniflariGetir(sprS);
    sprS.setCellText(2, 1, QStringLiteral("1"));
    const QString sinif = sprS.cellText(2, 2);
    qint64 rutin = 0, ham = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        GridTable spr1;
        spr1.setMaxCols(5);
        GecmisOgrenciGetir(spr1, sprS);
        rutin += t.nsecsElapsed();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (spr1.maxRows() != y.Ogrenci / 8)
            state.SkipWithError("unexpected student count");
        t.restart();
        const QByteArray s = sinif.toUtf8();
        // The list names every registered student, whether he sat or not, as the window does. Bare
        // SQLite knows none of the program's collations: the classes, spelled alike in every exam
        // here, compare as stored.
        const qint64 hamSatir = y.hamOku(
            QStringLiteral("select cev_ogrno, cev_ogradsoyad, KttPuan from cevrim where cev_ogrsnf collate binary in (?) "
                           "order by cev_ogrno"),
            [&](sqlite3_stmt* st) { sqlite3_bind_text(st, 1, s.constData(), -1, SQLITE_TRANSIENT); });
        ham += t.nsecsElapsed();
        if (hamSatir != qint64(y.Sinavlar) * (y.Ogrenci / 8))
            state.SkipWithError("the raw reads did not read the same rows");
    }
    oranYaz(state, rutin, ham);
}
BENCHMARK(BM_OgrenciListesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::kez(5));

void BM_SinavOrtalamalari(benchmark::State& state)
{
    Yil& y = yillar().onIki;
    y.kullan();
    GridTable sprsinavno, spogr;
    sprsinavno.setMaxCols(3);
    sprsinavno.setMaxRows(y.Sinavlar);
    for (int r = 1; r <= y.Sinavlar; ++r) {
        sprsinavno.setCellText(r, 1, QStringLiteral("1"));
        sprsinavno.setCellText(r, 2, QString::number(r));
    }
    const QString hamSorgu = QStringLiteral("select cevrim.* from cevrim%1order by cev_ogrno").arg(bench::girenlerBirlesimi());
    qint64 rutin = 0, ham = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const bool okundu = OgrenciSinavlariOku(spogr, sprsinavno, {});
        rutin += t.nsecsElapsed();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (!okundu || spogr.maxRows() != y.Ogrenci)
            state.SkipWithError("unexpected student count");
        t.restart();
        const qint64 hamSatir = y.hamOku(hamSorgu, [](sqlite3_stmt*) {});
        ham += t.nsecsElapsed();
        if (hamSatir != qint64(y.Sinavlar) * y.Ogrenci)
            state.SkipWithError("the raw reads did not read the same rows");
    }
    oranYaz(state, rutin, ham);
}
BENCHMARK(BM_SinavOrtalamalari)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::kez(3));

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ScriptedMessageBoxService kutular;
    return bench::calistir(argc, argv);
}
