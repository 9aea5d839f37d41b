#include "core/GridHelpers.h"
#include "maintenance/SifreKapisi.h"
#include "maintenance/YedekGeriYukleme.h"
#include "maintenance/frmYedekAl.h"
#include "maintenance/frmyedekac.h"
#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/regional/Regional.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"
#include "support/BozukVeritabani.h"
#include "support/CalismaSirasinda.h"
#include "support/DoluDisk.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/OkunamazDosya.h"
#include "support/SicakGunluk.h"
#include "support/SinavKurucu.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QtEndian>

#include <functional>

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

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

// Every file below the folder that `al` takes (by its path relative to the folder), with its
// content; a link with where it points.
QStringList agac(const QString& klasor, const std::function<bool(const QString&)>& al = {})
{
    QStringList dosyalar;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString goreli = QDir(klasor).relativeFilePath(yol);
        if (!al || al(goreli))
            dosyalar << goreli + "=" + (it.fileInfo().isSymLink() ? "-> " + it.fileInfo().symLinkTarget() : oku(yol));
    }
    dosyalar.sort();
    return dosyalar;
}

QStringList veritabanlari(const QString& klasor)
{
    return agac(klasor, [](const QString& ad) { return ad.endsWith(".MDB", Qt::CaseInsensitive); });
}

// The first bytes of an old Access database: a file of another engine, which the backup packs as it is.
const QByteArray accessDosyasi("\0\1\0\0Standard Jet DB\0", 20);

// A zip archive written here byte by byte, each entry stored as it is under the size that its
// headers declare for it (in their 64-bit fields), whatever it holds.
struct BildirilenGirdi {
    QByteArray ad;
    QByteArray icerik;
    quint64 boyut;
};
void bildirilenBoyutlarla(const QString& yol, const QList<BildirilenGirdi>& girdiler)
{
    QByteArray arsiv, dizin;
    const auto ekle = [](QByteArray& b, auto deger) {
        char bayt[sizeof deger];
        qToLittleEndian(deger, bayt);
        b.append(bayt, sizeof deger);
    };
    for (const BildirilenGirdi& g : girdiler) {
        const auto ortak = [&](QByteArray& b) {
            ekle(b, quint16(45));                             // version needed
            ekle(b, quint16(0));                              // flags
            ekle(b, quint16(0));                              // stored
            ekle(b, quint32(0x00210000));                     // 1980-01-01 00:00
            ekle(b, quint32(0));                              // crc, not read before the refusal
            ekle(b, quint32(0xFFFFFFFF));
            ekle(b, quint32(0xFFFFFFFF));
            ekle(b, quint16(g.ad.size()));
            ekle(b, quint16(20));
        };
        const auto zip64 = [&](QByteArray& b) {
            ekle(b, quint16(1));
            ekle(b, quint16(16));
            ekle(b, quint64(g.boyut));
            ekle(b, quint64(g.icerik.size()));
        };
        const quint32 yer = quint32(arsiv.size());
        ekle(arsiv, quint32(0x04034b50));
        ortak(arsiv);
        arsiv += g.ad;
        zip64(arsiv);
        arsiv += g.icerik;
        ekle(dizin, quint32(0x02014b50));
        ekle(dizin, quint16(45));
        ortak(dizin);
        ekle(dizin, quint16(0));
        ekle(dizin, quint16(0));
        ekle(dizin, quint16(0));
        ekle(dizin, quint32(0));
        ekle(dizin, yer);
        dizin += g.ad;
        zip64(dizin);
    }
    const quint32 dizinYeri = quint32(arsiv.size());
    arsiv += dizin;
    ekle(arsiv, quint32(0x06054b50));
    ekle(arsiv, quint16(0));
    ekle(arsiv, quint16(0));
    ekle(arsiv, quint16(girdiler.size()));
    ekle(arsiv, quint16(girdiler.size()));
    ekle(arsiv, quint32(dizin.size()));
    ekle(arsiv, dizinYeri);
    ekle(arsiv, quint16(0));
    yaz(yol, arsiv);
}

// Renames onto this path fail with this error, as on a disk that stops taking writes half-way
// through a restore (EIO), a read-only mount (EROFS) or an immutable file (EPERM).
QByteArray engelliHedef;
int engelHatasi = EIO;

// A working root whose backup folder holds archives built here; the restore window unlocked.
struct GeriYuklemeKoku : TestSinavi {
    QString yedek;
    QString sablonStartup;
    QString sablonSinav;

