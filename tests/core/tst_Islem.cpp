#include "core/ErrorReport.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/Islem.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "TabloSatirlari.h"
#include "support/DoluDisk.h"
#include "support/TutulanVeritabani.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

qint64 satirSayisi(db::Database& vt)
{
    return vt.openRecordset(QStringLiteral("select count(*) as n from t"), db::RsType::Snapshot)
        ->value(QStringLiteral("n"))
        .toLongLong();
}

} // namespace

class TestIslem : public QObject {
    Q_OBJECT

private slots:
    // A change that cannot land is thrown with the number of its cause, which the write report
    // tells as such, and the database keeps its rows: another program writing, another program
    // reading a rollback-journal file (the commit cannot take the file), a disk with no room left.
    void failureNamesItsCause_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("hataNo");
        QTest::addColumn<QString>("mesaj");
        const QString tutulan = KullanimdaMesaji(QStringLiteral("Sınavın veritabanı"), QStringLiteral("X"));
        QTest::newRow("held for writing") << "yazan" << 3008 << tutulan;
        QTest::newRow("held for reading, rollback journal") << "okuyan" << 3008 << tutulan;
        QTest::newRow("disk full") << "dolu" << 3026
                                   << "Sınavın veritabanı yazılamadı: bulunduğu diskte yer kalmadı ya da disk yazılamıyor. X "
                                      "kaydedilmedi.";
    }
    void failureNamesItsCause()
    {
        QFETCH(QString, durum);
        QFETCH(int, hataNo);
        QFETCH(QString, mesaj);
        QTemporaryDir klasor;
        std::optional<DoluDisk> disk;
        if (durum == QLatin1String("dolu")) {
            disk.emplace(1024 * 1024);
            if (!disk->bagli())
                QSKIP("no right to mount a small disk");
        }
        const QString dosya = disk ? disk->yol(QStringLiteral("SINAV.MDB")) : klasor.filePath(QStringLiteral("SINAV.MDB"));
        {
            auto vt = db::Database::create(dosya);
            vt->execute(QStringLiteral("create table t (x)"));
            vt->execute(QStringLiteral("insert into t values (1)"));
        }
        std::optional<TutulanVeritabani> yazan;
        std::optional<OkuyanProgram> okuyan;
        if (durum == QLatin1String("yazan"))
            yazan.emplace(dosya);
        if (durum == QLatin1String("okuyan")) {
            okuyan.emplace(dosya);
            QVERIFY(okuyan->geriAlmaGunlugunde());
        }
        db::OpenOptions secenek;
        secenek.busyTimeoutMs = 50;
        auto vt = db::Database::open(dosya, secenek);
        if (disk)
            QVERIFY(disk->doldur(0));
        int bulunan = 0;
        try {
            Islem islem(*vt);
            vt->execute(QStringLiteral("insert into t select randomblob(300000)"));
            islem.onayla();
        } catch (const PlatformError& e) {
            bulunan = e.number();
        }
        QCOMPARE(bulunan, hataNo);
        QVERIFY(KayitHatasiMesaji(bulunan, QStringLiteral("Sınavın veritabanı"), QStringLiteral("X")).startsWith(mesaj));
        yazan.reset();
        okuyan.reset();
        QCOMPARE(satirSayisi(*vt), 1);
    }

    // A change on two databases lands on both or on neither: a hold on either stops it before
    // anything is written, and a second commit that a full disk stops after the first went through
    // gives the first its rows back, rowids included. The failure names its database.
    void twoDatabasesBothOrNeither_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("hataNo");
        QTest::addColumn<bool>("birincide");
        QTest::newRow("both written") << "" << 0 << false;
        QTest::newRow("first held for writing") << "birinci yazan" << 3008 << true;
        QTest::newRow("second held for reading, rollback journal") << "ikinci okuyan" << 3008 << false;
        QTest::newRow("second's disk full at its commit") << "ikinci dolu" << 3026 << false;
    }
    void twoDatabasesBothOrNeither()
    {
        QFETCH(QString, durum);
        QFETCH(int, hataNo);
        QFETCH(bool, birincide);
        QTemporaryDir klasor;
        DoluDisk disk(1024 * 1024);
        if (durum == QLatin1String("ikinci dolu") && !disk.bagli())
            QSKIP("no right to mount a small disk");
        const QString birinciDosya = klasor.filePath(QStringLiteral("SINAV.MDB"));
        const QString ikinciDosya =
            durum == QLatin1String("ikinci dolu") ? disk.yol(QStringLiteral("Startup.mdb")) : klasor.filePath(QStringLiteral("Startup.mdb"));
        for (const QString& dosya : {birinciDosya, ikinciDosya}) {
            auto vt = db::Database::create(dosya);
            vt->execute(QStringLiteral("create table t (x)"));
            vt->execute(QStringLiteral("insert into t values ('a'), ('bb'), ('ccc')"));
            vt->execute(QStringLiteral("delete from t where rowid = 2"));
        }
        std::optional<TutulanVeritabani> yazan;
        std::optional<OkuyanProgram> okuyan;
        if (durum == QLatin1String("birinci yazan"))
            yazan.emplace(birinciDosya);
        if (durum == QLatin1String("ikinci okuyan")) {
            okuyan.emplace(ikinciDosya);
            QVERIFY(okuyan->geriAlmaGunlugunde());
        }
        db::OpenOptions secenek;
        secenek.busyTimeoutMs = 50;
        auto birinci = db::Database::open(birinciDosya, secenek);
        auto ikinci = db::Database::open(ikinciDosya, secenek);
        const QString birinciOnce = satirlar(*birinci);
        const QString ikinciOnce = satirlar(*ikinci);
        if (durum == QLatin1String("ikinci dolu"))
            QVERIFY(disk.doldur(0));
        int bulunan = 0;
        bool bulunanBirincide = false;
        try {
            IkiVeritabaniIslemi islem(*birinci, {QStringLiteral("t")}, *ikinci);
            birinci->execute(QStringLiteral("update t set x = 'dddd' where rowid = 1"));
            birinci->execute(QStringLiteral("delete from t where rowid = 3"));
            birinci->execute(QStringLiteral("insert into t values ('eeeee')"));
            ikinci->execute(QStringLiteral("insert into t select randomblob(300000)"));
            islem.onayla();
        } catch (const IkiVeritabaniHatasi& e) {
            bulunan = e.number();
            bulunanBirincide = e.birincide();
        }
        QCOMPARE(bulunan, hataNo);
        QCOMPARE(bulunanBirincide, birincide);
        yazan.reset();
        okuyan.reset();
        if (hataNo) {
            QCOMPARE(satirlar(*birinci), birinciOnce);
            QCOMPARE(satirlar(*ikinci), ikinciOnce);
        } else {
            QCOMPARE(satirlar(*birinci), QStringLiteral("1:4 2:5"));
            QCOMPARE(satirlar(*ikinci), QStringLiteral("1:1 3:3 4:300000"));
        }
    }
};

QTEST_GUILESS_MAIN(TestIslem)
#include "tst_Islem.moc"
