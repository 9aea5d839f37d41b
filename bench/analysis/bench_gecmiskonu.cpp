// The topic analysis over past exams on one core: 50 students in 40 topics added up over 5
// exams of 100,000 students each (two courses of 40 questions, 20 topics each, booklets A and B),
// each exam's database opened read-only and read once, as at its first open in a session (its
// damage check counted). Beside it, the raw limit: the same
// databases opened and the same stored rows read with bare prepared statements (the keys, the
// students who sat by name, their answers and booklets), the 50 students' answers marked against
// the key of their booklet into topic counters.
#include "HamSinir.h"
#include "IlkAcilis.h"

#include "analysis/GecmisKonuListesi.h"
#include "core/WorkingContext.h"
#include "core/DigerSinavDb.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"
#include "scoring/Isaretleme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>
#include "Calistir.h"

namespace gk = gecmiskonu;

namespace {

const int Ogrenci = bench::boyut(100000, 200);
constexpr int Sinav = 5, Secilen = 50, DersSoru = 40, DersKonu = 20;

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
            db::Statement ogrenci(*vt, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, "
                                                      "cev_ogrsnf) values (?, ?, ?, '8A')"));
            db::Statement cevaplar(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                       "values (?, ?, ?)"));
            for (int i = 1; i <= Ogrenci; ++i) {
                QString cevap;
                for (int q = 0; q < 2 * DersSoru; ++q)
                    cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
                ogrenci.execute({s, i, QStringLiteral("Öğrenci %1").arg(i)});
                cevaplar.execute({i, cevap, rng.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")});
            }
            vt->execute(QStringLiteral("commit"));
        }
        GridTable sinavlar, ogrenciler;
        GecmisKonuGridleriHazirla(sinavlar, konular, ogrenciler, yazdir);
        for (int s = 1; s <= Sinav; ++s)
            KonulariEkle(*DigerSinavDbAc(yollar.at(s - 1)), konular, QString::number(s));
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
            const GecmisSinavVerisi veri =
                GecmisSinavVerisi::oku(*DigerSinavDbAc(yollar.at(s - 1)), ListedekiAdlar(yazdir, sinav));
            for (int r = 1; r <= yazdir.maxRows(); ++r)
                if (SinavListesindeMi(yazdir.cellText(r, gk::LSinavlar), sinav))
                    SatiraSinavEkle(yazdir, r, veri);
        }
        NetVeYuzdeHesapla(yazdir, QStringLiteral("3"), QStringLiteral("50"), true);
    }

    void ham() const
    {
        QHash<QByteArray, int> secilenler;
        for (int i = 1; i <= Secilen; ++i)
            secilenler.insert(QStringLiteral("Öğrenci %1").arg(i * 37).toUtf8(), i - 1);
        std::vector<std::array<int, 4>> sayac(Secilen * 2 * DersKonu);
        // Who sat, by the joined row's own answers: the cheapest reading of the same rows.
        const QByteArray adlar = "select cev_ogradsoyad, ogr_numara from cevrim, OgrenciCevaplari "
                                 "where cev_ogrno = ogr_numara and ogr_cevap is not null";
        for (const QString& yol : yollar) {
            sqlite3* h = nullptr;
            sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
            const auto sorgu = [&](const QByteArray& sql, auto&& satir) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
                while (sqlite3_step(st) == SQLITE_ROW)
                    satir(st);
                sqlite3_finalize(st);
            };
            struct Soru {
                int ders, konu, yer[2];
                QString anahtar[2];
            };
            std::vector<Soru> sorular;
            sorgu("select k_derskodu, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, k_cevap_B from Kitap "
                  "where k_kitapsira = 4",
                  [&](sqlite3_stmt* st) {
                      const int ders = sqlite3_column_int(st, 0) - 1;
                      sorular.push_back({ders, ders * DersKonu + (sqlite3_column_int(st, 1) - 1) % DersKonu,
                                         {sqlite3_column_int(st, 2) + ders * DersSoru, sqlite3_column_int(st, 3) + ders * DersSoru},
                                         {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4))),
                                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 5)))}});
                  });
            QHash<qint64, int> numaralar;
            sorgu(adlar,
                  [&](sqlite3_stmt* st) {
                      const auto it = secilenler.constFind(QByteArray::fromRawData(
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0)));
                      if (it != secilenler.cend())
                          numaralar.insert(sqlite3_column_int64(st, 1), *it);
                  });
            sorgu("select ogr_numara, ogr_cevap, ogr_kitap from OgrenciCevaplari", [&](sqlite3_stmt* st) {
                const auto it = numaralar.constFind(sqlite3_column_int64(st, 0));
                if (it == numaralar.cend())
                    return;
                const QString cevap = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
                const int b = sqlite3_column_text(st, 2)[0] == 'B' ? 1 : 0;
                for (const Soru& s : sorular)
                    ++sayac[size_t(*it * 2 * DersKonu + s.konu)][int(
                        SoruIsaretle(s.anahtar[b], s.yer[b] <= cevap.size() ? cevap[s.yer[b] - 1] : QChar()))];
            });
            sqlite3_close(h);
        }
        benchmark::DoNotOptimize(sayac);
    }
};

void BM_GecmisSinavKonuSayimi(benchmark::State& state)
{
    static Veri v;
    for (auto _ : state) {
        v.listeyiKur();
        ilkAcilisGibi(v.yollar);
        const double kendi = bench::sure([] { v.say(); });
        bench::oranYaz(state, kendi, bench::sure([] { v.ham(); }));
    }
    state.counters["rows"] = v.yazdir.maxRows();
}

BENCHMARK(BM_GecmisSinavKonuSayimi)->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ctxSifirla();
    return bench::calistir(argc, argv);
}
