// A write cut short (a power cut in the middle of a save) leaves the database half written and
// the pages as they were in its journal beside it. Every place of the program that judges a
// database's damage before it opens it (the sources are read for them) meets such a file: the
// journal is played back first and the database opens with what it held, on a disk with room for
// a copy of it and on one with room for saves alone; a journal that cannot be played (a disk
// mounted read-only) is told by that cause, never as damage to restore from a backup, and the file
// and its journal keep every byte.

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/DigerSinavDb.h"
#include "core/ExamCatalogue.h"
#include "core/StandardOpticalForms.h"
#include "core/WorkingContext.h"
#include "curriculum/KazanimVeritabani.h"
#include "linked/BagliVeritabani.h"
#include "lists/SaltOkunurSinav.h"
#include "optical/OkuyucuFormu.h"
#include "platform/db/DamageCheck.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "shell/Baslangic.h"
#include "support/DoluDisk.h"
#include "support/KaynakDosyalari.h"
#include "support/KayitliKutular.h"
#include "support/SicakGunluk.h"

#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

// The data root on a disk of its own: the program's and the outcome catalogue's databases, the
// readers' forms, year 2026 with exams 1 (the working one) and 2, three students in each, and a
// linked program's database.
struct Kok {
    DoluDisk disk{16 * 1024 * 1024};

    QString yol(const QString& ad) const { return disk.yol(ad); }
    QString startup() const { return yol(QStringLiteral("Startup.mdb")); }
    QString sinav(int no) const { return yol(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(no)); }
    QString katalog() const { return yol(QStringLiteral("KAZANIM.MDB")); }
    QString bagli() const { return yol(QStringLiteral("Kurs/DERSANE.MDB")); }

    bool kur()
    {
        if (!disk.bagli())
            return false;
        ctxSifirla();
        ctx().VeriYolu = disk.klasor();
        qputenv("SINAV_SISTEM_YOLU", QFile::encodeName(yol(QStringLiteral("sistem"))));
        QDir().mkpath(yol(QStringLiteral("sistem")));
        SablonlariHazirla(QStringLiteral(SINAV_TEMPLATES_DIR), disk.klasor());
        QFile::copy(yol(QStringLiteral("KAZANIM.MDX")), katalog());
        QFile::copy(yol(QStringLiteral("OPFORM.MDX")), Fs::resolve(OpFormDosyasi()));
        QFile::copy(yol(QStringLiteral("Startup.mdx")), startup());
        for (const QString& f : {katalog(), Fs::resolve(OpFormDosyasi()), startup()})
            QFile(f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        {
            auto vt = db::Database::open(startup());
            vt->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_SinavNo) VALUES ('2026', 1)"));
            for (int no : {1, 2}) {
                QDir().mkpath(QFileInfo(sinav(no)).path());
                QFile::copy(yol(QStringLiteral("SINAV.mdx")), sinav(no));
                QFile(sinav(no)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                vt->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavNo, SinavAck) VALUES (2026, ?, 'Deneme')"), {no});
                auto s = db::Database::open(sinav(no));
                s->execute(QStringLiteral("DELETE FROM SabitBilgiler"));
                s->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_SinavAck) VALUES ('Deneme')"));
                for (int ogr : {4, 9, 2})
                    s->execute(QStringLiteral("INSERT INTO cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) VALUES (?, ?, 'Ada')"),
                               {no, ogr});
            }
        }
        QDir().mkpath(QFileInfo(bagli()).path());
        {
            auto b = db::Database::create(bagli());
            b->execute(QStringLiteral("CREATE TABLE Ogrenciler (No INTEGER, Ad TEXT)"));
            for (int i = 0; i < 200; ++i)
                b->execute(QStringLiteral("INSERT INTO Ogrenciler VALUES (?, ?)"), {i, QString(40, QLatin1Char('x'))});
        }
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        return true;
    }
    ~Kok()
    {
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        db::Workspace::closeAll();
        ctxSifirla();
        qunsetenv("SINAV_SISTEM_YOLU");
    }
};

// A place of the program that judges a database before it opens it: the database it meets and how
// a user's work reaches it. Each throws or tells what it met in a box.
struct Acan {
    QString dosya;
    QString (*veritabani)(const Kok&);
    std::function<void(Kok&)> ac;
};

