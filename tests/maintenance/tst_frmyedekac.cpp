#include "core/GridHelpers.h"
#include "maintenance/SifreKapisi.h"
#include "maintenance/frmyedekac.h"
#include "platform/codepage/CodePage.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/zip/ZipWriter.h"
#include "support/CalismaSirasinda.h"
#include "support/Klavye.h"
#include "support/SinavKurucu.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

namespace {

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A working root whose backup folder holds archives built here; the restore window unlocked.
struct GeriYuklemeKoku : TestSinavi {
    QString yedek;
    QString sablonStartup;
    QString sablonSinav;

    GeriYuklemeKoku() : TestSinavi(3)
    {
        ctx().KullaniciSifresi = QStringLiteral("p");
        yedek = kok.yol(QStringLiteral("Data/YEDEK"));
        QDir().mkpath(yedek);
        sablonStartup = kok.yol(QStringLiteral("Startup.mdx"));
        sablonSinav = kok.yol(QStringLiteral("SINAV.mdx"));
        // The program folder's start-up database as it was before the restore.
        yaz(kok.startup(), "onceki");
        yaz(kok.startup() + "-wal", "eski log");
    }

    QString arsiv(const QString& ad, const QList<ZipEntry>& girdiler) const
    {
        const QString yol = yedek + QLatin1Char('/') + ad;
        ZipWriter::write(yol, girdiler);
        return yol;
    }

    QList<ZipEntry> yedekIcerigi() const
    {
        return {{"STARTUP.MDB", sablonStartup}, {"7/SINAV.MDB", sablonSinav}};
    }

    void ac(frmyedekac& w)
    {
        odakla(&w, kontrol<QLineEdit>(&w, "txtSifre"));
        klavyeyleYaz(&w, QStringLiteral("p"));
        tusaBas(&w, Qt::Key_Return);
        QVERIFY(kontrol<QPushButton>(&w, "cmdYedekAc")->isEnabled());
    }