    GeriYuklemeKoku() : TestSinavi(3)
    {
        ctx().KullaniciSifresi = QStringLiteral("p");
        ctx().YazmaYetkisi = true;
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

    // An ARJ archive of the old program folder holding these files.
    QString arjArsivi(const QString& ad, const QList<ZipEntry>& girdiler) const
    {
        const QString kaynak = kok.yol("eski/PROGRAM");
        QDir(kaynak).removeRecursively();
        for (const ZipEntry& g : girdiler)
            yaz(kaynak + "/" + g.name, oku(g.source));
        QProcess arj;
        arj.setWorkingDirectory(kok.yol("eski"));
        arj.start("arj", {"a", "-r", "-y", yedek + "/" + ad, "*"});
        if (!arj.waitForFinished() || arj.exitCode() != 0)
            qFatal("arj failed");
        return yedek + "/" + ad;
    }

    // The row of the archive clicked with the mouse.
    void satirSec(frmyedekac& w, const QString& ad)
    {
        GridView* v = kontrol<GridView>(&w, "vaSpread1");
        GridTable& t = *v->table();
        for (int r = 1; r <= t.maxRows(); ++r)
            if (GetSprText(t, r, 1) == ad)
                hucreyeTikla(v, r, 1);
        QCOMPARE(GetSprText(t, t.activeRow(), 1), ad);
    }

    // Every file of the working root but the backup folder and the restore's log.
    QStringList saklananlar() const
    {
        return agac(kok.dir.path(), [](const QString& ad) { return !ad.startsWith("Data/YEDEK/") && ad != "YEDEK_AC.LOG"; });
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

// A floppy drive named in the settings, and the whole archive of the backup that is cut into a
// set for it.
QByteArray disketSeti(GeriYuklemeKoku& k, const QString& surucu)
{
    QDir().mkpath(surucu);
    yaz(k.kok.yol("ayarlar.ini"), "[AYARLAR]\r\nDisketSurucusu=" + surucu.toUtf8() + "\r\n");
    const QString butun = k.kok.yol("butun.zip");
    ZipWriter::write(butun, k.yedekIcerigi());
    return oku(butun);
}

// The archive cut into the three disks of a set, the last one marked.
QList<QPair<QString, QByteArray>> parcalaraBol(const QByteArray& b)
{
    const qsizetype u = b.size() / 3;
    return {{"F3202307.ZIP.1", b.left(u)}, {"F3202307.ZIP.2", b.mid(u, u)}, {"F3202307.ZIP.3.#", b.mid(2 * u)}};
}

// The archive chosen in the window and its restore pressed, answered by the box expected.
void geriYukle(GeriYuklemeKoku& k, const QString& ad, const ExpectedBox& kutu)
{
    frmyedekac w;
    k.ac(w);
    k.satirSec(w, ad);
    k.kutular.expect(kutu);
    tikla(&w, "cmdYedekAc");
    k.dogrula();
}

// The same, which the window refuses.
void reddedilir(GeriYuklemeKoku& k, const QString& ad)
{
    geriYukle(k, ad, alinamadi());
}

} // namespace

// Every rename of the program goes through here (its moves that never replace a file, and Qt's).
extern "C" int renameat2(int eskiKlasor, const char* eski, int yeniKlasor, const char* yeni, unsigned int bayraklar) noexcept
{
    if (!engelliHedef.isEmpty() && engelliHedef == yeni) {
        errno = engelHatasi;
        return -1;
    }
    return int(syscall(SYS_renameat2, eskiKlasor, eski, yeniKlasor, yeni, bayraklar));
}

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
        QTest::newRow("log beside an exam's database") << "F3202307.ZIP" << 6;
        QTest::newRow("other file") << "F3202307.ZIP" << 7;
        QTest::newRow("damaged database copy") << "F3202307.ZIP" << 8;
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
            k.arsiv(ad, k.yedekIcerigi() + QList<ZipEntry>{{"7/SINAV.MDB-wal", k.sablonSinav}});
        else if (durum == 7) {
            yaz(k.kok.yol("notlar.txt"), "not");
            k.arsiv(ad, k.yedekIcerigi() + QList<ZipEntry>{{"NOTLAR.TXT", k.kok.yol("notlar.txt")}});
        } else {
            yaz(k.kok.yol("bozuk.mdb"), QByteArray("SQLite format 3\0", 16) + QByteArray(1000, 'x'));
            k.arsiv(ad, k.yedekIcerigi() + QList<ZipEntry>{{"7/SINAV - Kopya.MDB", k.kok.yol("bozuk.mdb")}});
        }
        reddedilir(k, ad);
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QCOMPARE(oku(k.kok.startup() + "-wal"), QByteArray("eski log"));
        QVERIFY(!QFileInfo::exists(k.kok.yol("Data/2023")));
        QVERIFY(!QFileInfo::exists(k.kok.yol("kacak.MDB")));
        // Only a restore that was made is recorded.
        QVERIFY(!QFileInfo::exists(k.kok.yol("YEDEK_AC.LOG")));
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
        const QStringList once = agac(k.kok.yol("Data/2023"));
        reddedilir(k, "F3202307.ZIP");
        QCOMPARE(agac(k.kok.yol("Data/2023")), once);
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QCOMPARE(oku(k.kok.startup() + "-wal"), QByteArray("eski log"));
        QCOMPARE(QDir(k.kok.dir.path()).entryList({"*.geri", "*.eski*"}, QDir::Files), QStringList{});
    }

    // Two entries of one archive whose names differ in letter case only. A legacy archive was made
    // where such names were one file, and the program folder holds one start-up database: refused
    // before anything is replaced, every stored file as it was, and no closing message. A year folder
    // here may hold two such exam files, and each comes back to its own file.
    void twinNames_data()
    {
        QTest::addColumn<bool>("arj");
        QTest::addColumn<QString>("ikiz");
        QTest::newRow("zip, start-up database") << false << "startup.mdb";
        QTest::newRow("zip, exam database (restored)") << false << "7/sinav.mdb";
        QTest::newRow("arj, start-up database") << true << "startup.mdb";
        QTest::newRow("arj, exam database") << true << "DATA/2023/7/sinav.mdb";
    }
    void twinNames()
    {
        QFETCH(bool, arj);
        QFETCH(QString, ikiz);
        GeriYuklemeKoku k;
        yaz(k.kok.yol("Data/2023/STARTUP.MDB"), "yilin startup kopyasi");
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB"), "eski sinav");
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB-wal"), "eski sinav log");
        const QString sablon = ikiz.contains("sinav") ? k.sablonSinav : k.sablonStartup;
        QString ad = "F3202307.ZIP";
        if (arj) {
            ad = "ESKI.ARJ";
            k.arjArsivi(ad, {{"STARTUP.MDB", k.sablonStartup}, {"DATA/2023/7/SINAV.MDB", k.sablonSinav}, {ikiz, sablon}});
        } else {
            k.arsiv(ad, k.yedekIcerigi() + QList<ZipEntry>{{ikiz, sablon}});
        }
        if (ikiz == "7/sinav.mdb") {
            geriYukle(k, ad, bitti());
            QCOMPARE(veritabanlari(k.kok.yol("Data/2023/7")),
                     QStringList({"SINAV.MDB=" + oku(k.sablonSinav), "sinav.mdb=" + oku(k.sablonSinav)}));
            return;
        }
        const QStringList once = k.saklananlar();
        reddedilir(k, ad);
        QCOMPARE(k.saklananlar(), once);
    }