const QList<Acan>& acanlar()
{
    static const QList<Acan> l{
        {QStringLiteral("core/Databases.cpp"), [](const Kok& k) { return k.sinav(1); },
         [](Kok&) { VeriDosyalariniAc(SINAV_DB); QVERIFY(ctx().SinavDbAcik); }},
        {QStringLiteral("core/Databases.cpp"), [](const Kok& k) { return k.startup(); },
         [](Kok&) { VeriDosyalariniAc(STARTUP_DB); QVERIFY(ctx().StartupDbAcik); }},
        {QStringLiteral("core/ContextLoading.cpp"), [](const Kok& k) { return k.sinav(2); },
         [](Kok& k) { GetSinavKodu(k.sinav(2)); }},
        {QStringLiteral("core/ExamCatalogue.cpp"), [](const Kok& k) { return k.sinav(2); },
         [](Kok&) { (void)SinavTarihiGetir(2, false, QStringLiteral("2026")); }},
        {QStringLiteral("core/DigerSinavDb.cpp"), [](const Kok& k) { return k.sinav(2); },
         [](Kok& k) { DigerSinavDbAc(k.sinav(2))->close(); }},
        {QStringLiteral("core/StandardOpticalForms.cpp"), [](const Kok& k) { return k.startup(); },
         [](Kok&) { SetOptikFormAlanlarForStartupDb(); }},
        {QStringLiteral("lists/SaltOkunurSinav.cpp"), [](const Kok& k) { return k.sinav(2); },
         [](Kok& k) { SaltOkunurAc(k.sinav(2))->close(); }},
        {QStringLiteral("optical/OkuyucuFormu.cpp"), [](const Kok&) { return Fs::resolve(OpFormDosyasi()); },
         [](Kok&) { QCOMPARE(OpFormOkunamazsa(), QString()); }},
        {QStringLiteral("curriculum/KazanimVeritabani.cpp"), [](const Kok& k) { return k.katalog(); },
         [](Kok& k) { QVERIFY(KatalogKullanilabilir(k.katalog())); }},
        {QStringLiteral("curriculum/KazanimVeritabani.cpp"), [](const Kok& k) { return k.katalog(); },
         [](Kok& k) {
             std::unique_ptr<db::Database> baglanti;
             QVERIFY(OpenIndexMdb(baglanti, k.katalog()));
         }},
        {QStringLiteral("linked/BagliVeritabani.cpp"), [](const Kok& k) { return k.bagli(); },
         [](Kok& k) { BagliVeritabaniOku(k.bagli())->close(); }},
    };
    return l;
}

// Places that judge a database without opening it: each looks again at a file this process holds
// open since its own opening judged it, before a store into it. The journal beside a file held so
// is its own write's, which the engine keeps; a write cut short was played back at that opening.
const QStringList& acikDosyayaBakanlar()
{
    static const QStringList l{QStringLiteral("curriculum/FrmKazanimDuzenle.cpp")};
    return l;
}

// Every file of src/ outside the database layer that judges a database's damage, with its calls.
QMap<QString, int> bakanDosyalar()
{
    static const QRegularExpression cagri(
        QStringLiteral("\\b(BozuksaDurdur|SinavVeritabaniBozuksaDurdur|ProgramVeritabaniBozuksaDurdur|checkDamage)\\s*\\("));
    QMap<QString, int> bulunan;
    // The functions' own definitions, in core/Databases.cpp, count with that file's openings.
    const auto kaynaklar = KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU), {.desenler = {QStringLiteral("*.cpp")},
                                                                             .atla = [](const QString& ad) {
                                                                                 return ad.startsWith(QLatin1String("platform/db/"));
                                                                             }});
    for (const KaynakDosya& d : kaynaklar)
        if (const int n = int(d.metin.count(cagri)))
            bulunan.insert(d.ad, n);
    return bulunan;
}

