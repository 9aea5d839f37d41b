#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "maintenance/YedekArsivi.h"
#include "maintenance/frmYedekAl.h"
#include "platform/codepage/CodePage.h"
#include "platform/db/Compact.h"
#include "platform/db/Errors.h"
#include "platform/db/Snapshot.h"
#include "platform/error/StorageFailures.h"
#include "platform/db/Database.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"
#include "platform/report/Export.h"
#include "platform/sheet/XlsxOutput.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"
#include "support/DoluDisk.h"
#include "support/HataliDisk.h"
#include "support/OkunamazDosya.h"
#include "support/SaltOkunurKlasor.h"
#include "support/BozukVeritabani.h"
#include "support/IzgaraFaresi.h"
#include "support/SicakGunluk.h"
#include "support/SinavKurucu.h"
#include "support/TutulanVeritabani.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QProcess>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <optional>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

GridTable& liste(QWidget* w)
{
    return *kontrol<GridView>(w, QStringLiteral("vaSpread1"))->table();
}

void dosyaYaz(const QString& yol, const QByteArray& icerik = "x")
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A file whose path is given as bytes, which need not be valid in the file-name encoding.
void hamDosyaYaz(const QByteArray& yol, const QByteArray& icerik)
{
    for (qsizetype i = yol.indexOf('/', 1); i > 0; i = yol.indexOf('/', i + 1))
        ::mkdir(yol.left(i).constData(), 0755);
    const int fd = ::open(yol.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, icerik.constData(), size_t(icerik.size())), ssize_t(icerik.size()));
    ::close(fd);
}

// The password typed into the locked window and Enter pressed.
void sifreyleAc(QWidget* w, const QString& sifre)
{
    odakla(w, kontrol<QLineEdit>(w, "txtSifre"));
    klavyeyleYaz(w, sifre);
    tusaBas(w, Qt::Key_Return);
}

QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString kapanisMesaji()
{
    return QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR.");
}

// A backup taken in a new window with the password "p", on the first day's button; the text of the
// box it ends with.
QString yedekAlKutusu(TestSinavi& s)
{
    QString kutu;
    frmYedekAl w;
    sifreyleAc(&w, QStringLiteral("p"));
    s.kutular.expect({.whileShown = [&](const BoxRequest& b) { kutu = b.text; }});
    tikla(&w, QStringLiteral("cmdYedekAl(0)"));
    s.dogrula();
    return kutu;
}

// Everything on the short disk but its filler.
QStringList diskteKalanlar(const DoluDisk& disk)
{
    QStringList kalanlar = QDir(disk.klasor()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    kalanlar.removeAll(QStringLiteral(".dolgu"));
    return kalanlar;
}

} // namespace

