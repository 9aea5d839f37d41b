#include "CoreTestRoot.h"

#include "core/ErrorReport.h"
#include "core/SchemaUpgrade.h"
#include "core/SinavaGirenler.h"
#include "core/SmsTables.h"
#include "core/StandardOpticalForms.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/shell/ProcessExit.h"
#include "support/BozukVeritabani.h"
#include "support/DoluDisk.h"
#include "support/SaltOkunurKlasor.h"

#include <optional>

class TestDatabases : public QObject {
    Q_OBJECT

    static int satirSayisi(const QString& dosya, const QString& tablo)
    {
        return CoreTestRoot::tekDeger(dosya, QStringLiteral("select count(*) from ") + tablo).toInt();
    }

    static bool alanVar(const QString& dosya, const QString& tablo, const QString& alan)
    {
        auto vt = db::Database::open(dosya);
        try {
            vt->tableDefs().field(tablo, alan);
            return true;
        } catch (const PlatformError&) {
            return false;
        }
    }

    // A database of an earlier version: its template's tables without the columns added since,
    // and without the tables of `kayiplar` (a damaged one).
    static void eskiSurum(const CoreTestRoot& kok, const QString& sablon, const QString& yol, const QStringList& eklenenler,
                          const QStringList& kayiplar = {})
    {
        QDir().mkpath(QFileInfo(yol).path());
        QVERIFY(QFile::copy(kok.yol(sablon), yol));
        QVERIFY(QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        auto vt = db::Database::open(yol);
        for (const QString& a : eklenenler)
            vt->execute(a.contains(QLatin1Char('.'))
                            ? QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(a.section(QLatin1Char('.'), 0, 0), a.section(QLatin1Char('.'), 1))
                            : QStringLiteral("DROP TABLE ") + a);
        for (const QString& t : kayiplar)
            vt->execute(QStringLiteral("DROP TABLE ") + t);
    }

    static void eskiStartup(const CoreTestRoot& kok)
    {
        eskiSurum(kok, QStringLiteral("Startup.mdx"), kok.startup(), StartupSonradanEklenenler());
    }

    static QString eskiSinav(const CoreTestRoot& kok, int no, bool cevrimVar = true)
    {
        const QString yol = kok.sinav(QStringLiteral("2024"), no);
        eskiSurum(kok, QStringLiteral("SINAV.mdx"), yol, SinavSonradanEklenenler(),
                  cevrimVar ? QStringList() : QStringList{QStringLiteral("cevrim")});
        return yol;
    }

    // The working exam 2024/1, made from the template, with one topic stored.
    static QString konuluSinav(const CoreTestRoot& kok)
    {
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        const QString yol = kok.sinavOlustur(QStringLiteral("2024"), 1);
        CoreTestRoot::sql(yol, QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, '1', 'ilk')"));
        return yol;
    }

private slots:
    void firstStartCreatesDatabasesFromTemplates()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 3;

        VeriDosyalariniAc(TUM_DB);
        QVERIFY(ctx().SinavDbAcik);
        QVERIFY(ctx().StartupDbAcik);
        QVERIFY(QFile::exists(kok.startup()));
        QVERIFY(QFile::exists(kok.sinav(QStringLiteral("2024"), 3)));
        QVERIFY(ctx().StartupDb->tableDefs().exists(QStringLiteral("SMSLog")));
        QVERIFY(ctx().StartupDb->tableDefs().exists(QStringLiteral("SMSDetay")));

        VeriDosyalariniKapat(TUM_DB);
        QVERIFY(!ctx().SinavDbAcik);
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY(!ctx().SinavDb && !ctx().StartupDb);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void examNumberZeroGetsFolderZeroWithoutUpgrade()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        eskiStartup(kok);
        ctx().AktifYil = QStringLiteral("2024");
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(ctx().SinavDbAcik);
        QVERIFY(QFile::exists(kok.sinav(QStringLiteral("2024"), 0)));
        QVERIFY(!alanVar(kok.startup(), QStringLiteral("SabitBilgiler"), QStringLiteral("EskiKonulariCagar")));
        VeriDosyalariniKapat(SINAV_DB);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void missingExamTemplateInMode3SkipsStartup()
    {
        CoreTestRoot kok;
        QFile::remove(kok.yol(QStringLiteral("SINAV.mdx")));
        ScriptedMessageBoxService kutular;
        // A missing file is told in words, naming it and its whole path.
        const QString metin = QStringLiteral("Sınavların şablon veritabanı bulunamadı ya da açılamadı. Hiçbir değişiklik "
                                             "kaydedilmedi.\r\nVeritabanının yerinde ve okunabilir olduğunu denetleyip "
                                             "işlemi yeniden deneyiniz.\r\nDosya: ")
            + QDir::toNativeSeparators(kok.yol(QStringLiteral("SINAV.mdx")));
        kutular.expect({.textContains = metin, .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation,
                        .buttons = Buttons::Ok});
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        VeriDosyalariniAc(TUM_DB);
        QVERIFY(!ctx().SinavDbAcik);
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY(!QFile::exists(kok.startup()));
        QCOMPARE(kutular.boxes().size(), 1);
        QCOMPARE(kutular.boxes().first().text, metin);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void modesOutsideOneToThreeAndClosedFlagsDoNothing()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        for (int mod : {0, 4, -1}) {
            VeriDosyalariniAc(mod);
            VeriDosyalariniKapat(mod);
        }
        VeriDosyalariniKapat(TUM_DB);
        QVERIFY(!ctx().SinavDbAcik && !ctx().StartupDbAcik);
        QVERIFY(!QFile::exists(kok.startup()));
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void reopeningReplacesTheHandle()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 2;
        VeriDosyalariniAc(SINAV_DB);
        const db::Database* ilk = ctx().SinavDb.get();
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(ctx().SinavDbAcik);
        QVERIFY(ctx().SinavDb->isOpen());
        QCOMPARE(db::Workspace::openCount(), 1);
        Q_UNUSED(ilk);
        VeriDosyalariniKapat(SINAV_DB);
        QCOMPARE(db::Workspace::openCount(), 0);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void handlesAreFoundCaseInsensitively()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 4;
        QDir().mkpath(kok.yol(QStringLiteral("data/2024/4")));
        QFile::copy(kok.yol(QStringLiteral("SINAV.mdx")), kok.yol(QStringLiteral("data/2024/4/sinav.mdb")));
        VeriDosyalariniAc(SINAV_DB);
        QCOMPARE(QFileInfo(ctx().SinavDb->path()).fileName(), QStringLiteral("sinav.mdb"));
        QVERIFY(SinavDbVarMi(QStringLiteral("2024"), QStringLiteral("4")));
        QVERIFY(!SinavDbVarMi(QStringLiteral("2024"), QStringLiteral("5")));
        QVERIFY(!QDir(kok.yol(QStringLiteral("Data"))).exists());
        VeriDosyalariniKapat(SINAV_DB);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void compaction()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        DatabaseCompactYap();  // no database yet: silent

        const QString yol = kok.sinavOlustur(QStringLiteral("2024"), 1);
        const QString yedek = kok.yol(QStringLiteral("Data/2024/1/SINAV.MDBx"));
        CoreTestRoot::sql(yol, QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, '1', 'ilk')"));
        DatabaseCompactYap();
        CoreTestRoot::sql(yol, QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, '2', 'ikinci')"));
        DatabaseCompactYap();

        const QStringList dosyalar = QDir(kok.yol(QStringLiteral("Data/2024/1")))
                                         .entryList({QStringLiteral("*.mdbx")}, QDir::Files);
        QCOMPARE(dosyalar.size(), 1);
        QCOMPARE(satirSayisi(yedek, QStringLiteral("Konular")), 2);  // the state before the second run
        QCOMPARE(satirSayisi(yol, QStringLiteral("Konular")), 2);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // An exam whose database is missing is made empty from the template only when its data lies
    // nowhere beside it: a compaction's backup goes back in its place, any other copy left by a
    // change cut short is named to the user and no empty exam is made over it.
    void missingExamDatabaseWithAKeptCopy_data()
    {
        QTest::addColumn<QString>("kopya");      // where the exam's database lies, under Data/2024
        QTest::addColumn<bool>("geriKonur");     // put back and opened with its data
        QTest::addColumn<QString>("tutar");      // what the box says the copy holds
        QTest::newRow("compaction's backup") << QStringLiteral("1/SINAV.MDBx") << true << QString();
        QTest::newRow("compaction's backup, lower case") << QStringLiteral("1/sinav.mdbx") << true << QString();
        QTest::newRow("restore's old file") << QStringLiteral("1/SINAV.MDB.eski") << false
                                            << QStringLiteral("geri yüklemeden önce yerinde duran veri");
        QTest::newRow("restore's new file") << QStringLiteral("1/SINAV.MDB.geri") << false
                                            << QStringLiteral("yedekten geri yüklenen kopya");
        QTest::newRow("deletion's folder") << QStringLiteral("1.silinen/SINAV.MDB") << false
                                           << QStringLiteral("silinmesi yarıda kalan sınavın verisi");
        QTest::newRow("deletion's second folder") << QStringLiteral("1.silinen2/SINAV.MDB") << false
                                                  << QStringLiteral("silinmesi yarıda kalan sınavın verisi");
        QTest::newRow("no copy anywhere") << QString() << false << QString();
    }
    void missingExamDatabaseWithAKeptCopy()
    {
        QFETCH(QString, kopya);
        QFETCH(bool, geriKonur);
        QFETCH(QString, tutar);
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        const QString yol = kok.sinav(QStringLiteral("2024"), 1);
        if (!kopya.isEmpty()) {
            const QString kopyaYolu = kok.yol(QStringLiteral("Data/2024/") + kopya);
            QDir().mkpath(QFileInfo(kopyaYolu).path());
            QVERIFY(QFile::copy(kok.yol(QStringLiteral("SINAV.mdx")), kopyaYolu));
            CoreTestRoot::sql(kopyaYolu, QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, '1', 'ilk')"));
        }
        const bool soylenir = !kopya.isEmpty() && !geriKonur;
        if (soylenir)
            kutular.expect({.textContains = QStringLiteral("2024 yılının 1 numaralı sınavının veritabanı bulunamadı"),
                            .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Critical,
                            .whileShown = [&](const BoxRequest& kutu) {
                                QVERIFY2(kutu.text.contains(QDir::toNativeSeparators(kok.yol(QStringLiteral("Data/2024/") +
                                                                                             kopya)) +
                                                            QStringLiteral(" (") + tutar + QLatin1Char(')')),
                                         qPrintable(kutu.text));
                            }});
        VeriDosyalariniAc(SINAV_DB);
        QCOMPARE(ctx().SinavDbAcik, !soylenir);
        if (soylenir) {
            QVERIFY(!QFile::exists(yol));   // no empty exam made over the copy
            QVERIFY_THROWS_EXCEPTION(PlatformError, sinavDb());
        } else {
            QCOMPARE(sinavDb().openRecordset(QStringLiteral("select count(*) from Konular"), db::RsType::Snapshot)->value(0).toInt(),
                     geriKonur ? 1 : 0);
            VeriDosyalariniKapat(SINAV_DB);
        }
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // A database the program opens that is damaged in any shape its open can see is told once,
    // in words, naming its whole path whatever letters the folders' names hold, and is not
    // opened; the file is left as it was, and nothing is left beside it. An exam's kept copy is
    // looked for as for a missing database: a compaction's backup goes back over a file left
    // without tables, another copy is named.
    void damagedDatabaseIsToldOnce_data()
    {
        QTest::addColumn<QString>("kokAdi"); // the data root's folder name; empty: a plain one
        QTest::addColumn<bool>("sinavMi");
        QTest::addColumn<int>("bozukluk");
        QTest::addColumn<QString>("kopya"); // a kept copy of the exam's database, under Data/2024
        for (const QString& kokAdi : {QString(), QStringLiteral("Okul'un Verisi"), QStringLiteral("Ali'nin (2026) Okulu"),
                                      QStringLiteral("\"Çağrı\" Öğretmen'in Şubesi (9-A)'")}) {
            const QByteArray ad = kokAdi.isEmpty() ? QByteArray() : (kokAdi + QStringLiteral(": ")).toUtf8();
            for (int b = 0; b < bozukluklar().size(); ++b) {
                QTest::addRow("%sexam database, %s", ad.constData(), bozukluklar().at(b).ad)
                    << kokAdi << true << b << QString();
                QTest::addRow("%sexam database, %s, a restore's old file kept", ad.constData(), bozukluklar().at(b).ad)
                    << kokAdi << true << b << QStringLiteral("1/SINAV.MDB.eski");
                QTest::addRow("%sprogram database, %s", ad.constData(), bozukluklar().at(b).ad)
                    << kokAdi << false << b << QString();
            }
        }
        QTest::newRow("exam database, 0 bytes, a compaction's backup")
            << QString() << true << 0 << QStringLiteral("1/SINAV.MDBx");
    }
    void damagedDatabaseIsToldOnce()
    {
        QFETCH(QString, kokAdi);
        QFETCH(bool, sinavMi);
        QFETCH(int, bozukluk);
        QFETCH(QString, kopya);
        CoreTestRoot kok(true, kokAdi);
        ScriptedMessageBoxService kutular;
        TestProcessExit cikis;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        VeriDosyalariniAc(TUM_DB);
        VeriDosyalariniKapat(TUM_DB);
        const QString dosya = sinavMi ? kok.sinav(QStringLiteral("2024"), 1) : kok.startup();
        if (!kopya.isEmpty()) {
            const QString kopyaYolu = kok.yol(QStringLiteral("Data/2024/") + kopya);
            QVERIFY(QFile::copy(dosya, kopyaYolu));
            CoreTestRoot::sql(kopyaYolu, QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, '1', 'ilk')"));
        }
        bozulmusYap(dosya, bozukluk,
                    sinavMi ? BozulacakTablo{QStringLiteral("cevrim"), QStringLiteral("cev_ogradsoyad")}
                            : BozulacakTablo{QStringLiteral("Sinavlar"), QStringLiteral("SinavAck")});
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray once = f.readAll();
        f.close();
        const QDir klasor = QFileInfo(dosya).dir();
        const QStringList yanindakiler = klasor.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const bool geriKonur = kopya.endsWith(QLatin1String("MDBx"));
        if (!kopya.isEmpty() && !geriKonur)
            kutular.expect({.textContains = QStringLiteral("2024 yılının 1 numaralı sınavının veritabanı bir veritabanı "
                                                           "değil ya da bozuk:\r\n")
                                + QDir::toNativeSeparators(dosya),
                            .title = QStringLiteral("Dikkat"),
                            .whileShown = [&](const BoxRequest& kutu) {
                                QVERIFY(kutu.text.contains(QDir::toNativeSeparators(
                                    kok.yol(QStringLiteral("Data/2024/") + kopya))));
                            }});
        else if (!geriKonur)
            kutular.expect({.textContains = (sinavMi ? SinavVeritabaniAdi() : ProgramVeritabaniAdi())
                                + QStringLiteral(" bir veritabanı değil ya da bozuk. Hiçbir değişiklik kaydedilmedi.\r\n"
                                                 "Veritabanını yedekten geri alıp işlemi yeniden deneyiniz.\r\nDosya: ")
                                + QDir::toNativeSeparators(dosya),
                            .title = QStringLiteral("Dikkat"),
                            .buttons = Buttons::Ok});
        VeriDosyalariniAc(sinavMi ? SINAV_DB : STARTUP_DB);
        // Every road that meets the database after it tells nothing more.
        VeriDosyalariniAc(sinavMi ? SINAV_DB : STARTUP_DB);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        if (geriKonur) {
            QVERIFY(ctx().SinavDbAcik);
            QCOMPARE(sinavDb().openRecordset(QStringLiteral("select count(*) from Konular"), db::RsType::Snapshot)->value(0).toInt(), 1);
            VeriDosyalariniKapat(SINAV_DB);
            return;
        }
        QVERIFY(!ctx().SinavDbAcik && !ctx().StartupDbAcik);
        QVERIFY_THROWS_EXCEPTION(PlatformError, sinavMi ? sinavDb() : startupDb());
        try {
            sinavMi ? sinavDb() : startupDb();
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), SoylenmisHataNo);
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == once);
        QCOMPARE(db::Workspace::openCount(), 0);
        QCOMPARE(klasor.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), yanindakiler);
    }