    // The swap of files into place, given one file twice (an exam folder that is a link to another),
    // the user's own files named like staged or kept copies, and a target that refuses its file
    // after the others were swapped: every original comes back, nothing of the user's is lost.
    void swapKeepsEveryOriginal()
    {
        QTemporaryDir d;
        const QString kaynak = d.filePath("acilan");
        const QString hedef = d.filePath("yil");
        yaz(kaynak + "/1/SINAV.MDB", "yeni 1");
        yaz(kaynak + "/2/SINAV.MDB", "yeni 2");
        yaz(kaynak + "/3/SINAV.MDB", "yeni 3");
        yaz(hedef + "/1/SINAV.MDB", "asil");
        yaz(hedef + "/1/SINAV.MDB-wal", "asil log");
        yaz(hedef + "/1/SINAV.MDB.eski", "kullanicinin");
        yaz(hedef + "/1/SINAV.MDB.geri", "kullanicinin de");
        QVERIFY(QFile::link("1", hedef + "/2"));
        QDir().mkpath(hedef + "/3");
        QVERIFY(QFile::link("yok", hedef + "/3/SINAV.MDB"));
        const QStringList once = agac(hedef);
        QVERIFY_THROWS_EXCEPTION(PlatformError, AgaciYerlestir(kaynak, AgacBicimi::YilKlasoru, hedef, {}, d.path()));
        QCOMPARE(agac(hedef), once);
    }

