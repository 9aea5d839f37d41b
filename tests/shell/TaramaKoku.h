#pragma once

// The data root that the sweeps over every menu function start from, and what they compare
// before and after a press: every file of the root, a database by its rows.

#include "ShellTestRoot.h"

#include "core/CoreTestRoot.h"
#include "core/ContextLoading.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "support/BagliProgramKurucu.h"
#include "support/VeriKokuDurumu.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QRegularExpression>

// What the engine says, which no box may carry: its English words and its error numbers.
inline const QRegularExpression& motorMetni()
{
    static const QRegularExpression metin(QStringLiteral("locked|Could not|database is|SQLite|disk I/O|no such|unable to|"
                                                         "constraint|\\b(3008|3022|3026|3027|3051|3078|3163|3260|3343|3704)\\b"));
    return metin;
}


// The data root of the sweep: exam 2026/1 with three converted students and their answers,
// linked to the course-management program (whose results table already holds the three), and
// that program's folder to choose in the link window; the outcome catalogue made from its template.
struct TaramaKoku : ShellTestRoot {
    ScriptedFileDialogService dosyalar;

    QString sinav() const { return yol(QStringLiteral("Data/2026/1/SINAV.MDB")); }
    QString dersane() const { return yol(QStringLiteral("Kurs/data/12/2026")); }
    QString kurs() const { return yol(QStringLiteral("Kurs")); }
    QString dersaneDb() const { return dersane() + QStringLiteral("/DERSANE.MDB"); }
    QString katalog() const { return yol(QStringLiteral("KAZANIM.MDB")); }
    QString sinavSablonu() const { return yol(QStringLiteral("SINAV.mdx")); }
    QString veriDosyasi() const { return yol(QStringLiteral("optik.dat")); }

    TaramaKoku()
    {
        // The first root is built through the engine and kept; every later one is a copy of its
        // files with the link's folder pointed at itself, which is what building it again would
        // leave, without the hundreds of openings a sweep would otherwise pay for every row.
        static QTemporaryDir kopyasi;
        static bool kuruldu = false;
        if (kuruldu) {
            dosyalariKopyala(kopyasi.path(), dir.path());
            CoreTestRoot::sql(startup(), QStringLiteral("update Sinavlar set DBaglantiYolu = ? where SinavYil = 2026 and SinavNo = 1"),
                              {dersane()});
        } else {
            kur();
            dosyalariKopyala(dir.path(), kopyasi.path());
            kuruldu = true;
        }
        ctx().AktifYil = QStringLiteral("2026");
        GetSabitBilgiler(1);
    }

private:
    void kur() const
    {
        yilEkle(QStringLiteral("2026"), 1, {1}, QStringLiteral("Deneme Okulu"));
        auto s = db::Database::open(sinav());
        const QList<std::tuple<int, QString, QString>> ogrenciler{
            {4, QStringLiteral("Ada Ak"), QStringLiteral("8A")},
            {9, QStringLiteral("Can Öz"), QStringLiteral("8B")},
            {2, QStringLiteral("Efe Tan"), QStringLiteral("8A")}};
        QList<QVariantMap> notlar;
        for (const auto& [no, ad, sinif] : ogrenciler) {
            s->execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, tur_d, Toplampuan) "
                                      "values (1, ?, ?, ?, 5, 250)"),
                       {no, ad, sinif});
            s->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')"),
                       {no, QString(90, QLatin1Char('A'))});
            notlar << QVariantMap{{"N_Ogr_Numarasi", no}, {"N_Ogr_SinavNo", 5}, {"N_Ogr_Ad", ad}, {"N_Ogr_Toplam", 100}};
        }
        // Booklet A in use, the exam's field map and an optical data file it cuts: booklet A's
        // key line, which the answer-key window stores from the file.
        s->execute(QStringLiteral("update SabitBilgiler set Sb_KitapA = 1"));
        s->execute(QStringLiteral("insert into OptikSabit (op_sinavno, ogrbas, ogrbit, kitapbas, kitapbit, turbas, turbit, "
                                  "matbas, matbit, fenbas, fenbit, Fizikbas, Fizikbit, sosbas, sosbit, Tarihbas, "
                                  "Tarihbit, dilbas, dilbit, DinKulturuBas, DinKulturuBit) "
                                  "values (1, 1, 4, 5, 5, 6, 25, 26, 45, 46, 65, 46, 65, 66, 75, 66, 75, 76, 85, 86, 95)"));
        QFile veri(veriDosyasi());
        veri.open(QIODevice::WriteOnly);
        veri.write("0000A" + QByteArray("ABCDE").repeated(18) + "\r\n");
        veri.close();
        // A linked program of the exam, for the programs window to delete.
        s->execute(QStringLiteral("insert into programlar values ('1', '/x/OGRENCI.MDB', 'Okul')"));
        s.reset();
        bagli::BagliVeritabaniKurucu(dersane(), QStringLiteral("DERSANE.MDB")).ogrenciGenel({}).notlar(notlar);
        QFile(kurs() + QStringLiteral("/DERSANE.EXE")).open(QIODevice::WriteOnly);
        CoreTestRoot::eskiVeritabani(kurs() + QStringLiteral("/STARTUP.MDB"),
                                     {{QStringLiteral("SabitBilgiler"),
                                       {QStringLiteral("sb_kurum_kodu"), QStringLiteral("sb_dersane_ismi"), QStringLiteral("sb_yil")}}});
        CoreTestRoot::sql(kurs() + QStringLiteral("/STARTUP.MDB"),
                          QStringLiteral("insert into SabitBilgiler values ('12', 'Merkez', '2026')"));
        // The linked programs keep their files with a rollback journal, as their own engine does.
        for (const QString& bagli : {dersaneDb(), kurs() + QStringLiteral("/STARTUP.MDB")})
            CoreTestRoot::sql(bagli, QStringLiteral("PRAGMA journal_mode=DELETE"));
        auto st = db::Database::open(startup());
        st->execute(QStringLiteral("update Sinavlar set DBaglanti = 1, DBaglantiYolu = ?, DSinavNo = 5 "
                                   "where SinavYil = 2026 and SinavNo = 1"),
                    {dersane()});
        st.reset();
        QFile::copy(yol(QStringLiteral("KAZANIM.MDX")), katalog());
        QFile(katalog()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        CoreTestRoot::sql(katalog(), QStringLiteral("insert into KV_Seviyeler (No, Adi, GUID) values (1, '8. Sınıf', '{S1}')"));
    }
};

