// The stored-exam export into the linked course-management program: 10,000 students into an
// empty Notlar, and again over the filled table. Beside it the raw limit of the same writes: one
// prepared insert per row into an empty table, each row its own commit.
#include "HamSinir.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "linked/DersaneyeSinavAktar.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>
#include "Calistir.h"

namespace {

const int ogrenciSayisi = bench::boyut(10000, 100);

const char* notlarTanimi =
    "create table Notlar (N_Ogr_Numarasi integer, N_Ogr_Ad varchar(50), N_Ogr_Soyad varchar(50), N_Ogr_SinavNo integer, "
    "Aciklama varchar(255), N_sinif varchar(10), N_Ogr_Sinav_cinsi varchar(50), ders1_D double, ders1_Y double, "
    "ders2_D double, ders2_Y double, ders3_D double, ders3_Y double, ders4_D double, ders4_Y double, ders5_D double, "
    "ders5_Y double, ders6_D double, ders6_Y double, ogr_kitapcik varchar(1), N_sinav_tarihi datetime, "
    "ogr_cevaplar longtext, N_Ogr_Toplam double, N_Ogr_Fen double, cev_sin_fen double, cev_der_fen double, "
    "cev_sin_top double, cev_der_top double, DKS_Sinav varchar(1), DKS_Puan varchar(10), dersane_sira double)";

struct Sinav {
    QTemporaryDir kok;
    QString dersane;

    Sinav()
    {
        ctxSifirla();
        auto& c = ctx();
        c.VeriYolu = kok.path();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 1;
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        c.AktifSinavAciklamasi = QStringLiteral("Deneme 1");
        c.SinavNetDegeri = 3;
        c.DersaneBaglantisi = true;
        c.DersaneYolu = kok.filePath(QStringLiteral("dersane"));
        c.DersaneSinavNo = 5;
        for (const QString ad : {QStringLiteral("SINAV.mdx"), QStringLiteral("Startup.mdx")}) {
            QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/") + ad, kok.filePath(ad));
            QFile(kok.filePath(ad)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const QString sinav = kok.filePath(QStringLiteral("Data/2026/1/SINAV.MDB"));
        QDir().mkpath(QFileInfo(sinav).path());
        QFile::copy(kok.filePath(QStringLiteral("SINAV.mdx")), sinav);
        auto vt = db::Database::open(sinav);
        vt->execute(QStringLiteral("BEGIN"));
        vt->execute(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_BesDers) values ('2026', 1, 1)"));
        db::Statement cevrim(*vt, QStringLiteral(
            "insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, tur_d, tur_y, mat_d, mat_y, "
            "fen_d, fen_y, sos_d, sos_y, dil_d, dil_y, DinKulturu_d, DinKulturu_Y, Toplampuan, cev_der_top, cev_sin_top) "
            "values (1, ?, ?, ?, 'A', ?, 3, 12, 4, 9, 2, 6, 1, 7, 2, 8, 1, ?, ?, ?)"));
        db::Statement cevap(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')"));
        for (int i = 0; i < ogrenciSayisi; ++i) {
            cevrim.execute({1000 + i, QStringLiteral("Öğrenci %1 Soyadı").arg(i), QStringLiteral("8-%1").arg(QChar(u'A' + i % 8)),
                            5 + i % 12, 300.0 + i % 200, 1 + i, 1 + i % 40});
            cevap.execute({1000 + i, QString(90, QChar(u'A' + i % 5))});
        }
        vt->execute(QStringLiteral("COMMIT"));
        vt->close();
        QDir().mkpath(c.DersaneYolu);
        dersane = c.DersaneYolu + QStringLiteral("/dersane.mdb");
    }

    // An empty Notlar with its key index.
    void bosNotlar() const
    {
        QFile::remove(dersane);
        auto vt = db::Database::create(dersane);
        vt->execute(QString::fromLatin1(notlarTanimi));
        vt->execute(QStringLiteral("create index Notlar__indexim on Notlar (N_Ogr_Numarasi, N_Ogr_SinavNo)"));
    }

    // The raw limit: the same rows through one prepared insert, one commit per row.
    double hamYaz() const
    {
        bosNotlar();
        sqlite3* vt = nullptr;
        sqlite3_open(dersane.toUtf8().constData(), &vt);
        sqlite3_exec(vt, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(vt,
                           "insert into Notlar (N_Ogr_Numarasi, N_Ogr_Ad, N_Ogr_Soyad, N_Ogr_SinavNo, Aciklama, N_sinif, "
                           "N_Ogr_Sinav_cinsi, ders1_D, ders1_Y, ders2_D, ders2_Y, ders3_D, ders3_Y, ders4_D, ders4_Y, ders5_D, "
                           "ders5_Y, ders6_D, ders6_Y, ogr_kitapcik, N_sinav_tarihi, ogr_cevaplar, N_Ogr_Toplam, N_Ogr_Fen, "
                           "cev_sin_fen, cev_der_fen, cev_sin_top, cev_der_top) values (?, 'Öğrenci', 'Soyadı', 5, 'Deneme 1', "
                           "'8-A', 'ANADOLU ve FEN LİSESİ', ?, 3, 12, 4, 9, 2, 6, 1, 7, 2, 8, 1, 'A', '2026-10-01', ?, ?, 0, 0, 0, ?, ?)",
                           -1, &st, nullptr);
        const QByteArray cevap(90, 'A');
        const double sure = bench::sure([&] {
            for (int i = 0; i < ogrenciSayisi; ++i) {
                sqlite3_exec(vt, "BEGIN", nullptr, nullptr, nullptr);
                sqlite3_bind_int(st, 1, 1000 + i);
                sqlite3_bind_double(st, 2, 5 + i % 12);
                sqlite3_bind_text(st, 3, cevap.constData(), int(cevap.size()), SQLITE_STATIC);
                sqlite3_bind_double(st, 4, 300.0 + i % 200);
                sqlite3_bind_double(st, 5, 1 + i % 40);
                sqlite3_bind_double(st, 6, 1 + i);
                sqlite3_step(st);
                sqlite3_reset(st);
                sqlite3_exec(vt, "COMMIT", nullptr, nullptr, nullptr);
            }
        });
        sqlite3_finalize(st);
        sqlite3_close(vt);
        return sure;
    }
};

Sinav& sinav()
{
    static Sinav s;
    return s;
}

double aktar(ScriptedMessageBoxService& kutular)
{
    kutular.expect({.textContains = QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır.")});
    return bench::sure([] { DersaneyeSinavAktar(); });
}

// arg 0: into an empty Notlar; arg 1: over the rows of an earlier run.
void BM_DersaneyeSinavAktar(benchmark::State& state)
{
    Sinav& s = sinav();
    ScriptedMessageBoxService kutular;
    for (auto _ : state) {
        state.PauseTiming();
        s.bosNotlar();
        if (state.range(0) == 1)
            aktar(kutular);
        state.ResumeTiming();
        const double kendi = aktar(kutular);
        bench::oranYaz(state, kendi, s.hamYaz());
    }
}
BENCHMARK(BM_DersaneyeSinavAktar)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::kez(2));

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