// A database in the engine's rollback mode (as another program or an older version keeps it),
// written over from its second page on, as by a write the power cut short, with the journal of its
// pages as they were beside it. The file as it stands is damaged.
void yarimKalanYazma(const QString& dosya)
{
    db::Database::open(dosya)->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    QVERIFY(!QFile::exists(dosya + QStringLiteral("-wal")));
    const QByteArray gunluk = sicakGunluk(dosya);
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 boyut = f.size();
    const qint64 sayfa = gunluk.size() > 28 ? qFromBigEndian<quint32>(gunluk.constData() + 24) : 4096;
    QVERIFY(boyut > sayfa);
    QVERIFY(f.seek(sayfa));
    QCOMPARE(f.write(QByteArray(int(boyut - sayfa), '\0')), boyut - sayfa);
    f.close();
    QVERIFY_THROWS_EXCEPTION(PlatformError, db::checkDamage(dosya));
    QFile g(dosya + QStringLiteral("-journal"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    QCOMPARE(g.write(gunluk), gunluk.size());
}

QByteArray baytlar(const QString& dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// The tables of the file and their rows, read as it stands.
QMap<QString, int> icerik(const QString& dosya)
{
    QMap<QString, int> l;
    auto vt = db::Database::open(dosya, {.readOnly = true});
    auto tablolar = vt->openRecordset(QStringLiteral("select name from sqlite_master where type = 'table' order by name"),
                                      db::RsType::Snapshot);
    QStringList adlar;
    for (; !tablolar->eof(); tablolar->moveNext())
        adlar << tablolar->value(0).toString();
    for (const QString& t : adlar)
        l.insert(t, vt->openRecordset(QStringLiteral("select count(*) from [%1]").arg(t), db::RsType::Snapshot)->value(0).toInt());
    return l;
}

// Nothing the file held before is lost: every table is there with at least its rows. A place that
// opens to write may add what the program adds to an older file (a column, the readers' forms).
void hicbirSeyKaybolmadi(const QMap<QString, int>& once, const QMap<QString, int>& sonra)
{
    for (auto it = once.cbegin(); it != once.cend(); ++it)
        QVERIFY2(sonra.value(it.key(), -1) >= it.value(), qPrintable(it.key()));
}

} // namespace

class tst_yarim_yazma : public QObject {
    Q_OBJECT

private slots:
    // Every place the sources judge a database at is one of the table above, or looks at a file
    // held open; none of them names a file that judges none any more.
    void herBakanTabloda()
    {
        const QMap<QString, int> bulunan = bakanDosyalar();
        QVERIFY(bulunan.contains(QStringLiteral("core/Databases.cpp")));
        QStringList eksik;
        for (auto it = bulunan.cbegin(); it != bulunan.cend(); ++it)
            if (!acikDosyayaBakanlar().contains(it.key()) &&
                std::none_of(acanlar().cbegin(), acanlar().cend(), [&](const Acan& a) { return a.dosya == it.key(); }))
                eksik << it.key();
        QCOMPARE(eksik, QStringList());
        for (const Acan& a : acanlar())
            QVERIFY2(bulunan.contains(a.dosya), qPrintable(a.dosya));
        for (const QString& d : acikDosyayaBakanlar())
            QVERIFY2(bulunan.contains(d), qPrintable(d));
    }

    // At every place, a database whose write was cut short opens with what it held before that
    // write, its journal played and gone, without a word to the user; on a disk with room for a
    // copy of it, and on one with room for saves but not for a copy.
    void yarimKalanYazmaOynatilir_data()
    {
        QTest::addColumn<int>("acan");
        QTest::addColumn<bool>("kopyaSigar");
        for (int i = 0; i < acanlar().size(); ++i)
            for (const bool sigar : {true, false})
                QTest::addRow("%s #%d, %s", qPrintable(acanlar().at(i).dosya), i,
                              sigar ? "room for a copy" : "room for saves only")
                    << i << sigar;
    }
    void yarimKalanYazmaOynatilir()
    {
        QFETCH(int, acan);
        QFETCH(bool, kopyaSigar);
        const Acan& a = acanlar().at(acan);
        Kok k;
        if (!k.kur())
            QSKIP("no disk of its own can be mounted here");
        KayitliKutular kutular;
        const QString dosya = a.veritabani(k);
        const QMap<QString, int> once = icerik(dosya);
        yarimKalanYazma(dosya);
        if (QTest::currentTestFailed())
            return;
        // Room for a copy of the file, but not for that of its journal too.
        if (!kopyaSigar)
            QVERIFY(k.disk.doldur(2 * QFileInfo(dosya).size() - DoluDisk::Blok));
        a.ac(k);
        if (QTest::currentTestFailed())
            return;
        QStringList metinler;
        for (const BoxRequest& b : kutular.kutular())
            metinler << b.text;
        QCOMPARE(metinler, QStringList());
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        QVERIFY(!QFile::exists(dosya + QStringLiteral("-journal")));
        db::checkDamage(dosya, {}, db::Depth::Pages);
        hicbirSeyKaybolmadi(once, icerik(dosya));
    }

    // A journal that cannot be played now, since the disk takes no write: the opening of the
    // working exam tells that cause, in words, and never the damage with its advice to restore a
    // backup; the file and its journal keep every byte, and the exam opens once the disk takes
    // writes again.
    void oynatilamayanGunlukNedeniyleSoylenir()
    {
        Kok k;
        if (!k.kur())
            QSKIP("no disk of its own can be mounted here");
        KayitliKutular kutular;
        const QString dosya = k.sinav(1);
        const QMap<QString, int> once = icerik(dosya);
        yarimKalanYazma(dosya);
        const QByteArray yarim = baytlar(dosya);
        const QByteArray gunluk = baytlar(dosya + QStringLiteral("-journal"));
        if (!k.disk.saltOkunurYap())
            QSKIP("the disk cannot be mounted read-only here");
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(kutular.kutular().size(), 1);
        const QString metin = kutular.kutular().first().text;
        QVERIFY2(metin.contains(QStringLiteral("salt okunur")), qPrintable(metin));
        QVERIFY2(!metin.contains(QStringLiteral("bozuk")) && !metin.contains(QStringLiteral("yedekten")), qPrintable(metin));
        QCOMPARE(baytlar(dosya), yarim);
        QCOMPARE(baytlar(dosya + QStringLiteral("-journal")), gunluk);
        QVERIFY(k.disk.yazilabilirYap());
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(ctx().SinavDbAcik);
        QCOMPARE(kutular.kutular().size(), 1);
        VeriDosyalariniKapat(SINAV_DB);
        hicbirSeyKaybolmadi(once, icerik(dosya));
    }
};

QTEST_MAIN(tst_yarim_yazma)
#include "tst_yarim_yazma.moc"