    // What the program's own backup packs comes back whole: besides the start-up database and the
    // exam's, every other .MDB of the year folder, wherever it lies, also one that another engine
    // wrote or an empty one (byte for byte), and names that differ in letter case only, each to its
    // own file, also when one of them is gone by the time of the restore.
    void ownBackupIsRestored_data()
    {
        QTest::addColumn<QStringList>("ekler");
        QTest::addColumn<QByteArray>("icerik"); // null: a copy of the exam's database
        QTest::addColumn<bool>("sonuncusuSilinir");
        QTest::newRow("user's copy beside an exam's database") << QStringList{"3/SINAV - Kopya.MDB"} << QByteArray() << false;
        QTest::newRow("lower-case extension") << QStringList{"3/eski.mdb"} << QByteArray() << false;
        QTest::newRow("beside the start-up database") << QStringList{"Arsiv.MDB"} << QByteArray() << false;
        QTest::newRow("in a folder of an exam folder") << QStringList{"3/Yedek/SINAV.MDB"} << QByteArray() << false;
        QTest::newRow("old Access file") << QStringList{"ESKI.MDB"} << accessDosyasi << false;
        QTest::newRow("empty file") << QStringList{"BOS.MDB"} << QByteArray("") << true;
        QTest::newRow("names that differ in letter case")
            << QStringList{"3/SINAV - Kopya.MDB", "3/sinav - kopya.mdb"} << accessDosyasi << false;
        QTest::newRow("one of two names that differ in letter case gone")
            << QStringList{"3/SINAV - Kopya.MDB", "3/sinav - kopya.mdb"} << accessDosyasi << true;
        QTest::newRow("databases whose names differ in letter case")
            << QStringList{"3/Yedek.MDB", "3/YEDEK.MDB", "3/yedek.mdb"} << QByteArray() << true;
    }
    void ownBackupIsRestored()
    {
        QFETCH(QStringList, ekler);
        QFETCH(QByteArray, icerik);
        QFETCH(bool, sonuncusuSilinir);
        TestSinavi s(3);
        ctx().KullaniciSifresi = QStringLiteral("p");
        ctx().YazmaYetkisi = true;
        QVERIFY(QFile::copy(s.kok.yol("Startup.mdx"), s.kok.startup()));
        for (const QString& ek : ekler) {
            s.ogrenciEkle(3, 17 + int(ekler.indexOf(ek)), QStringLiteral("ADA"), QStringLiteral("8A"));
            yaz(s.kok.yol("Data/2026/" + ek), icerik.isNull() ? oku(s.sinav) : icerik.isEmpty() ? icerik : icerik + ek.toUtf8());
        }
        s.ogrenciEkle(3, 30, QStringLiteral("CAN"), QStringLiteral("8B"));
        {
            frmYedekAl yedekAl;
            odakla(&yedekAl, kontrol<QLineEdit>(&yedekAl, "txtSifre"));
            klavyeyleYaz(&yedekAl, QStringLiteral("p"));
            tusaBas(&yedekAl, Qt::Key_Return);
            s.kutular.expect({.textContains = QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR.")});
            tikla(&yedekAl, "cmdYedekAl(0)");
            s.dogrula();
        }
        QTemporaryDir yedeklenen;
        ZipReader::extractAll(s.kok.yol("Data/YEDEK/F1202603.ZIP"), yedeklenen.path());
        // A database enters as a copy that the engine took, any other file as it is.
        for (const QString& ek : ekler)
            if (icerik.isNull())
                QVERIFY(QFileInfo::exists(yedeklenen.filePath(ek)));
            else
                QCOMPARE(oku(yedeklenen.filePath(ek)), oku(s.kok.yol("Data/2026/" + ek)));
        QCOMPARE(veritabanlari(yedeklenen.path()).replaceInStrings(QRegularExpression("=.*"), ""),
                 veritabanlari(s.kok.yol("Data/2026")).replaceInStrings(QRegularExpression("=.*"), ""));
        // What happens after the backup, which the restore takes back.
        s.ogrenciEkle(3, 31, QStringLiteral("EFE"), QStringLiteral("8C"));
        for (const QString& ek : ekler)
            yaz(s.kok.yol("Data/2026/" + ek), "sonra");
        if (sonuncusuSilinir)
            QVERIFY(QFile::remove(s.kok.yol("Data/2026/" + ekler.last())));
        QFile::remove(s.kok.yol("Data/2026/STARTUP.MDB"));
        yaz(s.kok.startup(), "sonra");

        frmyedekac w;
        odakla(&w, kontrol<QLineEdit>(&w, "txtSifre"));
        klavyeyleYaz(&w, QStringLiteral("p"));
        tusaBas(&w, Qt::Key_Return);
        GridView* liste = kontrol<GridView>(&w, "vaSpread1");
        QCOMPARE(GetSprText(*liste->table(), 1, 1), QStringLiteral("F1202603.ZIP"));
        hucreyeTikla(liste, 1, 1);
        // The student added since goes: the question names the exam with both counts.
        s.kutular
            .expect({.textContains = QStringLiteral("2026-2027 yılı 3 numaralı sınav: şimdi '', %1 öğrenci; yedekte '', %2 öğrenci")
                                         .arg(ekler.size() + 2)
                                         .arg(ekler.size() + 1),
                     .answer = Answer::Yes})
            .expect(bitti());
        tikla(&w, "cmdYedekAc");
        s.dogrula();
        QCOMPARE(veritabanlari(s.kok.yol("Data/2026")), veritabanlari(yedeklenen.path()));
        QCOMPARE(oku(s.kok.startup()), oku(yedeklenen.filePath("STARTUP.MDB")));
    }

    // Entry names that are not in their plain form, some of them naming a file that another entry
    // names too: refused before anything is replaced, rather than unpacked over each other.
    void aliasNamesAreRefused_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::newRow("dot folder") << "7/./SINAV.MDB";
        QTest::newRow("empty folder") << "7//SINAV.MDB";
        QTest::newRow("backslash") << "7\\SINAV.MDB";
        QTest::newRow("backslash inside a name") << "7/a\\b.MDB";
        QTest::newRow("drive") << "a:b.MDB";
        QTest::newRow("second start-up database") << "Startup.mdb";
        // As an earlier version wrote: too long once the restore adds a suffix while it works.
        QTest::newRow("name of 251 bytes") << "7/" + QString(247, QLatin1Char('A')) + ".MDB";
    }
    void aliasNamesAreRefused()
    {
        QFETCH(QString, ad);
        GeriYuklemeKoku k;
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB"), "eski sinav");
        // A database fit for the place its name gives, other than the one it would go over.
        const bool startup = ad.startsWith("startup", Qt::CaseInsensitive);
        const QString baska = k.kok.yol("baska.mdx");
        QVERIFY(QFile::copy(startup ? k.sablonStartup : k.sablonSinav, baska));
        if (!startup)
            satirEkle(baska, "cevrim", {{"cev_sinavno", 7}, {"cev_ogrno", 5}});
        k.arsiv("F3202307.ZIP", k.yedekIcerigi() + QList<ZipEntry>{{ad, baska}});
        QCOMPARE(ZipReader::entries(k.yedek + "/F3202307.ZIP").last(), ad);
        const QStringList once = k.saklananlar();
        geriYukle(k, "F3202307.ZIP",
                  {.textContains = QStringLiteral("YEDEKLER GERİ ALINAMADI.\r\n\r\nYedekteki '") + ad +
                                   QStringLiteral("' dosyasının adı, yedek geri yüklenirken olduğu gibi kullanılamaz.")});
        QCOMPARE(k.saklananlar(), once);
    }

    // An archive whose name ends like the joined floppy set is the user's, and stays, whether the
    // restore takes it or refuses it.
    void archiveNamedLikeJoinedSetStays_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("alinir");
        QTest::newRow("restored") << "F1202301TEMP.ZIP" << true;
        QTest::newRow("refused") << "F1202301-temp.zip" << false;
    }
    void archiveNamedLikeJoinedSetStays()
    {
        QFETCH(QString, ad);
        QFETCH(bool, alinir);
        GeriYuklemeKoku k;
        yaz(k.kok.yol("notlar.txt"), "not");
        const QString yol = k.arsiv(ad, k.yedekIcerigi() + (alinir ? QList<ZipEntry>{} : QList<ZipEntry>{{"NOTLAR.TXT", k.kok.yol("notlar.txt")}}));
        const QByteArray arsiv = oku(yol);
        geriYukle(k, ad, alinir ? bitti() : alinamadi());
        QCOMPARE(oku(yol), arsiv);
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), alinir ? oku(k.sablonSinav) : QByteArray("<yok>"));
    }

    // A rollback journal left hot beside the database that the restore replaces belongs to the
    // replaced one: the restored database opens with the archive's rows.
    void hotJournalOfReplacedDatabaseIsSetAside()
    {
        GeriYuklemeKoku k;
        const QString eski = k.kok.yol("Data/2023/7/SINAV.MDB");
        QDir().mkpath(QFileInfo(eski).path());
        QVERIFY(QFile::copy(k.sablonSinav, eski));
        satirEkle(eski, "cevrim", {{"cev_sinavno", 7}, {"cev_ogrno", 1}, {"cev_ogradsoyad", "ESKI"}});
        yaz(eski + "-journal", sicakGunluk(eski));
        const QString yeni = k.kok.yol("yeni.mdx");
        QVERIFY(QFile::copy(k.sablonSinav, yeni));
        satirEkle(yeni, "cevrim", {{"cev_sinavno", 7}, {"cev_ogrno", 1}, {"cev_ogradsoyad", "YENI"}});
        k.arsiv("F3202307.ZIP", {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", yeni}});
        // The student's name differs: the question names the exam, though its count is the same.
        k.kutular.expect({.textContains = QStringLiteral("2023-2024 yılı 7 numaralı sınav: şimdi '', 1 öğrenci; yedekte "
                                                         "'', 1 öğrenci (bilgileri farklı)"),
                          .answer = Answer::Yes});
        geriYukle(k, "F3202307.ZIP", bitti());
        QCOMPARE(CoreTestRoot::tekDeger(eski, "select cev_ogradsoyad from cevrim where cev_ogrno = 1").toString(),
                 QStringLiteral("YENI"));
        QCOMPARE(QDir(QFileInfo(eski).path()).entryList(QDir::Files), QStringList{"SINAV.MDB"});
    }

    // A replaced file kept aside that cannot be removed after every swap stays under its kept name,
    // and the closing message says so, naming it.
    void keptFileThatStaysIsNamed()
    {
        GeriYuklemeKoku k;
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB"), "eski sinav");
        // Not a log at all but a folder of the user's, which the restore must not delete.
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB-wal/benim.txt"), "benim");
        k.arsiv("F3202307.ZIP", k.yedekIcerigi());
        const QString kalan = k.kok.yol("Data/2023/7/SINAV.MDB-wal.eski");
        geriYukle(k, "F3202307.ZIP",
                  {.textContains = bitti().textContains + "\r\n\r\nYerine yenisi konan şu eski dosyalar silinemedi; "
                                   "yeni dosyaların yanında duruyor, elle silebilirsiniz:\r\n" + Fs::display(kalan),
                   .blankTitle = true});
        QCOMPARE(oku(kalan + "/benim.txt"), QByteArray("benim"));
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), oku(k.sablonSinav));
    }

    // An archive that declares more than the disks hold is refused before anything is unpacked,
    // naming the disk with the total it needs against its free space, and what makes the total up,
    // each file in whole blocks of its disk: in the temporary folder the archive's whole unpacked,
    // the copy of the catalogue as it stands (the start-up database with its log) and the archive's
    // start-up database merged with it, with the merge's log; in the data root every file again
    // beside its target, the merged start-up database twice, and the restore's record. The
    // temporary folder is named by what it is for, as its made-up name is gone when the box closes.
    void archiveLargerThanTheDisksIsRefused()
    {
        GeriYuklemeKoku k;
        bildirilenBoyutlarla(k.yedek + "/F3202307.ZIP",
                             {{"STARTUP.MDB", "s", 1}, {"7/SINAV.MDB", "t", 1}, {"7/BUYUK.MDB", "x", quint64(1) << 46}});
        const QStringList once = k.saklananlar();
        const QStorageInfo disk(k.kok.dir.path());
        QVERIFY(QStorageInfo(k.yedek).rootPath() == disk.rootPath());
        const qint64 blok = disk.blockSize();
        const auto bloklar = [blok](qint64 bayt) { return (bayt + blok - 1) / blok * blok; };
        // The program's start-up database now: "onceki" with its log "eski log", 14 bytes; merged
        // with the archive's 1 byte, 15.
        const qint64 gecici = (qint64(1) << 46) + 2 * blok + bloklar(14) + bloklar(15) + bloklar(15 + 4096) + bloklar(32768);
        const qint64 veriEnAz = (qint64(1) << 46) + blok + 2 * bloklar(15) + bloklar(4096) + bloklar(1024);
        const auto bayt = [](qint64 b) { return Regional::format(double(b), "###,###,###,###,##0"); };
        geriYukle(k, "F3202307.ZIP",
                  {.textContains = "Yedeği açmak için diskte yeterli boş yer yok.\r\n'" + Fs::display(disk.rootPath()) +
                                   "' diskinde gereken yer ",
                   .whileShown = [&](const BoxRequest& kutu) {
                       static const QRegularExpression kalip(
                           "gereken yer ([0-9.]+) byte, boş yer [0-9.]+ byte\\.\r\n    yedeğin açılacağı geçici klasör için "
                           "([0-9.]+) byte\r\n    veri klasörü '(.*)' için ([0-9.]+) byte\r\nLütfen diskte yer açıp "
                           "tekrar deneyiniz\\.$");
                       const auto m = kalip.match(kutu.text);
                       QVERIFY2(m.hasMatch(), qPrintable(kutu.text));
                       const auto sayi = [&](int i) { return m.captured(i).remove('.').toLongLong(); };
                       QCOMPARE(m.captured(2), bayt(gecici));
                       QCOMPARE(m.captured(3), Fs::display(ctx().VeriYolu));
                       QVERIFY2(sayi(4) >= veriEnAz && sayi(4) <= veriEnAz + 4 * blok, qPrintable(kutu.text));
                       QCOMPARE(sayi(1), sayi(2) + sayi(4));
                       QVERIFY(!kutu.text.contains(k.yedek));
                   }});
        QCOMPARE(k.saklananlar(), once);
    }

    // A swap that fails and an original that then cannot go back in its place: the message says
    // where that original is, and it is there whole.
    void originalThatCannotGoBackIsNamed()
    {
        GeriYuklemeKoku k;
        const QString sinav = k.kok.yol("Data/2023/7/SINAV.MDB");
        yaz(sinav, "eski sinav");
        k.arsiv("F3202307.ZIP", k.yedekIcerigi());
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, "F3202307.ZIP");
        k.kutular.expect({.textContains = alinamadi().textContains + "\r\n\r\nYedekteki '7/SINAV.MDB' dosyası '" + sinav +
                                          "' yerine konamadı: disk okuma-yazma hatası.\r\n\r\nŞu dosyaların önceki hâlleri eski yerlerine konamadı; yanlarında "
                                          "başka bir adla duruyorlar. Lütfen her birini elle eski adına getiriniz:\r\n'" +
                                          sinav + "': '" + sinav + ".eski'"});
        engelliHedef = QFile::encodeName(sinav);
        const auto serbest = qScopeGuard([] { engelliHedef.clear(); });
        tikla(&w, "cmdYedekAc");
        engelliHedef.clear();
        k.dogrula();
        QCOMPARE(oku(sinav + ".eski"), QByteArray("eski sinav"));
        QVERIFY(!QFileInfo::exists(sinav));
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
    }

    // Each refusal names the entry (or the archive, when no entry can be named) and the cause, says
    // that nothing was replaced (never that an earlier version could not be put back from a kept
    // copy that does not exist), and every stored file is as it was. A rename that fails stands
    // for a target that takes no writes; names holding control characters are shown escaped.
    void refusalNamesEntryAndCause_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("engel");      // a rename onto this path fails
        QTest::addColumn<int>("hata");           // with this error
        QTest::addColumn<QString>("beklenen");   // "%k" the working root
        const QString sinav = "Yedekteki '7/SINAV.MDB' dosyası '%k/Data/2023/7/SINAV.MDB' yerine konamadı";
        QTest::newRow("entry named twice") << "ikiz" << "" << 0
            << "Yedekteki '7/SINAV.MDB' dosyası arşivde iki kez geçiyor; hangisinin geri yükleneceği belli değil.";
        // Shown shortened in its middle, with its length.
        QTest::newRow("path of 8 KB") << "uzun" << "" << 0
            << "Yedekteki '7/" + QString(200, 'A') + "/" + QString(37, 'A') + "…" + QString(70, 'A') +
                   "/SINAV.MDB (8051 karakter)' dosyasının adı, yedek geri yüklenirken olduğu gibi kullanılamaz. Yol, dosya "
               "sisteminin taşıyabileceğinden uzun.";
        QTest::newRow("read-only mount") << "" << "Data/2023/7/SINAV.MDB.eski" << int(EROFS)
            << sinav + "; o dosya kenara alınamadı: disk salt okunur bağlanmış.";
        QTest::newRow("immutable exam database") << "" << "Data/2023/7/SINAV.MDB.eski" << int(EPERM)
            << sinav + "; o dosya kenara alınamadı: değiştirilmesine izin verilmiyor (dosya ya da klasör korumalı).";
        QTest::newRow("log that cannot be moved aside") << "" << "Data/2023/7/SINAV.MDB-wal.eski" << int(EIO)
            << sinav + "; günlüğü '%k/Data/2023/7/SINAV.MDB-wal' kenara alınamadı: disk okuma-yazma hatası.";
        QTest::newRow("start-up database after the exam's") << "" << "Startup.mdb.eski" << int(EPERM)
            << "Yedekteki 'STARTUP.MDB' dosyası '%k/Startup.mdb' yerine konamadı; o dosya kenara alınamadı: "
               "değiştirilmesine izin verilmiyor (dosya ya da klasör korumalı).";
        QTest::newRow("swap onto a new file") << "" << "Data/2023/STARTUP.MDB" << int(ENOSPC)
            << "Yedekteki 'STARTUP.MDB' dosyası '%k/Data/2023/STARTUP.MDB' yerine konamadı: diskte yer kalmadı.";
        QTest::newRow("folder that cannot be made") << "klasor" << "" << 0
            << "Yedekteki '9/SINAV.MDB' dosyası için '%k/Data/2023/9' klasörü oluşturulamadı: o adda başka türden "
               "bir dosya ya da klasör var.";
        QTest::newRow("entry holding more than it declares") << "fazla" << "" << 0
            << "Yedekteki '7/SINAV.MDB' dosyası arşivin bildirdiğinden fazla bilgi taşıyor; arşiv bozuk.";
        QTest::newRow("CRC mismatch") << "crc" << "" << 0
            << "Yedekteki '7/SINAV.MDB' dosyası bozuk: arşivdeki bilgisi denetim toplamını (CRC) tutmuyor ya da okunamıyor.";
        QTest::newRow("truncated archive") << "kesik" << "" << 0
            << "'%k/Data/YEDEK/F3202307.ZIP' yedeği okunamadı: arşiv eksik ya da bozuk (yarıda kesilmiş olabilir).";
        QTest::newRow("entry that is not a database") << "metin" << "" << 0
            << "Yedekteki '7/SINAV.MDB' dosyası bir veritabanı değil.";
        QTest::newRow("damaged exam database") << "bozuk" << "" << 0
            << "Yedekteki '7/SINAV.MDB' dosyası bozuk: veritabanı okunamıyor.";
        QTest::newRow("exam database with a page in the middle damaged") << "sayfa" << "" << 0
            << "Yedekteki '7/SINAV.MDB' dosyası bozuk: veritabanının bazı sayfaları okunamıyor.";
        QTest::newRow("start-up database without its tables") << "rol" << "" << 0
            << "Yedekteki 'STARTUP.MDB' dosyası başlangıç veritabanı (STARTUP.MDB) olamaz: 'Kullanicilar' tablosu yok.";
        QTest::newRow("name holding CR LF") << "satir" << "" << 0
            << "Yedekteki '7/SI\\r\\nNAV.MDB' dosyası bozuk: veritabanı okunamıyor.";
    }
    void refusalNamesEntryAndCause()
    {
        QFETCH(QString, durum);
        QFETCH(QString, engel);
        QFETCH(int, hata);
        QFETCH(QString, beklenen);
        GeriYuklemeKoku k;
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB"), "eski sinav");
        yaz(k.kok.yol("Data/2023/7/SINAV.MDB-wal"), "eski sinav log");
        yaz(k.kok.yol("Data/2023/STARTUP.MDB.not"), "yilin");
        const QString ad = "F3202307.ZIP";
        const QString yol = k.yedek + "/" + ad;
        QList<ZipEntry> girdiler = k.yedekIcerigi();
        if (durum == "ikiz") {
            bildirilenBoyutlarla(yol, {{"STARTUP.MDB", "s", 1}, {"7/SINAV.MDB", "t", 1}, {"7/SINAV.MDB", "u", 1}});
        } else if (durum == "uzun") {
            QString uzun = "7/";
            for (int i = 0; i < 40; ++i)
                uzun += QString(200, QLatin1Char('A')) + "/";
            k.arsiv(ad, girdiler + QList<ZipEntry>{{uzun + "SINAV.MDB", k.sablonSinav}});
        } else if (durum == "klasor") {
            yaz(k.kok.yol("Data/2023/9"), "engel");
            k.arsiv(ad, girdiler + QList<ZipEntry>{{"9/SINAV.MDB", k.sablonSinav}});
        } else if (durum == "fazla") {
            // The entry's deflated data unpacks to more than its headers declare.
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", k.sablonSinav}});
            QByteArray b = oku(yol);
            const quint32 gercek = quint32(QFileInfo(k.sablonSinav).size());
            const qsizetype yerel = b.indexOf("7/SINAV.MDB") - 30;
            const qsizetype merkez = b.lastIndexOf("7/SINAV.MDB") - 46;
            for (const qsizetype alan : {yerel + 22, merkez + 24}) {
                QCOMPARE(qFromLittleEndian<quint32>(b.constData() + alan), gercek);
                qToLittleEndian<quint32>(1000, b.data() + alan);
            }
            yaz(yol, b);
        } else if (durum == "crc") {
            bildirilenBoyutlarla(yol, {{"7/SINAV.MDB", "veri", 4}});
        } else if (durum == "kesik") {
            k.arsiv(ad, girdiler);
            yaz(yol, oku(yol).left(QFileInfo(yol).size() / 2));
        } else if (durum == "metin" || durum == "bozuk" || durum == "satir") {
            const QString dosya = k.kok.yol("icerik.mdx");
            yaz(dosya, durum != "metin" ? QByteArray("SQLite format 3\0", 16) + QByteArray(1000, 'x') : QByteArray("metin"));
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {durum == "satir" ? "7/SI\r\nNAV.MDB" : "7/SINAV.MDB", dosya}});
        } else if (durum == "sayfa") {
            const QString dosya = k.kok.yol("sayfa.mdx");
            QVERIFY(QFile::copy(k.sablonSinav, dosya));
            {
                auto vt = db::Database::open(dosya);
                vt->execute("BEGIN");
                for (int no = 1; no < 600; ++no)
                    vt->execute("INSERT INTO cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) VALUES (7, ?, ?)",
                                {no, QStringLiteral("ÖĞRENCİ ADI %1").arg(no)});
                vt->execute("COMMIT");
            }
            ortaSayfayiBoz(dosya, "cevrim");
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonStartup}, {"7/SINAV.MDB", dosya}});
        } else if (durum == "rol") {
            k.arsiv(ad, {{"STARTUP.MDB", k.sablonSinav}, {"7/SINAV.MDB", k.sablonSinav}});
        } else {
            k.arsiv(ad, girdiler);
        }
        const QStringList once = k.saklananlar();
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, ad);
        k.kutular.expect({.textContains = alinamadi().textContains + "\r\n\r\n" +
                                          QString(beklenen).replace("%k", k.kok.dir.path()) +
                                          "\r\nHiçbir dosya değiştirilmedi.",
                          .whileShown = [](const BoxRequest& kutu) {
                              QVERIFY2(!kutu.text.contains(".eski"), qPrintable(kutu.text));
                              QCOMPARE(kutu.text.count("\r\n"), 3);
                          }});
        engelliHedef = engel.isEmpty() ? QByteArray() : QFile::encodeName(k.kok.yol(engel));
        engelHatasi = hata;
        const auto serbest = qScopeGuard([] {
            engelliHedef.clear();
            engelHatasi = EIO;
        });
        tikla(&w, "cmdYedekAc");
        engelliHedef.clear();
        k.dogrula();
        QCOMPARE(k.saklananlar(), once);
        QCOMPARE(agac(k.kok.dir.path(), [](const QString& a) { return a.contains(".geri") || a.contains(".eski"); }),
                 QStringList{});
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
        reddedilir(k, "ESKI.ARJ");
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QVERIFY(!QFileInfo::exists(k.kok.yol("SINAV.EXE")));
        QVERIFY(!QFileInfo::exists(k.kok.yol("Data/2019")));
    }

    // A user who may only read the restore's function is refused before anything is replaced or
    // logged, whichever button starts the restore.
    void readOnlyUserIsRefused_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::newRow("restore button") << "cmdYedekAc";
        QTest::newRow("day button") << "cmdYedekAl(1)";
    }
    void readOnlyUserIsRefused()
    {
        QFETCH(QString, dugme);
        GeriYuklemeKoku k;
        ctx().YazmaYetkisi = false;
        ctx().AktifYil = "2023";
        ctx().AktifSinavNo = 7;
        k.arsiv("F2202307.ZIP", k.yedekIcerigi());
        frmyedekac w;
        k.ac(w);
        k.satirSec(w, "F2202307.ZIP");
        k.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."),
                          .title = QStringLiteral("Dikkat!")});
        tikla(&w, dugme);
        k.dogrula();
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QVERIFY(!QFileInfo::exists(k.kok.yol("Data/2023")));
        QVERIFY(!QFileInfo::exists(k.kok.yol("YEDEK_AC.LOG")));
    }

    // An archive that is there but cannot be read, or a folder in its place, is told by its cause
    // and named, by the list's restore and by the day button alike; only a missing one (gone
    // since the list was read, or never there) is not found. Nothing is restored.
    void archiveToldByItsState_data()
    {
        QTest::addColumn<QString>("yer");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("metin");
        const QString okunamadi = QStringLiteral("F1202307.ZIP' dosyası okunamadı: ");
        const QString yok = QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI");
        for (const char* dugme : {"cmdYedekAc", "cmdYedekAl(0)"}) {
            QTest::addRow("unreadable, %s", dugme) << "unreadable" << dugme << okunamadi;
            QTest::addRow("missing, %s", dugme) << "missing" << dugme << yok;
        }
        QTest::newRow("folder, cmdYedekAl(0)") << "folder" << "cmdYedekAl(0)" << okunamadi;
    }
    void archiveToldByItsState()
    {
        QFETCH(QString, yer);
        QFETCH(QString, dugme);
        QFETCH(QString, metin);
        GeriYuklemeKoku k;
        ctx().AktifYil = "2023";
        ctx().AktifSinavNo = 7;
        const QString arsiv = k.arsiv("F1202307.ZIP", k.yedekIcerigi());
        frmyedekac w;
        k.ac(w);
        // The list shows the archive as it was; what lies there is changed after.
        if (dugme == QLatin1String("cmdYedekAc"))
            k.satirSec(w, "F1202307.ZIP");
        if (yer == QLatin1String("missing"))
            QVERIFY(QFile::remove(arsiv));
        else
            QVERIFY(okunamazYerYap(arsiv, yer == QLatin1String("folder")));
        const QStringList once = k.saklananlar();
        k.kutular.expect({.textContains = metin, .icon = Icon::Exclamation});
        tikla(&w, dugme);
        k.dogrula();
        QCOMPARE(k.saklananlar(), once);
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        yeriTemizle(arsiv);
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
        const QByteArray b = disketSeti(k, surucu);
        const QList<QPair<QString, QByteArray>> parcalar = parcalaraBol(b);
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

    // A set whose joined archive does not fit in the temporary folder is told as a full disk, not
    // as a damaged archive, and nothing is restored; with room made the same set restores whole.
    void floppySetOnAFullDisk()
    {
        GeriYuklemeKoku k;
        DoluDisk disk(32 << 20);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk here");
        const QString surucu = k.kok.yol("disket");
        const QByteArray b = disketSeti(k, surucu);
        const QList<QPair<QString, QByteArray>> parcalar = parcalaraBol(b);
        qint64 parcalarinYeri = 0;
        for (const auto& p : parcalar)
            parcalarinYeri += (p.second.size() + DoluDisk::Blok - 1) / DoluDisk::Blok * DoluDisk::Blok;
        const GeciciKlasorBurada gecici(disk.klasor());
        const auto calistir = [&](const ExpectedBox& son) {
            QDir(surucu).removeRecursively();
            yaz(surucu + "/" + parcalar[0].first, parcalar[0].second);
            frmyedekac w;
            k.ac(w);
            tikla(&w, "Option3");
            k.satirSec(w, "F3202307.ZIP.1");
            const QString soru = QStringLiteral("NOLU DİSKETİ TAKINIZ.");
            auto takas = [&](int i) {
                return [&, i](const BoxRequest&) {
                    QDir(surucu).removeRecursively();
                    yaz(surucu + "/" + parcalar[i].first, parcalar[i].second);
                };
            };
            k.kutular.expect({.textContains = "1 " + soru})
                .expect({.textContains = "2 " + soru, .whileShown = takas(1)})
                .expect({.textContains = "3 " + soru, .whileShown = takas(2)})
                .expect(son);
            tikla(&w, "cmdYedekAc");
            k.dogrula();
        };
        QVERIFY(disk.doldur(parcalarinYeri + b.size() / 2));
        calistir({.textContains = QStringLiteral("/TEMP.ZIP' yazılamadı: diskte yer kalmadı.\r\nYedekler geri yüklenmedi."),
                  .title = QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"), .icon = Icon::Exclamation});
        QCOMPARE(oku(k.kok.startup()), QByteArray("onceki"));
        QVERIFY(!QFileInfo::exists(k.kok.yol("Data/2023/7/SINAV.MDB")));
        QVERIFY(!QFileInfo::exists(k.kok.yol("YEDEK_AC.LOG")));
        QCOMPARE(disk.dosyalar(), QStringList());
        QVERIFY(QFile::remove(disk.yol(".dolgu")));
        calistir(bitti());
        QCOMPARE(oku(k.kok.startup()), oku(k.sablonStartup));
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), oku(k.sablonSinav));
    }

    // An ARJ archive is measured before it is unpacked as a zip archive is: with one block fewer free
    // in the temporary folder than its files take, the restore is refused as a full disk, with nothing
    // unpacked or changed; with the room made, the same archive restores whole.
    void arjArchiveLargerThanTheTemporaryDisk()
    {
        GeriYuklemeKoku k;
        DoluDisk disk(32 << 20);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk here");
        k.arjArsivi("ESKI.ARJ", {{"STARTUP.MDB", k.sablonStartup}, {"DATA/2023/7/SINAV.MDB", k.sablonSinav}});
        const auto bloklar = [](qint64 bayt) { return (bayt + DoluDisk::Blok - 1) / DoluDisk::Blok * DoluDisk::Blok; };
        const qint64 acilan = bloklar(QFileInfo(k.sablonStartup).size()) + bloklar(QFileInfo(k.sablonSinav).size());
        const GeciciKlasorBurada gecici(disk.klasor());
        const QStringList once = k.saklananlar();
        QVERIFY(disk.doldur(acilan - DoluDisk::Blok));
        geriYukle(k, "ESKI.ARJ",
                  {.textContains = "Yedeği açmak için diskte yeterli boş yer yok.\r\n'" +
                                   Fs::display(QStorageInfo(disk.klasor()).rootPath()) + "' diskinde gereken yer "});
        QCOMPARE(k.saklananlar(), once);
        QCOMPARE(disk.dosyalar(), QStringList());
        QVERIFY(QFile::remove(disk.yol(".dolgu")));
        geriYukle(k, "ESKI.ARJ", bitti());
        QCOMPARE(oku(k.kok.startup()), oku(k.sablonStartup));
        QCOMPARE(oku(k.kok.yol("Data/2023/7/SINAV.MDB")), oku(k.sablonSinav));
    }

    // The restore's record cannot be written, its disk full: the refusal names the record and the
    // full disk in Turkish and says once that nothing was changed; nothing was.
    void recordOnAFullDiskToldOnce()
    {
        GeriYuklemeKoku k;
        DoluDisk disk(1 << 20);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk here");
        k.arsiv("F3202307.ZIP", k.yedekIcerigi());
        const QString kayit = k.kok.yol("GeriYukleme.plan");
        // The record's place lies on the full disk.
        QVERIFY(QFile::link(disk.yol("GeriYukleme.plan"), kayit));
        QVERIFY(disk.doldur(0));
        const QStringList once = k.saklananlar();
        QString metin;
        geriYukle(k, "F3202307.ZIP",
                  {.textContains = alinamadi().textContains, .whileShown = [&](const BoxRequest& b) { metin = b.text; }});
        QVERIFY2(metin.contains("Geri yüklemenin kaydı '" + Fs::display(kayit) +
                                "' yazılamadı: diskte yer kalmadı ya da disk yazılamıyor.\r\nHiçbir dosya değiştirilmedi."),
                 qPrintable(metin));
        QCOMPARE(metin.count("Hiçbir dosya değiştirilmedi."), 1);
        QVERIFY2(!metin.contains(QRegularExpression("[A-Za-z]+ (error|space|device)")), qPrintable(metin));
        QCOMPARE(k.saklananlar(), once);
        QCOMPARE(disk.dosyalar(), QStringList());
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

    // A legacy archive of the program folder, with what a year folder holds under DATA\<year>.
    void arjArchiveIsRestored_data()
    {
        QTest::addColumn<QString>("ek");
        QTest::addColumn<QString>("basilan");  // pressed whenever the unpacking lets events through
        QTest::newRow("start-up and exam databases") << QString() << QString();
        QTest::newRow("user's copy beside an exam's database") << "DATA/2019/2/SINAV - Kopya.MDB" << QString();
        QTest::newRow("beside the year's start-up copy") << "DATA/2019/Arsiv.mdb" << QString();
        // Neither closes the window under the restore nor starts another: one restore, whole.
        QTest::newRow("exit") << QString() << "cmdCikis";
        QTest::newRow("restore again") << QString() << "cmdYedekAc";
        QTest::newRow("Esc") << QString() << "Esc";
    }
    void arjArchiveIsRestored()
    {
        QFETCH(QString, ek);
        QFETCH(QString, basilan);
        GeriYuklemeKoku k;
        QList<ZipEntry> girdiler{{"STARTUP.MDB", k.sablonStartup}, {"DATA/2019/2/SINAV.MDB", k.sablonSinav}};
        if (!ek.isEmpty())
            girdiler.append({ek, k.sablonSinav});
        k.arjArsivi("ESKI.ARJ", girdiler);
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
        for (const ZipEntry& g : girdiler.mid(1))
            QCOMPARE(oku(k.kok.yol("Data" + g.name.mid(4))), oku(k.sablonSinav));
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