    // The exit compaction of an exam whose folder or database may not be written names that cause,
    // never a database that cannot be found or one in use; the database stays byte for byte, and
    // once the right is back the next compaction runs.
    void compactionWithoutTheRightToWrite_data()
    {
        QTest::addColumn<bool>("klasor");
        QTest::addColumn<QString>("beklenen"); // %k the exam's folder
        QTest::newRow("read-only folder") << true << "\"%k\" yazmaya karşı korumalı bir diskte: disk salt okunur bağlanmış";
        QTest::newRow("protected database")
            << false << "Sınavın veritabanı okunamadı ya da yazılamadı: dosyayı ya da klasörünü okuma ya da yazma izniniz yok.";
    }
    void compactionWithoutTheRightToWrite()
    {
        QFETCH(bool, klasor);
        QFETCH(QString, beklenen);
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        const QString yol = konuluSinav(kok);
        const QString sinavKlasoru = QFileInfo(yol).path();
        const auto bayt = [&] {
            QFile f(yol);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray once = bayt();
        const QStringList dosyalar = QDir(sinavKlasoru).entryList(QDir::Files);
        kutular.expect({.textContains = QString(beklenen).replace("%k", QDir::toNativeSeparators(sinavKlasoru)),
                        .title = QStringLiteral("Dikkat")});
        {
            std::optional<SaltOkunurKlasor> saltOkunur;
            if (klasor) {
                saltOkunur.emplace(sinavKlasoru);
                if (!saltOkunur->hazir())
                    QSKIP("no right to mount a small disk");
            } else if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), yol}) != 0) {
                QSKIP("no chattr here");
            }
            const auto serbest = qScopeGuard([&] { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), yol}); });
            DatabaseCompactYap();
            QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
            QCOMPARE(bayt(), once);
            QCOMPARE(QDir(sinavKlasoru).entryList(QDir::Files), dosyalar);
        }
        DatabaseCompactYap();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QVERIFY(QFileInfo::exists(yol + QStringLiteral("x")));
        QCOMPARE(satirSayisi(yol, QStringLiteral("Konular")), 1);
    }

    void compactionOfDatabaseInUse()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        kutular.expect({.textContains = QStringLiteral("Database başka bir bölümde kullanılıyor.\r\n"
                                                       "Program Compact işlemini şu an için yapamıyor."),
                        .title = QStringLiteral("Dikkat!"),
                        .icon = Icon::Critical});
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        VeriDosyalariniAc(SINAV_DB);
        DatabaseCompactYap();
        VeriDosyalariniKapat(SINAV_DB);
        QVERIFY(QFile::exists(kok.sinav(QStringLiteral("2024"), 1)));
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void examDateUpdate()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 1;
        const QString diger = kok.sinavOlustur(QStringLiteral("2023"), 7);
        CoreTestRoot::sql(diger, QStringLiteral("delete from SabitBilgiler"));
        CoreTestRoot::sql(diger, QStringLiteral("insert into SabitBilgiler (Sb_Yil) values ('2023')"));

        SinavTarihiGuncelle(7, QStringLiteral(" 01.02.2024 "), QStringLiteral("2023"));
        QCOMPARE(CoreTestRoot::tekDeger(diger, QStringLiteral("select Sb_SinavTar from SabitBilgiler")).toString(),
                 QStringLiteral("01.02.2024"));
        SinavTarihiGuncelle(8, QStringLiteral("01.02.2024"), QStringLiteral("2023"));  // no file: nothing
        QVERIFY(!QFile::exists(kok.sinav(QStringLiteral("2023"), 8)));

        // The working exam goes through the handle its caller opened; a quote is stored as it is.
        VeriDosyalariniAc(SINAV_DB);
        ctx().SinavDb->execute(QStringLiteral("delete from SabitBilgiler"));
        ctx().SinavDb->execute(QStringLiteral("insert into SabitBilgiler (Sb_Yil) values ('2024')"));
        SinavTarihiGuncelle(1, QStringLiteral("0'.02.2024"), QStringLiteral("2024"));
        VeriDosyalariniKapat(SINAV_DB);
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinav(QStringLiteral("2024"), 1),
                                        QStringLiteral("select Sb_SinavTar from SabitBilgiler")).toString(),
                 QStringLiteral("0'.02.2024"));

        // Without the caller's open handle the update fails to the caller.
        QVERIFY_THROWS_EXCEPTION(PlatformError, SinavTarihiGuncelle(1, QStringLiteral("01.02.2024"),
                                                                    QStringLiteral("2024")));
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void fieldCheckAndAppend_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("boyut");
        QTest::addColumn<bool>("sonuc");
        QTest::addColumn<int>("beklenenBoyut");  // -1: the column must not exist afterwards
        QTest::newRow("existing column, other case") << "Konular" << "konuad" << 10 << 5 << true << -2;
        QTest::newRow("new text gets its size") << "Konular" << "Yeni" << 10 << 40 << true << 40;
        QTest::newRow("new yes/no") << "Konular" << "Bayrak" << 1 << 1 << true << 0;
        QTest::newRow("new long ignores size") << "Konular" << "Sayi" << 4 << 7 << true << 0;
        QTest::newRow("missing table") << "YokTablo" << "Alan" << 10 << 5 << false << -1;
    }
    void fieldCheckAndAppend()
    {
        QFETCH(QString, tablo);
        QFETCH(QString, alan);
        QFETCH(int, tip);
        QFETCH(int, boyut);
        QFETCH(bool, sonuc);
        QFETCH(int, beklenenBoyut);
        CoreTestRoot kok;
        auto vt = db::Database::open(kok.yol(QStringLiteral("SINAV.mdx")));
        const auto onceki = tablo == QLatin1String("Konular") ? vt->tableDefs().fields(tablo).size() : 0;
        QCOMPARE(AlanKontrolEkle(*vt, tablo, alan, tip, qint16(boyut), true, false), sonuc);
        if (beklenenBoyut == -1)
            return;
        if (beklenenBoyut == -2) {
            QCOMPARE(vt->tableDefs().fields(tablo).size(), onceki);
            return;
        }
        const db::FieldInfo f = vt->tableDefs().field(tablo, alan);
        QCOMPARE(f.type, tip);
        if (tip == db::Text)
            QCOMPARE(f.size, beklenenBoyut);
        QVERIFY(!f.autoIncrement);
    }

    void autoIncrementOnlyForIntegerTypes()
    {
        CoreTestRoot kok;
        auto vt = db::Database::open(kok.yol(QStringLiteral("SINAV.mdx")));
        // A counter cannot be added to an existing table: the request fails, the text one is plain.
        QVERIFY(!AlanKontrolEkle(*vt, QStringLiteral("Konular"), QStringLiteral("Sayac"), db::Long, 0, false, true));
        QVERIFY(AlanKontrolEkle(*vt, QStringLiteral("Konular"), QStringLiteral("Metin"), db::Text, 5, true, true));
        QVERIFY(!vt->tableDefs().field(QStringLiteral("Konular"), QStringLiteral("Metin")).autoIncrement);
    }

    void schemaUpgrade()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 2;
        eskiStartup(kok);
        const QString sinav = eskiSinav(kok, 2);
        CoreTestRoot::sql(sinav, QStringLiteral("insert into Kitap (k_konu) values ('x')"));

        YeniAlanEkle();
        QVERIFY(alanVar(kok.startup(), QStringLiteral("SabitBilgiler"), QStringLiteral("EskiKonulariCagar")));
        for (const char* a : {"KitapcikTuruTurkce", "KitapcikTuruMatematik", "KitapcikTuruFen", "KitapcikTuruSosyal",
                              "KitapcikTuruYabanciDil", "KitapcikTuruDinKulturu", "ogr_sorusayilari"})
            QVERIFY(alanVar(sinav, QStringLiteral("OgrenciCevaplari"), QLatin1String(a)));
        QVERIFY(alanVar(sinav, QStringLiteral("Kitap"), QStringLiteral("k_KazanimGuid")));
        QVERIFY(alanVar(sinav, QStringLiteral("cevrim"), QStringLiteral("VeliEMail")));
        QVERIFY(CoreTestRoot::tekDeger(sinav, QStringLiteral("select k_KazanimGuid from Kitap")).isNull());
        YeniAlanEkle();  // everything there: no change, no box

        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // An exam database without `cevrim`, which the program made in it, or with a page damaged, is
    // told in words naming it, never as an item missing from a collection, and is not opened for
    // writing: it keeps every byte (its journal is not turned to WAL, its change counter stays)
    // and nothing is made beside it.
    void schemaUpgradeLeavesADamagedExam_data()
    {
        QTest::addColumn<int>("bozukluk");
        QTest::newRow("a table missing") << 2;
        QTest::newRow("a page damaged") << 6;
    }
    void schemaUpgradeLeavesADamagedExam()
    {
        QFETCH(int, bozukluk);
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 3;
        eskiStartup(kok);
        const QString eski = eskiSinav(kok, 3);
        bozulmusYap(eski, bozukluk, {QStringLiteral("cevrim"), QStringLiteral("cev_ogradsoyad")});
        // As an earlier version kept it: with a rollback journal (header bytes 18 and 19 at 1),
        // which an open for writing turns to WAL.
        {
            QFile f(eski);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(18));
            f.write("\x01\x01", 2);
        }
        const QByteArray once = dosyaBaytlari(eski);
        kutular.expect({.textContains = SinavVeritabaniAdi() + QStringLiteral(" bir veritabanı değil ya da bozuk."),
                        .answer = Answer::Ok,
                        .title = QStringLiteral("Dikkat")});
        YeniAlanEkle();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QVERIFY(kutular.boxes().first().text.contains(QFileInfo(eski).absoluteFilePath()));
        QCOMPARE(dosyaBaytlari(eski), once);
        for (const char* ek : {"-wal", "-shm", "-journal"})
            QVERIFY(!QFile::exists(eski + QLatin1String(ek)));
        QCOMPARE(db::Workspace::openCount(), 0);
    }

    // The columns added as the exam opens, on a disk with no room left: told in words as a full
    // disk, naming the database, with nothing saved; never in the common error report, and the
    // program goes on.
    void schemaUpgradeOnAFullDisk()
    {
        DoluDisk disk(4 * 1024 * 1024);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk");
        CoreTestRoot kok;
        TestProcessExit cikis;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 2;
        eskiStartup(kok);
        eskiSinav(kok, 2);
        for (const QString& goreli : {QStringLiteral("Startup.mdb"), QStringLiteral("Data/2024/2/SINAV.MDB")}) {
            QDir().mkpath(QFileInfo(disk.yol(goreli)).path());
            QVERIFY(QFile::copy(kok.yol(goreli), disk.yol(goreli)));
        }
        ctx().VeriYolu = disk.klasor();
        QVERIFY(disk.doldur(0));
        kutular.expect({.textContains = QStringLiteral("Programın ana veritabanı yazılamadı: bulunduğu diskte yer kalmadı "
                                                       "ya da disk yazılamıyor. Hiçbir değişiklik kaydedilmedi."),
                        .title = QStringLiteral("Dikkat"),
                        .buttons = Buttons::Ok});
        YeniAlanEkle();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QVERIFY(!alanVar(disk.yol(QStringLiteral("Startup.mdb")), QStringLiteral("SabitBilgiler"),
                         QStringLiteral("EskiKonulariCagar")));
    }

    void readOnlyExamFolderOpens_data()
    {
        QTest::addColumn<bool>("dizinsiz");
        QTest::newRow("as the template") << false;
        QTest::newRow("without the index of who sat") << true;
    }
    // An exam whose folder cannot be written (a read-only disk, a copy from a CD) opens and reads
    // when it lacks none of the columns of earlier versions: looking for them writes nothing. The
    // index of who sat, which only speeds readings up, is not asked for there.
    void readOnlyExamFolderOpens()
    {
        QFETCH(bool, dizinsiz);
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        const QString yol = konuluSinav(kok);
        VeriDosyalariniAc(TUM_DB);
        VeriDosyalariniKapat(TUM_DB);
        if (dizinsiz)
            CoreTestRoot::sql(yol, QStringLiteral("drop index OgrenciCevaplari__girenler"));
        SaltOkunurKlasor saltOkunur(QFileInfo(yol).path());
        if (!saltOkunur.hazir())
            QSKIP("no right to mount a small disk");
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QVERIFY(ctx().SinavDbAcik);
        auto rs = sinavDb().openRecordset(QStringLiteral("select KonuAd from Konular"), db::RsType::Snapshot);
        QCOMPARE(rs->eof() ? QVariant() : rs->value(0), QVariant(QStringLiteral("ilk")));
        rs->close();
        // A store there fails for that cause, which the common report tells in words: a disk
        // that takes no writes, which no right on the file would mend.
        try {
            sinavDb().execute(QStringLiteral("delete from Konular"));
            QFAIL("a store on a read-only disk went through");
        } catch (const PlatformError& e) {
            QCOMPARE(storageCondition(e.number()), std::optional(StorageCondition::WriteProtected));
            const QString metin = KayitHatasiMesaji(e.number(), SinavVeritabaniAdi(), QStringLiteral("Hiçbir değişiklik"));
            QVERIFY2(metin.contains(QStringLiteral("yazmaya karşı korumalı")) && !metin.contains(QStringLiteral("izni")),
                     qPrintable(metin));
        }
        VeriDosyalariniKapat(SINAV_DB);
        QCOMPARE(db::Workspace::openCount(), 0);
    }

    // An exam of an earlier version gets the template's index of who sat as it is opened, and
    // who sat is read from that index.
    void whoSatIndexAdded()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = 2;
        const QString sinav = eskiSinav(kok, 2);
        const QString tanim = QStringLiteral("select sql from sqlite_master where name = 'OgrenciCevaplari__girenler'");
        const QString sablonda = CoreTestRoot::tekDeger(kok.yol(QStringLiteral("SINAV.mdx")), tanim).toString();
        QVERIFY(sablonda.contains(QStringLiteral("WHERE")));
        CoreTestRoot::sql(sinav, QStringLiteral("drop index OgrenciCevaplari__girenler"));
        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(SINAV_DB);
        QCOMPARE(CoreTestRoot::tekDeger(sinav, tanim).toString(), sablonda);
        auto vt = db::Database::open(sinav);
        QStringList plan;
        for (auto rs = vt->openRecordset(QStringLiteral("explain query plan select count(*) from %1").arg(SinavaGirenler()),
                                         db::RsType::Snapshot);
             !rs->eof(); rs->moveNext())
            plan << rs->value(3).toString();
        QVERIFY2(plan.join(QLatin1Char(' ')).contains(QStringLiteral("OgrenciCevaplari__girenler")), qPrintable(plan.join(QLatin1Char('\n'))));
        vt->close();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void schemaUpgradeSkippedForNoExam()
    {
        CoreTestRoot kok;
        eskiStartup(kok);
        YeniAlanEkle();
        QVERIFY(!alanVar(kok.startup(), QStringLiteral("SabitBilgiler"), QStringLiteral("EskiKonulariCagar")));
        ctx().AktifSinavNo = -1;  // start-up step runs, the exam step finds no file
        YeniAlanEkle();
        QVERIFY(alanVar(kok.startup(), QStringLiteral("SabitBilgiler"), QStringLiteral("EskiKonulariCagar")));
    }

    void smsTables()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        QFile::copy(kok.yol(QStringLiteral("Startup.mdx")), kok.startup());
        if (TabloVarMi(kok.startup(), QStringLiteral("SMSLog")))
            QSKIP("the template already carries the SMS tables");
        QVERIFY(!TabloVarMi(kok.startup(), QStringLiteral("SMSLog")));
        SmsTablolariniOlustur(kok.startup());
        QVERIFY(TabloVarMi(kok.startup(), QStringLiteral("SMSLog")));
        QVERIFY(!TabloVarMi(kok.startup(), QStringLiteral("smslog")));  // exact letter case

        auto vt = db::Database::open(kok.startup());
        vt->execute(QStringLiteral("insert into SMSLog (KayitID, SessionID, Sonuc) values ('K1', 'S1', '0')"));
        vt->execute(QStringLiteral("insert into SMSDetay (SessionID, OgrNo, Mesaj) values ('S1', 5, 'x')"));
        QCOMPARE(vt->tableDefs().field(QStringLiteral("SMSDetay"), QStringLiteral("KayitID")).autoIncrement, true);
        QVERIFY_THROWS_EXCEPTION(PlatformError,  // duplicate session
                                 vt->execute(QStringLiteral("insert into SMSLog (KayitID, SessionID) values ('K1', 'S1')")));
        QVERIFY_THROWS_EXCEPTION(PlatformError,  // no parent batch
                                 vt->execute(QStringLiteral("insert into SMSDetay (SessionID) values ('S9')")));
        QVERIFY_THROWS_EXCEPTION(PlatformError,  // longer than its field
                                 vt->execute(QStringLiteral("insert into SMSLog (KayitID, SessionID) values (?, 'S2')"),
                                             {QString(41, QLatin1Char('k'))}));
        vt->execute(QStringLiteral("update SMSLog set SessionID = 'S7' where SessionID = 'S1'"));
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select SessionID from SMSDetay")).toString(),
                 QStringLiteral("S7"));
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void tableTestOnMissingFileReports()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        kutular.expect({.textContains = QStringLiteral("\"yok.mdb\" veritabanı bulunamadı ya da açılamadı. "
                                                       "Hiçbir değişiklik kaydedilmedi."),
                        .title = QStringLiteral("Dikkat"),
                        .icon = Icon::Exclamation});
        QVERIFY(!TabloVarMi(kok.yol(QStringLiteral("yok.mdb")), QStringLiteral("SMSLog")));
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void standardOpticalForms()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        SetOptikFormAlanlarForStartupDb();  // no start-up file: nothing, no box
        QFile::copy(kok.yol(QStringLiteral("Startup.mdx")), kok.startup());
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormAlanlar"));
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormlar"));

        SetOptikFormAlanlarForStartupDb();
        QCOMPARE(satirSayisi(kok.startup(), QStringLiteral("OptikFormlar")), 3);
        QCOMPARE(satirSayisi(kok.startup(), QStringLiteral("OptikFormAlanlar")), 57);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select FormAd from OptikFormlar where Varsayilan = 1"))
                     .toString(),
                 QStringLiteral("QFR 121 2 Oturum Optik Formu"));
        // Layout 3 reads Fen, Sosyal, Yabancı Dil; layout 2 the other three courses.
        const QString aktifler = QStringLiteral(
            "select count(*) from OptikFormAlanlar a join OptikFormlar f on a.FormID = f.FormID "
            "where f.FormAd = ? and a.AlanAktif = 1 and a.AlanSira >= 10");
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), aktifler, {QStringLiteral("QFR 121 2 Oturum Optik Formu")}).toInt(), 6);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), aktifler, {QStringLiteral("QFR 121 Oturum 2 Optik Formu")}).toInt(), 3);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(),
                                        QStringLiteral("select AlanBaslama || '-' || AlanBitis from OptikFormAlanlar "
                                                       "where AlanAd = 'DİN KÜLTÜRÜ ve AHLAK BİLGİSİ' limit 1"))
                     .toString(),
                 QStringLiteral("213-232"));

        // Layout 2 deleted, layout 3 renamed in other letter case: only layout 2 comes back.
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormlar where FormAd = 'QFR 121 Oturum 1 Optik Formu'"));
        CoreTestRoot::sql(kok.startup(), QStringLiteral("update OptikFormlar set FormAd = 'qfr 121 oturum 2 optik formu' "
                                                        "where FormAd = 'QFR 121 Oturum 2 Optik Formu'"));
        SetOptikFormAlanlarForStartupDb();
        QCOMPARE(satirSayisi(kok.startup(), QStringLiteral("OptikFormlar")), 3);
        QCOMPARE(satirSayisi(kok.startup(), QStringLiteral("OptikFormAlanlar")), 76);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // The standard forms not added: a failure of the file itself (a table the program made lost)
    // is told once in its own words, with no second box naming the routine; any other failure
    // gets the routine's box and the common report. Nothing is added either way.
    void standardOpticalFormsReportFailure_data()
    {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<QStringList>("kutular");
        QTest::newRow("a table lost") << QStringLiteral("drop table OptikFormAlanlar")
                                      << QStringList{ProgramVeritabaniAdi() + QStringLiteral(" bir veritabanı değil ya da bozuk.")};
        QTest::newRow("a row refused")
            << QStringLiteral("create trigger ret before insert on OptikFormAlanlar begin select raise(abort, 'ret'); end")
            << QStringList{QStringLiteral("SetOptikFormAlanlarForStartupDb işlemi sırasında bir hata oluştu."),
                           QStringLiteral(" Rutin Adi      : SetOptikFormAlanlarForStartupDb\r\n")};
    }
    void standardOpticalFormsReportFailure()
    {
        QFETCH(QString, bozma);
        QFETCH(QStringList, kutular);
        CoreTestRoot kok;
        ScriptedMessageBoxService kutuHizmeti;
        QFile::copy(kok.yol(QStringLiteral("Startup.mdx")), kok.startup());
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormlar"));
        CoreTestRoot::sql(kok.startup(), bozma);
        for (const QString& k : kutular)
            kutuHizmeti.expect({.textContains = k, .title = k.startsWith(QLatin1Char(' ')) ? QStringLiteral("Genel HATA")
                                                                                              : QStringLiteral("Dikkat")});
        const QByteArray once = dosyaBaytlari(kok.startup());
        SetOptikFormAlanlarForStartupDb();
        // Nothing, as the box says: a damaged file keeps every byte.
        if (kutular.size() == 1)
            QCOMPARE(dosyaBaytlari(kok.startup()), once);
        else
            QCOMPARE(satirSayisi(kok.startup(), QStringLiteral("OptikFormlar")), 0);
        QCOMPARE(db::Workspace::openCount(), 0);
        QVERIFY2(kutuHizmeti.verifyDone(), qPrintable(kutuHizmeti.report()));
    }
};

QTEST_GUILESS_MAIN(TestDatabases)
#include "tst_databases.moc"