class TstFrmYedekAl : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void archiveNames_data()
    {
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<QStringList>("mevcut");
        QTest::addColumn<QString>("ad");
        QTest::newRow("first") << 3 << QStringList{} << "F1200803.ZIP";
        QTest::newRow("second") << 3 << QStringList{"f1200803.zip"} << "F1200803-001.ZIP";
        QTest::newRow("third") << 3 << QStringList{"F1200803.ZIP", "F1200803-001.ZIP"} << "F1200803-002.ZIP";
        QTest::newRow("gap") << 3 << QStringList{"F1200803.ZIP", "F1200803-002.ZIP"} << "F1200803-001.ZIP";
        QTest::newRow("three digits") << 120 << QStringList{} << "F12008120.ZIP";
    }
    void archiveNames()
    {
        QFETCH(int, sinavNo);
        QFETCH(QStringList, mevcut);
        QFETCH(QString, ad);
        QTemporaryDir d;
        for (const QString& m : mevcut)
            dosyaYaz(d.filePath(m));
        QCOMPARE(YedekDosyaAdi(d.path(), 1, QStringLiteral("2008"), sinavNo), ad);
    }

    // Every serial taken: no name, so no earlier backup is written over.
    void allSerialsTakenGivesNoName()
    {
        QTemporaryDir d;
        dosyaYaz(d.filePath("F9200803.ZIP"));
        for (int s = 1; s <= 999; ++s)
            dosyaYaz(d.filePath(QStringLiteral("F9200803-%1.ZIP").arg(s, 3, 10, QLatin1Char('0'))));
        QCOMPARE(YedekDosyaAdi(d.path(), 9, QStringLiteral("2008"), 3), QString());
    }

    void backupWritesArchiveLogAndFolder()
    {
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("gizli");
        s.ogrenciEkle(3, 17, QStringLiteral("ADA"), QStringLiteral("8A"));
        // Another connection writes a row and keeps it in its write-ahead log.
        auto baska = db::Database::open(s.sinav);
        baska->execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (3, 99)"));
        QVERIFY(QFileInfo(s.sinav + "-wal").size() > 0);
        dosyaYaz(s.kok.yol("Data/YEDEK/TEMP/eski/kalinti.txt"));
        VeriDosyalariniAc(TUM_DB);

        frmYedekAl w;
        const QString klasor = ctx().VeriYolu + QStringLiteral("\\DATA\\YEDEK");
        QCOMPARE(kontrol<QLineEdit>(&w, "Txt_Path")->text(), klasor);
        QVERIFY(!kontrol<QPushButton>(&w, "cmdYedekAl(0)")->isEnabled());
        odakla(&w, kontrol<QLineEdit>(&w, "txtSifre"));
        klavyeyleYaz(&w, QStringLiteral("gizli"));
        tusaBas(&w, Qt::Key_Return);
        QVERIFY(kontrol<QPushButton>(&w, "cmdYedekAl(0)")->isEnabled());

        s.kutular.expect({.textContains = kapanisMesaji()});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.kutular.expect({.textContains = kapanisMesaji()});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.dogrula();
        QVERIFY(QFileInfo::exists(s.kok.yol("Data/YEDEK/TEMP/eski/kalinti.txt")));

        const QString arsiv = s.kok.yol("Data/YEDEK/F1202603.ZIP");
        QCOMPARE(ZipReader::entries(arsiv), (QStringList{"3/SINAV.MDB", "STARTUP.MDB"}));
        QVERIFY(QFileInfo::exists(s.kok.yol("Data/YEDEK/F1202603-001.ZIP")));
        QCOMPARE(liste(&w).maxRows(), 2);
        QTemporaryDir geri;
        ZipReader::extractAll(arsiv, geri.path());
        QCOMPARE(CoreTestRoot::tekDeger(geri.filePath("3/SINAV.MDB"),
                                        QStringLiteral("select count(*) from cevrim where cev_ogrno in (17, 99)")).toInt(), 2);

        QFile gunluk(s.kok.yol("YEDEK_AL.LOG"));
        QVERIFY(gunluk.open(QIODevice::ReadOnly));
        const QString tarih = Regional::dateStr(QDate::currentDate());
        QCOMPARE(codepage::decode1254(gunluk.readAll()),
                 QStringLiteral("\"(%1) F1202603.ZIP\"\r\n\"(%1) F1202603-001.ZIP\"\r\n").arg(tarih));
        QCOMPARE(IniOkuYaz("GET", ctx().VeriYolu + "\\YedekKonum.ini", "YedekKonumu", "BKUPPATH"), "Data\\YEDEK\\");
        QVERIFY(!ctx().SinavDbAcik && !ctx().StartupDbAcik);
    }

    // The backup folder of the last backup, taken again after the data root has been moved: one
    // inside the root moves with it, one elsewhere stays where it is, and one elsewhere that is
    // gone is told before the backup goes to the default folder (or, on Cancel, nowhere).
    void backupFolderAfterTheRootMoved_data()
    {
        QTest::addColumn<int>("yer");        // 0 the default folder, 1 a folder of the root's, 2 a folder elsewhere
        QTest::addColumn<bool>("kayboldu");  // the folder elsewhere removed before the second backup
        QTest::addColumn<bool>("iptal");     // the box about it answered with Cancel
        QTest::addColumn<QString>("kayitli");  // what the setting holds after the first backup
        QTest::newRow("default folder") << 0 << false << false << "Data\\YEDEK\\";
        QTest::newRow("folder inside the root") << 1 << false << false << "Data\\OKUL\\";
        QTest::newRow("folder elsewhere") << 2 << false << false << "%d\\";
        QTest::newRow("folder elsewhere, gone") << 2 << true << false << "%d\\";
        QTest::newRow("folder elsewhere, gone, cancelled") << 2 << true << true << "%d\\";
    }
    void backupFolderAfterTheRootMoved()
    {
        QFETCH(int, yer);
        QFETCH(bool, kayboldu);
        QFETCH(bool, iptal);
        QFETCH(QString, kayitli);
        QTemporaryDir disari;
        const QString disaridaki = disari.filePath("YEDEKLER");
        QDir().mkpath(disaridaki);
        QTemporaryDir yeniKok;
        {
            TestSinavi s(3);
            ctx().KullaniciSifresi = QStringLiteral("p");
            QDir().mkpath(s.kok.yol("Data/OKUL"));
            const QString secilen = yer == 1 ? ctx().VeriYolu + "\\Data\\OKUL" : disaridaki;
            VeriDosyalariniAc(STARTUP_DB);
            frmYedekAl w;
            sifreyleAc(&w, QStringLiteral("p"));
            if (yer != 0) {
                s.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = secilen});
                tikla(&w, QStringLiteral("Command1"));
            }
            s.kutular.expect({.textContains = kapanisMesaji()});
            tikla(&w, QStringLiteral("cmdYedekAl(0)"));
            s.dogrula();
            QCOMPARE(IniOkuYaz("GET", ctx().VeriYolu + "\\YedekKonum.ini", "YedekKonumu", "BKUPPATH"),
                     kayitli.replace("%d", disaridaki));
            // The data root moved: copied whole to its new place, the old one left as it was.
            QCOMPARE(QProcess::execute("cp", {"-a", s.kok.dir.path() + "/.", yeniKok.path()}), 0);
        }
        if (kayboldu)
            QVERIFY(QDir(disaridaki).removeRecursively());
        TestSinavi s(3);
        ctx().VeriYolu = yeniKok.path();
        ctx().KullaniciSifresi = QStringLiteral("p");
        const QString varsayilan = yeniKok.path() + "\\DATA\\YEDEK";
        const QString beklenen = yer == 0 ? yeniKok.filePath("Data/YEDEK")
                                 : yer == 1 ? yeniKok.filePath("Data/OKUL")
                                 : kayboldu ? yeniKok.filePath("Data/YEDEK")
                                            : disaridaki;
        const auto arsivler = [&beklenen] { return QDir(beklenen).entryList({"F1202603*.ZIP"}, QDir::Files).size(); };
        const qsizetype onceki = arsivler();
        VeriDosyalariniAc(STARTUP_DB);
        frmYedekAl w;
        sifreyleAc(&w, QStringLiteral("p"));
        if (kayboldu)
            s.kutular.expect({.textContains = QStringLiteral("Son yedeğin alındığı '%1' klasörü bulunamadı. Yedek '%2' "
                                                             "klasörüne alınacak.")
                                                  .arg(Fs::display(disaridaki + "\\"), Fs::display(varsayilan)),
                              .answer = iptal ? Answer::Cancel : Answer::Ok});
        if (!iptal)
            s.kutular.expect({.textContains = kapanisMesaji()});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.dogrula();
        QCOMPARE(arsivler(), onceki + (iptal ? 0 : 1));
    }

    // The user's own folder named like the old temporary folder is never emptied, and the
    // closing box has an empty title.
    void usersTempFolderSurvivesBackup()
    {
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        dosyaYaz(s.kok.yol("Data/YEDEK/temp/notlar.txt"), "benim");
        VeriDosyalariniAc(STARTUP_DB);
        frmYedekAl w;
        sifreyleAc(&w, QStringLiteral("p"));
        s.kutular.expect({.textContains = kapanisMesaji(), .blankTitle = true});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.dogrula();
        QFile notlar(s.kok.yol("Data/YEDEK/temp/notlar.txt"));
        QVERIFY(notlar.open(QIODevice::ReadOnly));
        QCOMPARE(notlar.readAll(), QByteArray("benim"));
        QCOMPARE(ZipReader::entries(s.kok.yol("Data/YEDEK/F1202603.ZIP")), (QStringList{"3/SINAV.MDB", "STARTUP.MDB"}));
    }

    // A database that cannot be packed: the message names it, the backup ends with it (no closing
    // message), and neither the log nor the folder setting records a backup that was not taken.
    void failedArchiveIsNeitherLoggedNorToldDone()
    {
        TestSinavi s(3);
        dosyaYaz(s.kok.yol("Data/2026/3/BOZUK.MDB"), QByteArray("SQLite format 3\0", 16) + QByteArray(1000, 'x'));
        VeriDosyalariniAc(STARTUP_DB);
        frmYedekAl w;
        s.kutular.expect({.textContains = QStringLiteral("Yedek alınacak verilerin ön izlemesinde hata oluşmuştur.\r\n\r\n'") +
                                          s.kok.yol("Data/2026/3/BOZUK.MDB") + "' veri tabanı bozuk"});
        w.kaydet(8);
        s.dogrula();
        QVERIFY(!QFileInfo::exists(s.kok.yol("Data/YEDEK/F8202603.ZIP")));
        QVERIFY(!QFileInfo::exists(s.kok.yol("YEDEK_AL.LOG")));
        QCOMPARE(IniOkuYaz("GET", ctx().VeriYolu + "\\YedekKonum.ini", "YedekKonumu", "BKUPPATH"), QString());
    }

    // An archive that cannot be written (its disk full, or mounted read-only) is told once, in
    // words, naming the archive by its whole path and the cause; the preview's box does not
    // follow, nor does the folder setting change.
    void diskToldOnceByItsCause_data()
    {
        QTest::addColumn<bool>("saltOkunur");
        QTest::addColumn<QString>("neden");
        QTest::newRow("full disk") << false << "yazılamadı: bulunduğu diskte yer kalmadı";
        // No right on a file helps a disk that takes no writes: told as a write-protected disk.
        QTest::newRow("read-only disk") << true << "yazmaya karşı korumalı bir diskte: disk salt okunur bağlanmış";
    }
    void diskToldOnceByItsCause()
    {
        QFETCH(bool, saltOkunur);
        QFETCH(QString, neden);
        TestSinavi s(3);
        DoluDisk disk(1 << 20);
        if (!disk.bagli())
            QSKIP("no right to mount a disk here");
        QVERIFY(saltOkunur ? disk.saltOkunurYap() : disk.doldur(0));
        // The backup folder lies on that disk.
        QVERIFY(QFile::link(disk.klasor(), s.kok.yol("Data/YEDEK")));
        VeriDosyalariniAc(STARTUP_DB);
        frmYedekAl w;
        s.kutular.expect({.textContains = QStringLiteral("\"%1\" %2").arg(s.kok.yol("Data/YEDEK/F8202603.ZIP"), neden)});
        w.kaydet(8);
        s.dogrula();
        QVERIFY(!QFileInfo::exists(disk.yol("F8202603.ZIP")));
        QCOMPARE(IniOkuYaz("GET", ctx().VeriYolu + "\\YedekKonum.ini", "YedekKonumu", "BKUPPATH"), QString());
    }

    // A file that the archive cannot hold, or that the restore could not put back, by its name as it
    // stands or by what it holds, stops the backup before any archive is written, and the message
    // names the file as it stands in the year folder.
    void unplaceableFileStopsBackup_data()
    {
        QTest::addColumn<QByteArray>("ad");      // the bytes of its name
        QTest::addColumn<QString>("gorunen");    // as the message shows it
        QTest::addColumn<QString>("neden");
        const QString adi = QStringLiteral("' dosyasının adı, yedek geri yüklenirken olduğu gibi kullanılamaz.");
        QTest::newRow("drive at the top") << QByteArray("a:b.MDB") << "a:b.MDB" << adi;
        QTest::newRow("backslash") << QByteArray("3/a\\b.MDB") << "3/a\\b.MDB" << adi;
        QTest::newRow("second start-up database") << QByteArray("startup.mdb") << "startup.mdb" << adi;
        const QByteArray uzun = "3/" + QByteArray(247, 'A') + ".MDB";
        QTest::newRow("too long for the restore's staged copy") << uzun << QString::fromUtf8(uzun) << adi;
        QTest::newRow("name in an older code page") << QByteArray("3/\xD6\xD0RENC\xDD.MDB") << "3/ÖĞRENCİ.MDB" << adi;
        QTest::newRow("folder in an older code page") << QByteArray("\xD6ZEL/KOPYA.MDB") << "ÖZEL/KOPYA.MDB" << adi;
        QTest::newRow("exam database of another engine")
            << QByteArray("3/SINAV.MDB") << "3/SINAV.MDB"
            << QStringLiteral("' dosyası, bu adı taşıyan veri tabanının tablolarını içermediği için yedek geri "
                              "yüklenirken yerine konamaz.");
    }
    void unplaceableFileStopsBackup()
    {
        QFETCH(QByteArray, ad);
        QFETCH(QString, gorunen);
        QFETCH(QString, neden);
        TestSinavi s(3);
        // Qt cannot take away what it cannot name.
        const auto temizle = qScopeGuard([&s] { QProcess::execute("rm", {"-rf", "--", s.kok.yol("Data/2026")}); });
        ctx().KullaniciSifresi = QStringLiteral("p");
        dosyaYaz(s.kok.yol("Data/2026/STARTUP.MDB"), "an earlier copy");
        hamDosyaYaz(QFile::encodeName(s.kok.yol("Data/2026/")) + ad, QByteArray("\0\1\0\0Standard Jet DB\0", 20));
        VeriDosyalariniAc(STARTUP_DB);
        frmYedekAl w;
        sifreyleAc(&w, QStringLiteral("p"));
        s.kutular
            .expect({.textContains = "'" + s.kok.yol("Data/2026/" + gorunen) + neden});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.dogrula();
        QCOMPARE(QDir(s.kok.yol("Data/YEDEK")).entryList(QDir::Files), QStringList());
        QCOMPARE(liste(&w).maxRows(), 0);
        QCOMPARE(IniOkuYaz("GET", ctx().VeriYolu + "\\YedekKonum.ini", "YedekKonumu", "BKUPPATH"), QString());
    }

    // An exam's database after a fault, as the backup finds it. A write that a crash cut off
    // half-way (pages already written over, the rollback journal left hot) is rolled back before
    // the copy: the archive holds what was committed, and no journal stays behind. A page in the
    // middle of a table's rows written over, or a journal that is not whole, is damage the copy
    // would carry: the backup is refused in one box naming the database, no archive is written,
    // and the database keeps every byte. A journal that is not whole is never played: it is kept
    // beside the database under a name of its own, every byte of it, and named in a box.
    void examAfterAFault_data()
    {
        QTest::addColumn<int>("ariza");
        QTest::newRow("a write cut short") << 0;
        QTest::newRow("a page in the middle damaged") << 1;
        QTest::newRow("its journal written over") << 2;
    }
    void examAfterAFault()
    {
        QFETCH(int, ariza);
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        s.ogrenciEkle(3, 17, QStringLiteral("ADA"), QStringLiteral("8A"));
        if (ariza == 1) {
            {
                auto vt = db::Database::open(s.sinav);
                vt->execute(QStringLiteral("BEGIN"));
                for (int no = 100; no < 700; ++no)
                    vt->execute(QStringLiteral("INSERT INTO cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) VALUES (3, ?, ?)"),
                                {no, QStringLiteral("ÖĞRENCİ ADI %1").arg(no)});
                vt->execute(QStringLiteral("COMMIT"));
            }
            ortaSayfayiBoz(s.sinav, QStringLiteral("cevrim"));
        } else {
            QByteArray gunluk = sicakGunluk(s.sinav);
            if (ariza == 2)
                gunluk[gunluk.size() - 1] = char(gunluk.at(gunluk.size() - 1) ^ 0x01);
            QFile vt(s.sinav);
            QVERIFY(vt.open(QIODevice::ReadWrite));
            QVERIFY(vt.seek(vt.size() / 2));
            vt.write(QByteArray(int(vt.size() - vt.pos()), '\0'));
            dosyaYaz(s.sinav + "-journal", gunluk);
        }
        const QByteArray once = dosyaIcerigi(s.sinav);
        const QByteArray gunlukOnce = dosyaIcerigi(s.sinav + "-journal");
        VeriDosyalariniAc(STARTUP_DB);
        frmYedekAl w;
        sifreyleAc(&w, QStringLiteral("p"));
        if (ariza == 2)
            s.kutular.expect({.textContains = QStringLiteral("-journal\") uygulanmadı: günlüğün bir kaydı yarım ya da bozuk")});
        s.kutular.expect({.textContains = ariza == 0 ? kapanisMesaji()
                                                     : "'" + s.kok.yol("Data/2026/3/SINAV.MDB") +
                                                           "' veri tabanı bozuk: bazı sayfaları okunamıyor."});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.dogrula();
        if (ariza != 0) {
            QCOMPARE(QDir(s.kok.yol("Data/YEDEK")).entryList(QDir::Files), QStringList());
            QCOMPARE(dosyaIcerigi(s.sinav), once);
            const QStringList ayrilan =
                QDir(QFileInfo(s.sinav).path()).entryList({QFileInfo(s.sinav).fileName() + "-journal-ayrilan-*"});
            QCOMPARE(ayrilan.size(), ariza == 2 ? 1 : 0);
            QCOMPARE(dosyaIcerigi(ariza == 2 ? QFileInfo(s.sinav).dir().filePath(ayrilan.value(0)) : s.sinav + "-journal"),
                     gunlukOnce);
            return;
        }
        QTemporaryDir geri;
        ZipReader::extractAll(s.kok.yol("Data/YEDEK/F1202603.ZIP"), geri.path());
        QCOMPARE(CoreTestRoot::tekDeger(geri.filePath("3/SINAV.MDB"),
                                        QStringLiteral("select cev_ogradsoyad from cevrim where cev_ogrno = 17")).toString(),
                 QStringLiteral("ADA"));
        QVERIFY(!QFileInfo::exists(s.sinav + "-journal"));
    }

    // A write left half-way that cannot be rolled back now (another program reads the file) stops
    // the backup with the same Turkish what-to-do text whichever database it is in, the program's
    // own database named by its path, and no archive is written.
    void halfWayWriteThatCannotBeRolledBack_data()
    {
        QTest::addColumn<bool>("startup");
        QTest::newRow("exam database") << false;
        QTest::newRow("program database") << true;
    }
    void halfWayWriteThatCannotBeRolledBack()
    {
        QFETCH(bool, startup);
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        s.ogrenciEkle(3, 17, QStringLiteral("ADA"), QStringLiteral("8A"));
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(TUM_DB);
        const QString dosya = startup ? s.kok.yol("Startup.mdb") : s.sinav;
        frmYedekAl w;
        sifreyleAc(&w, QStringLiteral("p"));
        OkuyanProgram okuyan(dosya);
        QVERIFY(okuyan.geriAlmaGunlugunde());
        dosyaYaz(dosya + "-journal", sicakGunluk(dosya));
        s.kutular
            .expect({.textContains = "'" + (startup ? dosya : s.kok.yol("Data/2026/3/SINAV.MDB"))
                                     + "' veri tabanında yarıda kalmış bir kayıt işlemi var ve şu anda geri alınamıyor."});
        tikla(&w, QStringLiteral("cmdYedekAl(0)"));
        s.dogrula();
        QCOMPARE(QDir(s.kok.yol("Data/YEDEK")).entryList(QDir::Files), QStringList());
    }

    // Every engine cause of a storage failure that the database layer tells apart, met by each of
    // its steps on a disk that fails with it: the backup's copy of a database, a store, a
    // compaction. Each is told by its own cause in Turkish (a full disk never as a missing right),
    // and nothing of the failed step stays beside the file: no log, no shared memory, no half copy;
    // a copy made before stays as it was.
    void storageFailureToldByItsCause_data()
    {
        QTest::addColumn<int>("adim");   // 0 the backup's copy, 1 a store, 2 a compaction
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("sistemHatasi");
        QTest::addColumn<int>("numara");
        const char* adimlar[] = {"copy", "store", "compaction"};
        for (int adim = 0; adim < 3; ++adim)
            for (const db::EngineCause& c : db::engineCauses())
                QTest::addRow("%s, code %d, system error %d", adimlar[adim], c.code, c.systemError)
                    << adim << (c.code != 0 ? c.code : SQLITE_IOERR_WRITE) << c.systemError << c.number;
    }
    void storageFailureToldByItsCause()
    {
        QFETCH(int, adim);
        QFETCH(int, kod);
        QFETCH(int, sistemHatasi);
        QFETCH(int, numara);
        QTemporaryDir kaynak;
        QTemporaryDir hedef;
        const QString vt = kaynak.filePath(QStringLiteral("SINAV.MDB"));
        const QString onceki = hedef.filePath(QStringLiteral("STARTUP.MDB"));
        for (const QString& yol : {vt, onceki}) {
            auto d = db::Database::create(yol);
            d->execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
            d->execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        }
        // The source in WAL mode, with a row still in its log: the copy leaves that mode.
        auto tutan = db::Database::open(vt);
        tutan->execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        const QString dosya = adim == 0 ? onceki : hedef.filePath(QStringLiteral("KAYIT.MDB"));
        if (adim != 0)
            QVERIFY(QFile::copy(onceki, dosya));
        const QByteArray once = dosyaIcerigi(onceki);
        const QStringList oncekiler = QDir(hedef.path()).entryList(QDir::Files);
        std::optional<PlatformError> hata;
        {
            HataliDisk disk(hedef.path(), kod, sistemHatasi);
            try {
                if (adim == 0)
                    db::snapshot(vt, dosya);
                else if (adim == 1)
                    db::Database::open(dosya)->execute(QStringLiteral("INSERT INTO t VALUES (3)"));
                else
                    (void)db::compactWithBackup(dosya);
            } catch (const PlatformError& e) {
                hata = e;
            }
        }
        QVERIFY2(hata, "the step failed silently");
        QVERIFY(!DepolamaNedeni(numara).isEmpty());
        QCOMPARE(DepolamaNedeni(hata->number()), DepolamaNedeni(numara));
        // A database of its own journal mode may keep its log and shared memory; nothing else stays.
        QStringList kalanlar = QDir(hedef.path()).entryList(QDir::Files);
        if (adim != 0)
            kalanlar.removeIf([](const QString& ad) { return ad == u"KAYIT.MDB-wal" || ad == u"KAYIT.MDB-shm"; });
        QCOMPARE(kalanlar, oncekiler);
        if (adim == 0)
            QCOMPARE(dosyaIcerigi(onceki), once);
    }

    // Every writer of the file layer (a settings file, a file written whole, one written with its
    // check sum, a PDF, an RTF, a workbook, an archive) on a disk that fails it by each system cause the engine's
    // table tells apart, and into a folder that is not there: the failure is told by that cause
    // (a full disk never as a missing right, no catch-all), names the file chosen, and leaves no
    // file of that name. A disk with a little room left either takes the file whole or is told
    // full. A full or read-only disk is a real one where the test may mount it; a right taken or
    // a quota met comes from the file layer's failing step, as root has every right.
    void fileWriteToldByItsCause_data()
    {
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<int>("sistemHatasi");
        QTest::addColumn<int>("numara");
        QTest::addColumn<qint64>("bos");
        QList<std::pair<int, int>> nedenler;
        for (const db::EngineCause& c : db::engineCauses())
            if (c.code == 0)
                nedenler.append({c.systemError, c.number});
        nedenler.append({ENOENT, 76});
        for (const char* yazici : {"ini", "atomic", "checked", "pdf", "rtf", "xlsx", "zip"})
            for (const auto& [sistemHatasi, numara] : nedenler)
                for (qint64 bos = 0; bos <= (sistemHatasi == ENOSPC ? 32 * 1024 : 0); bos += DoluDisk::Blok)
                    QTest::addRow("%s, %s, %lld bytes free", yazici, strerror(sistemHatasi), bos)
                        << QString::fromLatin1(yazici) << sistemHatasi << numara << bos;
    }
    void fileWriteToldByItsCause()
    {
        QFETCH(QString, yazici);
        QFETCH(int, sistemHatasi);
        QFETCH(int, numara);
        QFETCH(qint64, bos);
        std::optional<DoluDisk> disk;
        QTemporaryDir gecici;
        QString klasor = gecici.path();
        if (sistemHatasi == ENOSPC || sistemHatasi == EROFS) {
            disk.emplace(1 << 20);
            if (!disk->bagli())
                QSKIP("no right to mount a disk here");
            klasor = disk->klasor();
            QVERIFY(sistemHatasi == ENOSPC ? disk->doldur(bos) : disk->saltOkunurYap());
        } else if (sistemHatasi == ENOENT) {
            klasor = gecici.filePath(QStringLiteral("YOK"));
        } else {
            DiskSteps::setFailure([&](const QString& islem, const QString& yol) {
                if (islem != u"write" || !yol.startsWith(klasor))
                    return false;
                errno = sistemHatasi;
                return true;
            });
        }
        const auto temizle = qScopeGuard([] { DiskSteps::setFailure({}); });
        const QString dosya = QDir(klasor).filePath(QStringLiteral("ÇIKTI.") + yazici.toUpper());
        // What an archive holds, as large packed as it is: it takes the disk's room.
        QTemporaryFile sikistirilamaz;
        QVERIFY(sikistirilamaz.open());
        QByteArray rastgele(64 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(rastgele.data()), rastgele.size() / 4);
        sikistirilamaz.write(rastgele);
        sikistirilamaz.close();
        report::PageList sayfalar;
        sayfalar.append(QSizeF(11906, 16838));
        std::optional<PlatformError> hata;
        try {
            if (yazici == u"ini")
                IniYazYaDaBildir(dosya, QStringLiteral("KURUM"), QStringLiteral("AKTIF"), QStringLiteral("1"));
            else if (yazici == u"atomic")
                Fs::writeFileAtomic(dosya, QByteArray(64 * 1024, 'x'));
            else if (yazici == u"checked")
                Fs::writeChecked(dosya, QByteArray(64 * 1024, 'x'));
            else if (yazici == u"pdf")
                report::exportPdf(sayfalar, dosya);
            else if (yazici == u"rtf")
                report::exportRtf(sayfalar, dosya);
            else if (yazici == u"zip")
                ZipWriter::write(dosya, {{QStringLiteral("SINAV.MDB"), sikistirilamaz.fileName()}});
            else {
                XlsxOutput kitap(dosya);
                lxw_worksheet* sayfa = workbook_add_worksheet(kitap.workbook(), nullptr);
                for (int satir = 0; satir < 2000; ++satir)
                    worksheet_write_string(sayfa, lxw_row_t(satir), 0, QByteArray(30, 'a' + satir % 26).constData(), nullptr);
                kitap.finish();
            }
        } catch (const PlatformError& e) {
            hata = e;
        }
        if (!hata && bos > 0) {
            // The little room took the file whole.
            QVERIFY(QFileInfo(dosya).size() > 0);
            return;
        }
        QVERIFY2(hata, "the write failed silently");
        QVERIFY(!DepolamaNedeni(numara).isEmpty());
        QCOMPARE(DepolamaNedeni(hata->number()), DepolamaNedeni(numara));
        QCOMPARE(hata->file(), dosya);
        QVERIFY(!QFileInfo::exists(dosya));
    }

    // A database the user may not read is told by that cause, the read right named, never as a
    // file missing, damaged or held.
    void unreadableDatabaseToldByItsCause()
    {
        QTemporaryDir d;
        const QString vt = d.filePath(QStringLiteral("SINAV.MDB"));
        db::Database::create(vt)->execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
        if (!okunamazDosyaYap(vt, dosyaIcerigi(vt)))
            QSKIP("a file without the read right cannot be made here");
        std::optional<PlatformError> hata;
        try {
            (void)db::Database::open(vt);
        } catch (const PlatformError& e) {
            hata = e;
        }
        QVERIFY2(hata, "the open went on");
        QCOMPARE(storageCondition(hata->number()), std::optional(StorageCondition::NoRight));
        const QString mesaj = KayitHatasiMesaji(hata->number(), QStringLiteral("Sınavın veritabanı"), QStringLiteral("Hiçbir değişiklik"));
        QVERIFY2(mesaj.contains(QStringLiteral("okuma")), qPrintable(mesaj));
    }

    // A backup whose year folder lies on a data disk with little room, its program database in WAL
    // mode with a change since the last backup: either the backup is taken whole, or the box says
    // that the disk is full; the year folder keeps the copy of the last backup until the new one is
    // whole, and nothing else stays in it (no log, no shared memory, no half copy).
    void backupOnAShortDataDisk_data()
    {
        QTest::addColumn<qint64>("bos");
        for (qint64 bos = 0; bos <= 96 * 1024; bos += DoluDisk::Blok)
            QTest::addRow("%lld bytes free", bos) << bos;
    }
    void backupOnAShortDataDisk()
    {
        QFETCH(qint64, bos);
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        DoluDisk disk(2 << 20);
        if (!disk.bagli())
            QSKIP("no right to mount a disk here");
        const QString yil = s.kok.yol("Data/2026");
        QVERIFY(disk.kopyala(yil));
        QVERIFY(QDir(yil).removeRecursively());
        QVERIFY(QFile::link(disk.klasor(), yil));
        VeriDosyalariniAc(STARTUP_DB);
        const QString startup = s.kok.startup();
        const auto okulAdi = [](const QString& dosya) {
            return CoreTestRoot::tekDeger(dosya, QStringLiteral("select max(Sb_OkulIsim) from SabitBilgiler")).toString();
        };
        CoreTestRoot::sql(startup, QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim) values ('2026', 'Eski')"));
        {
            frmYedekAl w;
            sifreyleAc(&w, QStringLiteral("p"));
            s.kutular.expect({.textContains = kapanisMesaji()});
            tikla(&w, QStringLiteral("cmdYedekAl(0)"));
            s.dogrula();
        }
        const QString kopya = disk.yol("STARTUP.MDB");
        QCOMPARE(okulAdi(kopya), QStringLiteral("Eski"));
        const QByteArray eski = dosyaIcerigi(kopya);
        // The program's database changed, its change kept in its log by a connection still open.
        auto acik = db::Database::open(startup);
        acik->execute(QStringLiteral("update SabitBilgiler set Sb_OkulIsim = 'Yeni'"));
        QVERIFY(disk.doldur(bos));
        const QString kutu = yedekAlKutusu(s);
        QCOMPARE(diskteKalanlar(disk), (QStringList{"3", "STARTUP.MDB"}));
        if (kutu.contains(kapanisMesaji())) {
            QCOMPARE(okulAdi(kopya), QStringLiteral("Yeni"));
            return;
        }
        QVERIFY2(kutu.contains(QStringLiteral("yazılamadı: diskte yer kalmadı")), qPrintable(kutu));
        QCOMPARE(dosyaIcerigi(kopya), eski);
    }

    // The same with the system's temporary folder on the short disk, where the backup copies each
    // database before it is packed: taken whole, or told as a full disk; nothing stays on the disk.
    void backupOnAShortTemporaryDisk_data()
    {
        QTest::addColumn<qint64>("bos");
        for (qint64 bos = 0; bos <= 320 * 1024; bos += 4 * DoluDisk::Blok)
            QTest::addRow("%lld bytes free", bos) << bos;
    }
    void backupOnAShortTemporaryDisk()
    {
        QFETCH(qint64, bos);
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        s.ogrenciEkle(3, 17, QStringLiteral("ADA"), QStringLiteral("8A"));
        DoluDisk disk(2 << 20);
        if (!disk.bagli())
            QSKIP("no right to mount a disk here");
        VeriDosyalariniAc(STARTUP_DB);
        // The program's database with a change kept in its log by a connection still open.
        auto acik = db::Database::open(s.kok.startup());
        acik->execute(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim) values ('2026', 'Okul')"));
        const GeciciKlasorBurada gecici(disk.klasor());
        QVERIFY(disk.doldur(bos));
        const QString kutu = yedekAlKutusu(s);
        QCOMPARE(diskteKalanlar(disk), QStringList());
        QVERIFY(!QFileInfo::exists(s.kok.yol("Data/2026/STARTUP.MDB.yaziliyor")));
        if (kutu.contains(kapanisMesaji())) {
            QVERIFY(QFileInfo::exists(s.kok.yol("Data/YEDEK/F1202603.ZIP")));
            return;
        }
        QVERIFY2(kutu.contains(QStringLiteral("yazılamadı: diskte yer kalmadı")), qPrintable(kutu));
        QVERIFY(!QFileInfo::exists(s.kok.yol("Data/YEDEK/F1202603.ZIP")));
    }

    void passwordGate_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("kisayol");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("shortcut matches") << "tepok" << true << true;
        QTest::newRow("shortcut is not the password") << "gizli" << true << false;
        QTest::newRow("case counts") << "Tepok" << true << false;
    }
    void passwordGate()
    {
        QFETCH(QString, sifre);
        QFETCH(bool, kisayol);
        QFETCH(bool, acilir);
        TestSinavi s(3);
        ctx().KullaniciSifresi = sifre;
        frmYedekAl w;
        auto* kutu = kontrol<QLineEdit>(&w, "txtSifre");
        odakla(&w, kutu);
        if (kisayol)
            tusaBas(&w, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(kutu->text(), QStringLiteral("tepok"));
        QVERIFY(!kontrol<QPushButton>(&w, "cmdYedekAl(0)")->isEnabled());
        if (!acilir)
            s.kutular.expect({.textContains = QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"),
                              .answer = Answer::Yes, .title = QStringLiteral("MARUN"), .icon = Icon::Exclamation,
                              .buttons = Buttons::YesNo});
        tusaBas(&w, Qt::Key_Return);
        s.dogrula();
        QCOMPARE(kontrol<QPushButton>(&w, "cmdYedekAl(8)")->isEnabled(), acilir);
        QCOMPARE(kutu->isEnabled(), !acilir);
        QCOMPARE(s.kutular.beeps().size(), acilir ? 0 : 1);
        if (!acilir)
            QCOMPARE(kutu->text(), QString());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<bool>("saltOkunur"); // the backups' folder on a disk mounted read-only
        QTest::newRow("free name") << "YENI.ZIP" << true << false;
        QTest::newRow("taken name") << "B.ZIP" << false << false;
        QTest::newRow("taken in other case") << "b.zip" << false << false;
        QTest::newRow("folder part") << "../C.ZIP" << false << false;
        QTest::newRow("parent") << ".." << false << false;
        QTest::newRow("read-only folder") << "YENI.ZIP" << false << true;
    }
    void rename()
    {
        QFETCH(QString, yeni);
        QFETCH(bool, kabul);
        QFETCH(bool, saltOkunur);
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        const QString klasor = s.kok.yol("Data/YEDEK");
        const QByteArray yedek("A yedegi");
        dosyaYaz(s.kok.yol("Data/YEDEK/A.ZIP"), yedek);
        dosyaYaz(s.kok.yol("Data/YEDEK/B.ZIP"));
        QFile(s.kok.yol("Data/YEDEK/A.ZIP")).setFileTime(QDateTime::currentDateTime().addDays(1),
                                                         QFileDevice::FileModificationTime);
        std::optional<SaltOkunurKlasor> kilit;
        if (saltOkunur) {
            QVERIFY(QFile::remove(s.kok.yol("Data/YEDEK/B.ZIP")));
            kilit.emplace(klasor);
            if (!kilit->hazir())
                QSKIP("no right to mount a small disk here");
        }
        frmYedekAl w;
        sifreyleAc(&w, QStringLiteral("p"));
        GridTable& t = liste(&w);
        QCOMPARE(GetSprText(t, 1, 1), QStringLiteral("A.ZIP"));
        if (saltOkunur)
            s.kutular.expect({.textContains = "'A.ZIP' yedeğinin adı 'YENI.ZIP' yapılamadı: disk salt okunur bağlanmış.\r\n"
                                              "Yedek '" + QDir::toNativeSeparators(klasor + "/A.ZIP") + "' adıyla duruyor.",
                              .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        else if (!kabul)
            s.kutular.expect({.textContains = QStringLiteral("BU DOSYA ADI ZATEN VAR!!"), .icon = Icon::Exclamation});
        hucreyeYazarakGir(kontrol<GridView>(&w, "vaSpread1"), 1, 1, yeni);
        s.dogrula();
        QCOMPARE(GetSprText(t, 1, 1), kabul ? yeni : QStringLiteral("A.ZIP"));
        QCOMPARE(QFileInfo::exists(s.kok.yol("Data/YEDEK/A.ZIP")), !kabul);
        QCOMPARE(QDir(klasor).entryList(QDir::Files).size(), saltOkunur ? 1 : 2);
        if (!saltOkunur)
            return;
        QFile f(s.kok.yol("Data/YEDEK/A.ZIP"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), yedek);
        f.close();
        // With the right back, the same rename goes through.
        kilit.reset();
        hucreyeYazarakGir(kontrol<GridView>(&w, "vaSpread1"), 1, 1, yeni);
        s.dogrula();
        QCOMPARE(GetSprText(t, 1, 1), yeni);
        QVERIFY(!QFileInfo::exists(s.kok.yol("Data/YEDEK/A.ZIP")));
        QFile g(s.kok.yol("Data/YEDEK/YENI.ZIP"));
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), yedek);
    }
};

QTEST_MAIN(TstFrmYedekAl)
#include "tst_frmYedekAl.moc"