    void satirSec(frmyedekac& w, const QString& ad)
    {
        GridTable& t = *kontrol<GridView>(&w, "vaSpread1")->table();
        for (int r = 1; r <= t.maxRows(); ++r)
            if (GetSprText(t, r, 1) == ad)
                t.setActiveCell(r, 1);
        QCOMPARE(GetSprText(t, t.activeRow(), 1), ad);
    }
};

ExpectedBox bitti()
{
    return {.textContains = QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.")};
}

ExpectedBox alinamadi()
{
    return {.textContains = QStringLiteral("YEDEKLER GERİ ALINAMADI.")};
}

} // namespace

class TstFrmyedekac : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void zipArchiveFillsYearFolderAndStartup()
    {
        GeriYuklemeKoku k;
        k.arsiv("F3202307.ZIP", k.yedekIcerigi());
        frmyedekac w;
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" (") + w.meydanOkuma() + ")"));
        QVERIFY(QRegularExpression("^[1-9]{5}$").match(w.meydanOkuma()).hasMatch());
        k.ac(w);
        k.satirSec(w, "F3202307.ZIP");
        k.kutular.expect(bitti()).expect(bitti());
        tikla(&w, "cmdYedekAc");
        tikla(&w, "cmdYedekAc");
        k.dogrula();
        QCOMPARE(oku(k.kok.startup()), oku(k.sablonStartup));
        QVERIFY(!QFileInfo::exists(k.kok.startup() + "-wal"));
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), oku(k.sablonSinav));
        QCOMPARE(oku(k.kok.yol("Data/2023/STARTUP.MDB")), oku(k.sablonStartup));
        QCOMPARE(QDir(k.yedek + "/TEMP").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        const QStringList satirlar = codepage::decode1254(oku(k.kok.yol("YEDEK_AC.LOG"))).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(satirlar.size(), 2);
        QVERIFY(satirlar.at(0).startsWith(QStringLiteral("\"(") + QDate::currentDate().toString("dd.MM.yyyy") + ") "));
        QVERIFY(satirlar.at(0).contains(QStringLiteral("\\F3202307.ZIP(")));
    }

    void refusedArchivesChangeNothing_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("durum");
        QTest::newRow("corrupt") << "F3202307.ZIP" << 0;
        QTest::newRow("parent entry") << "F3202307.ZIP" << 1;
        QTest::newRow("not a database") << "F3202307.ZIP" << 2;
        QTest::newRow("no year") << "YEDEK.ZIP" << 3;
        QTest::newRow("swapped roles") << "F3202307.ZIP" << 4;
        QTest::newRow("start-up database as an exam's") << "F3202307.ZIP" << 5;
        QTest::newRow("name a backup does not write") << "F3202307.ZIP" << 6;
        QTest::newRow("other file") << "F3202307.ZIP" << 7;
    }
    void refusedArchivesChangeNothing()
    {
        QFETCH(QString, ad);
        QFETCH(int, durum);
        GeriYuklemeKoku k;
        const QString yol = k.yedek + "/" + ad;
        if (durum == 0)
            yaz(yol, "PK\3\4 broken");
        else if (durum == 1)
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"../../kacak.MDB", k.sablonSinav}});
        else if (durum == 2) {
            yaz(k.kok.yol("access.mdb"), "Standard Jet DB");
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", k.kok.yol("access.mdb")}});
        } else if (durum == 3)
            k.arsiv(ad, k.yedekIcerigi());
        else if (durum == 4)
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonSinav}, {"7/SINAV.MDB", k.sablonStartup}});
        else if (durum == 5)
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", k.sablonStartup}});
        else if (durum == 6)
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", k.sablonSinav}, {"7/EK.MDB", k.sablonSinav}});
        else {
            yaz(k.kok.yol("notlar.txt"), "not");
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", k.sablonSinav}, {"NOTLAR.TXT", k.kok.yol("notlar.txt")}});
        }
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, ad);
        k.kutular.expect(alinamadi());
        tikla(&w, "cmdYedekAc");
        k.dogrula();
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QCOMPARE(oku(k.kok.startup() + "-wal"), QByteArray("eski log"));
        QVERIFY(!QFileInfo::exists(k.kok.yol("Data/2023")));
        QVERIFY(!QFileInfo::exists(k.kok.yol("kacak.MDB")));
        QVERIFY(QFileInfo::exists(k.kok.yol("YEDEK_AC.LOG")));
    }

    // A target that refuses its write after others were taken: every stored file as it was,
    // the failure message and no closing message.
    void halfWayRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("engel");
        QTest::newRow("folder where the year's start-up copy goes") << "Data/2023/STARTUP.MDB/icerik";
        QTest::newRow("file where an exam folder goes") << "Data/2023/9";
    }
    void halfWayRefusalChangesNothing()
    {
        QFETCH(QString, engel);
        GeriYuklemeKoku k;
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB"), "eski sinav");
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB-wal"), "eski sinav log");
        yaz(k.kok.yol(engel), "engel");
        k.arsiv("F3202307.ZIP", k.yedekIcerigi() + QList<ZipEntry>{{"9/SINAV.MDB", k.sablonSinav}});
        const auto agac = [&] {
            QStringList dosyalar;
            QDirIterator it(k.kok.yol("Data/2023"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString yol = it.next();
                dosyalar << yol + "=" + oku(yol);
            }
            dosyalar.sort();
            return dosyalar;
        };
        const QStringList once = agac();
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, "F3202307.ZIP");
        k.kutular.expect(alinamadi());
        tikla(&w, "cmdYedekAc");
        k.dogrula();
        QCOMPARE(agac(), once);
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QCOMPARE(oku(k.kok.startup() + "-wal"), QByteArray("eski log"));
        QCOMPARE(QDir(k.kok.dir.path()).entryList({"*.geri", "*.eski*"}, QDir::Files), QStringList{});
    }

    // The user's own folder named like the old temporary folder is never emptied.
    void usersTempFolderSurvives()
    {
        GeriYuklemeKoku k;
        k.arsiv("F3202307.ZIP", k.yedekIcerigi());
        yaz(k.yedek + "/temp/notlar.txt", "benim");
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, "F3202307.ZIP");
        k.kutular.expect({.textContains = bitti().textContains, .blankTitle = true});
        tikla(&w, "cmdYedekAc");
        k.dogrula();
        QCOMPARE(oku(k.yedek + "/temp/notlar.txt"), QByteArray("benim"));
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), oku(k.sablonSinav));
    }

    // Every volume of a legacy archive is checked before anything is extracted over the program.
    void arjSecondVolumeIsChecked()
    {
        GeriYuklemeKoku k;
        const QString kaynak = k.kok.yol("eski/PROGRAM");
        QDir().mkpath(kaynak + "/DATA/2019/2");
        QFile::copy(k.sablonStartup, kaynak + "/STARTUP.MDB");
        QFile::copy(k.sablonSinav, kaynak + "/DATA/2019/2/SINAV.MDB");
        yaz(kaynak + "/SINAV.EXE", "program");
        QProcess arj;
        arj.setWorkingDirectory(k.kok.yol("eski"));
        arj.start("arj", {"a", "-v10K", "-y", k.yedek + "/ESKI.ARJ", "PROGRAM/STARTUP.MDB",
                          "PROGRAM/DATA/2019/2/SINAV.MDB", "PROGRAM/SINAV.EXE"});
        QVERIFY(arj.waitForFinished() && arj.exitCode() == 0);
        QVERIFY(QFileInfo::exists(k.yedek + "/ESKI.A01"));
        arj.start("arj", {"v", k.yedek + "/ESKI.ARJ"});
        QVERIFY(arj.waitForFinished());
        QVERIFY(!arj.readAllStandardOutput().contains("SINAV.EXE"));
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, "ESKI.ARJ");
        k.kutular.expect(alinamadi());
        tikla(&w, "cmdYedekAc");
        k.dogrula();
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QVERIFY(!QFileInfo::exists(k.kok.yol("SINAV.EXE")));
        QVERIFY(!QFileInfo::exists(k.kok.yol("Data/2019")));
    }

    void dayButtons()
    {
        GeriYuklemeKoku k;
        ctx().AktifYil = "2023";
        ctx().AktifSinavNo = 7;
        k.arsiv("F2202307.ZIP", k.yedekIcerigi());
        k.arsiv("F1202307-001.ZIP", k.yedekIcerigi());
        frmyedekac w;
        k.ac(w);
        k.kutular.expect({.textContains = QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI"),
                          .icon = Icon::Exclamation});
        tikla(&w, "cmdYedekAl(0)");
        k.dogrula();
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        k.kutular.expect(bitti());
        tikla(&w, "cmdYedekAl(1)");
        k.dogrula();
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), oku(k.sablonSinav));
    }

    void floppySet_data()
    {
        QTest::addColumn<bool>("iptal");
        QTest::newRow("three parts") << false;
        QTest::newRow("cancel") << true;
    }
    void floppySet()
    {
        QFETCH(bool, iptal);
        GeriYuklemeKoku k;
        const QString surucu = k.kok.yol("disket");
        QDir().mkpath(surucu);
        yaz(k.kok.yol("ayarlar.ini"), "[AYARLAR]\r\nDisketSurucusu=" + surucu.toUtf8() + "\r\n");
        const QString butun = k.kok.yol("butun.zip");
        ZipWriter::write(butun, k.yedekIcerigi());
        const QByteArray b = oku(butun);
        const qsizetype u = b.size() / 3;
        const QList<QPair<QString, QByteArray>> parcalar{
            {"F3202307.ZIP.1", b.left(u)}, {"F3202307.ZIP.2", b.mid(u, u)}, {"F3202307.ZIP.3.#", b.mid(2 * u)}};
        yaz(surucu + "/" + parcalar[0].first, parcalar[0].second);
        frmyedekac w;
        k.ac(w);
        tikla(&w, "Option3");
        k.satirSec(w, "F3202307.ZIP.1");
        QVERIFY(!kontrol<QPushButton>(&w, "cmdYedekAl(0)")->isEnabled());
        const QString soru = QStringLiteral("NOLU DİSKETİ TAKINIZ.");
        auto takas = [&](int i) {
            return [&, i](const BoxRequest&) {
                QDir(surucu).removeRecursively();
                yaz(surucu + "/" + parcalar[i].first, parcalar[i].second);
            };
        };
        if (iptal) {
            k.kutular.expect({.textContains = "1 " + soru}).expect({.textContains = "2 " + soru, .answer = Answer::Cancel});
        } else {
            k.kutular.expect({.textContains = "1 " + soru, .title = QStringLiteral("YEDEKLERİ GERİYE YÜKLEME")})
                .expect({.textContains = "2 " + soru, .whileShown = takas(1)})
                .expect({.textContains = "3 " + soru, .whileShown = takas(2)})
                .expect(bitti());
        }
        tikla(&w, "cmdYedekAc");
        k.dogrula();
        QCOMPARE(oku(k.kok.startup()), iptal ? QByteArray("onceki") : oku(k.sablonStartup));
        QCOMPARE(QFileInfo::exists(k.kok.yol("Data/2023/7/SINAV.MDB")), !iptal);
        QCOMPARE(QFileInfo::exists(k.kok.yol("YEDEK_AC.LOG")), !iptal);
    }

    void floppyDriveMissing()
    {
        GeriYuklemeKoku k;
        k.arsiv("F3202307.ZIP", k.yedekIcerigi());
        frmyedekac w;
        k.ac(w);
        k.kutular.expect({.textContains = QStringLiteral("Disket Sürücünüzü Kontrol ediniz."),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&w, "Option3");
        k.dogrula();
        QVERIFY(kontrol<QRadioButton>(&w, "Option2")->isChecked());
        QCOMPARE(kontrol<GridView>(&w, "vaSpread1")->table()->maxRows(), 1);
    }

    void arjArchiveIsRestored_data()
    {
        QTest::addColumn<QString>("basilan");  // pressed whenever the unpacking lets events through
        QTest::newRow("nothing pressed") << QString();
        // Neither closes the window under the restore nor starts another: one restore, whole.
        QTest::newRow("exit") << "cmdCikis";
        QTest::newRow("restore again") << "cmdYedekAc";
        QTest::newRow("Esc") << "Esc";
    }

    void arjArchiveIsRestored()
    {
        QFETCH(QString, basilan);
        GeriYuklemeKoku k;
        const QString kaynak = k.kok.yol("eski/PROGRAM");
        QDir().mkpath(kaynak + "/DATA/2019/2");
        QFile::copy(k.sablonStartup, kaynak + "/STARTUP.MDB");
        QFile::copy(k.sablonSinav, kaynak + "/DATA/2019/2/SINAV.MDB");
        QProcess arj;
        arj.setWorkingDirectory(k.kok.yol("eski"));
        arj.start("arj", {"a", "-r", "-y", k.yedek + "/ESKI.ARJ", "*"});
        QVERIFY(arj.waitForFinished() && arj.exitCode() == 0);
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, "ESKI.ARJ");
        k.kutular.expect(bitti());
        {
            const CalisirkenBasan basan(&w, basilan);
            tikla(&w, "cmdYedekAc");
            QVERIFY(basan.pencereAcikKaldi());
        }
        k.dogrula();
        QVERIFY(w.isVisible());
        QVERIFY(kontrol(&w, "cmdCikis")->isEnabled());
        QCOMPARE(oku(k.kok.startup()), oku(k.sablonStartup));
        QCOMPARE(oku(k.kok.yol("Data/2019/2/SINAV.MDB")), oku(k.sablonSinav));
    }

    void serviceAnswerNeedsItsKey_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::newRow("no key") << QString();
        QTest::newRow("key set") << "okul-anahtari";
    }
    void serviceAnswerNeedsItsKey()
    {
        QFETCH(QString, anahtar);
        GeriYuklemeKoku k;
        if (!anahtar.isEmpty())
            yaz(k.kok.yol("ayarlar.ini"), "[AYARLAR]\r\nYedekServisAnahtari=" + anahtar.toUtf8() + "\r\n");
        frmyedekac w;
        const QString cevap = ServisCevabi(w.meydanOkuma(), "okul-anahtari");
        QVERIFY(QRegularExpression("^[1-9]{5}$").match(cevap).hasMatch());
        QCOMPARE(ServisCevabi(w.meydanOkuma(), QString()), QString());
        odakla(&w, kontrol<QLineEdit>(&w, "txtSifre"));
        klavyeyleYaz(&w, cevap);
        if (anahtar.isEmpty())
            k.kutular.expect({.textContains = QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"), .title = QStringLiteral("MARUN")});
        tusaBas(&w, Qt::Key_Return);
        k.dogrula();
        QCOMPARE(kontrol<QPushButton>(&w, "cmdYedekAc")->isEnabled(), !anahtar.isEmpty());
    }
};

QTEST_MAIN(TstFrmyedekac)
#include "tst_frmyedekac.moc"
