#include "core/IkiVeritabaniIslemi.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "TabloSatirlari.h"
#include "support/DoluDisk.h"
#include "support/SicakGunluk.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString kBirinciOnce = QStringLiteral("1:1 3:3");
const QString kBirinciSonra = QStringLiteral("1:4 2:20000");
const QString kIkinciOnce = QStringLiteral("1:1 3:3");
const QString kIkinciSonra = QStringLiteral("1:1 3:3 4:100000");

void kur(const QString& dosya)
{
    auto vt = db::Database::create(dosya);
    vt->execute(QStringLiteral("create table t (x)"));
    vt->execute(QStringLiteral("insert into t values ('a'), ('bb'), ('ccc')"));
    vt->execute(QStringLiteral("delete from t where rowid = 2"));
}

// The change: a row edited, one deleted and one added on the first database, a large row added
// on the second.
void degistir(db::Database& birinci, db::Database& ikinci)
{
    IkiVeritabaniIslemi islem(birinci, {QStringLiteral("t")}, ikinci);
    birinci.execute(QStringLiteral("update t set x = 'dddd' where rowid = 1"));
    birinci.execute(QStringLiteral("delete from t where rowid = 3"));
    birinci.execute(QStringLiteral("insert into t values (randomblob(20000))"));
    ikinci.execute(QStringLiteral("insert into t values (randomblob(100000))"));
    islem.onayla();
}

// What the next start finds: both databases opened afresh (the first first, as the program does),
// as "first rows | second rows", and no journal left beside the first.
QString sonrakiAcilis(const QString& birinciDosya, const QString& ikinciDosya)
{
    auto birinci = db::Database::open(birinciDosya);
    auto ikinci = db::Database::open(ikinciDosya);
    if (db::PairJournal::pending(birinci->path()))
        return QStringLiteral("journal left");
    return satirlar(*birinci) + QStringLiteral(" | ") + satirlar(*ikinci);
}

const int kOlduruldu = 9;

// The child run by killedAtEveryStep: the change on the two databases of IKI_VT_KLASOR, with the
// program ended at once (no clean-up, as a kill) at the step IKI_VT_DUR names.
int cocuk()
{
    const int dur = qEnvironmentVariableIntValue("IKI_VT_DUR");
    IkiVeritabaniIslemi::adimIzleyicisiKur([dur](IkiVeritabaniIslemi::Adim a) {
        if (int(a) == dur)
            ::_exit(kOlduruldu);
    });
    const QDir klasor(qEnvironmentVariable("IKI_VT_KLASOR"));
    auto birinci = db::Database::open(klasor.filePath(QStringLiteral("Startup.mdb")));
    auto ikinci = db::Database::open(klasor.filePath(QStringLiteral("SINAV.MDB")));
    degistir(*birinci, *ikinci);
    return 0;
}

} // namespace

class TestIkiVeritabaniIslemi : public QObject {
    Q_OBJECT

private slots:
    // The program ended at any step of the change leaves it on both databases or on neither, as
    // the next start finds them.
    void killedAtEveryStep_data()
    {
        QTest::addColumn<int>("adim");
        QTest::addColumn<QString>("beklenen");
        const QString hicbiri = kBirinciOnce + QStringLiteral(" | ") + kIkinciOnce;
        const QString ikisi = kBirinciSonra + QStringLiteral(" | ") + kIkinciSonra;
        using A = IkiVeritabaniIslemi::Adim;
        QTest::newRow("both held, nothing written") << int(A::Tutuldu) << hicbiri;
        QTest::newRow("journal on the disk") << int(A::GunlukYazildi) << hicbiri;
        QTest::newRow("first committed") << int(A::BirinciOnaylandi) << hicbiri;
        QTest::newRow("second committed") << int(A::IkinciOnaylandi) << ikisi;
        QTest::newRow("journal removed") << int(A::GunlukSilindi) << ikisi;
        QTest::newRow("not killed") << -1 << ikisi;
    }
    void killedAtEveryStep()
    {
        QFETCH(int, adim);
        QFETCH(QString, beklenen);
        QTemporaryDir klasor;
        const QString birinciDosya = klasor.filePath(QStringLiteral("Startup.mdb"));
        const QString ikinciDosya = klasor.filePath(QStringLiteral("SINAV.MDB"));
        kur(birinciDosya);
        kur(ikinciDosya);
        QProcess cocukSureci;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("IKI_VT_DUR"), QString::number(adim));
        ortam.insert(QStringLiteral("IKI_VT_KLASOR"), klasor.path());
        cocukSureci.setProcessEnvironment(ortam);
        cocukSureci.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(cocukSureci.waitForFinished(60000));
        QCOMPARE(cocukSureci.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cocukSureci.exitCode(), adim < 0 ? 0 : kOlduruldu);
        QCOMPARE(sonrakiAcilis(birinciDosya, ikinciDosya), beklenen);
    }

    // The journal cannot be removed once both databases hold the change (another program holds
    // it, or its folder is read-only): the change is told as saved with its journal left, and the
    // journal never takes the first back alone, also after a later change of the second made by
    // another pair.
    // A journal of a write cut short that is not the first's own, lying beside it too, is never
    // played by the connection that settles the change: it is set aside first.
    void journalThatCannotBeRemoved_data()
    {
        QTest::addColumn<bool>("sonraDegisti");
        QTest::addColumn<bool>("yabanciGunluk");
        QTest::newRow("next opening at once") << false << false;
        QTest::newRow("the second changed by another pair first") << true << false;
        QTest::newRow("another database's journal beside the first") << false << true;
    }
    void journalThatCannotBeRemoved()
    {
        QFETCH(bool, sonraDegisti);
        QFETCH(bool, yabanciGunluk);
        QTemporaryDir klasor;
        const QString birinciDosya = klasor.filePath(QStringLiteral("Startup.mdb"));
        const QString ikinciDosya = klasor.filePath(QStringLiteral("SINAV.MDB"));
        const QString ucuncuDosya = klasor.filePath(QStringLiteral("sablon.mdb"));
        kur(birinciDosya);
        kur(ikinciDosya);
        kur(ucuncuDosya);
        QString ikinciSonra = kIkinciSonra;
        {
            auto birinci = db::Database::open(birinciDosya);
            auto ikinci = db::Database::open(ikinciDosya);
            DiskSteps::setFailure([](const QString& islem, const QString& yol) {
                return islem == QLatin1String("remove") && yol.endsWith(QLatin1String("Startup.mdb-pair"));
            });
            bool gunlukKaldi = false;
            try {
                degistir(*birinci, *ikinci);
            } catch (const IkiVeritabaniHatasi& e) {
                gunlukKaldi = e.gunlukKaldi();
                QVERIFY2(e.description().endsWith(QLatin1String("Startup.mdb-pair")), qPrintable(e.description()));
            }
            DiskSteps::setFailure({});
            QVERIFY(gunlukKaldi);
            QCOMPARE(satirlar(*birinci) + QStringLiteral(" | ") + satirlar(*ikinci),
                     kBirinciSonra + QStringLiteral(" | ") + kIkinciSonra);
            if (sonraDegisti) {
                auto ucuncu = db::Database::open(ucuncuDosya);
                IkiVeritabaniIslemi islem(*ucuncu, {QStringLiteral("t")}, *ikinci);
                ikinci->execute(QStringLiteral("delete from t where rowid = 3"));
                islem.onayla();
                ikinciSonra = QStringLiteral("1:1 4:100000");
            }
        }
        if (yabanciGunluk) {
            // The journal of a compaction of another database, cut short: its account of the file
            // (the change counter of its first page) is far from the first's.
            QFile f(ucuncuDosya);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray baska = f.readAll();
            for (const int yer : {24, 92})
                baska.replace(yer, 4, QByteArray("\x00\x00\x70\x00", 4));
            const QString baskaDosya = klasor.filePath(QStringLiteral("baska.mdb"));
            QFile b(baskaDosya);
            QVERIFY(b.open(QIODevice::WriteOnly) && b.write(baska) == baska.size());
            b.close();
            QFile g(birinciDosya + QStringLiteral("-journal"));
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(sicakGunluk(baskaDosya));
        }
        ScriptedMessageBoxService kutular;
        if (yabanciGunluk)
            kutular.expect({.textContains = QStringLiteral("Startup.mdb-journal\") uygulanmadı: günlük bu dosyaya ait değil")});
        QCOMPARE(sonrakiAcilis(birinciDosya, ikinciDosya), kBirinciSonra + QStringLiteral(" | ") + ikinciSonra);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QCOMPARE(QDir(klasor.path()).entryList({QStringLiteral("Startup.mdb-journal-ayrilan-*")}).size(), yabanciGunluk ? 1 : 0);
    }

    // Both databases on one disk with little room left, at every free size in steps until the
    // change fits: it fails or lands whole. Where the second's commit fails and the first cannot
    // be put back on the same full disk, the failure says so, and once room is made the first's
    // next opening puts it back.
    void everyFreeSizeOfASharedDisk_data()
    {
        bosBoyutSatirlari(0, 200 * 1024);
    }
    void everyFreeSizeOfASharedDisk()
    {
        QFETCH(qint64, bos);
        DoluDisk disk(2 * 1024 * 1024);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk");
        const QString birinciDosya = disk.yol(QStringLiteral("Startup.mdb"));
        const QString ikinciDosya = disk.yol(QStringLiteral("SINAV.MDB"));
        kur(birinciDosya);
        kur(ikinciDosya);
        int hataNo = 0;
        bool yarim = false;
        {
            auto birinci = db::Database::open(birinciDosya);
            auto ikinci = db::Database::open(ikinciDosya);
            QVERIFY(disk.doldur(bos));
            try {
                degistir(*birinci, *ikinci);
            } catch (const IkiVeritabaniHatasi& e) {
                hataNo = e.number();
                yarim = e.yarimKaldi();
            }
            const QString simdi = satirlar(*birinci) + QStringLiteral(" | ") + satirlar(*ikinci);
            if (!hataNo)
                QCOMPARE(simdi, kBirinciSonra + QStringLiteral(" | ") + kIkinciSonra);
            else if (yarim)
                QCOMPARE(simdi, kBirinciSonra + QStringLiteral(" | ") + kIkinciOnce);
            else
                QCOMPARE(simdi, kBirinciOnce + QStringLiteral(" | ") + kIkinciOnce);
        }
        QVERIFY(hataNo == 0 || hataNo == 3026 || hataNo == 3043);
        QVERIFY(QFile::remove(disk.yol(QStringLiteral(".dolgu"))));
        QCOMPARE(sonrakiAcilis(birinciDosya, ikinciDosya),
                 hataNo ? kBirinciOnce + QStringLiteral(" | ") + kIkinciOnce
                        : kBirinciSonra + QStringLiteral(" | ") + kIkinciSonra);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("IKI_VT_DUR"))
        return cocuk();
    QCoreApplication app(argc, argv);
    TestIkiVeritabaniIslemi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_IkiVeritabaniIslemi.moc"
