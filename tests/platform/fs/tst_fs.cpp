#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"
#include "platform/fs/FileTimes.h"
#include "platform/fs/TempFolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TstFs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void resolve_data();
    void resolve();
    void resolveRelativeAndDrive();
    void display_data();
    void display();
    void exists_data();
    void exists();
    void timesWithHead_data();
    void timesWithHead();
    void atomicWriteKeepsOldContentOnFailure();
    void copyDeleteAndFolders();
    void copyTreeReplacesAndCreates();
    void failingStepSaysSoAndChangesNothing_data();
    void failingStepSaysSoAndChangesNothing();
    void roots();
    void relativeRootsAreMadeAbsolute_data();
    void relativeRootsAreMadeAbsolute();
    void tempFolder();
    void tempFolderThatCannotBeMade_data();
    void tempFolderThatCannotBeMade();
    void leftTempFolders_data();
    void leftTempFolders();
    void undecodableFiles();

private:
    QString write(const QString& rel, const QByteArray& data = "x");
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

QString TstFs::write(const QString& rel, const QByteArray& data)
{
    const QString p = m_root + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("fixture");
    return p;
}

void TstFs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->path();
    write(QStringLiteral("Data/2024/3/SINAV.MDB"));
    write(QStringLiteral("Data/2024/3/sinav.mdbx"));
    write(QStringLiteral("kurum.INI"));
    write(QStringLiteral("Both/a.txt"));
    write(QStringLiteral("Both/A.TXT"));
}

void TstFs::resolve_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("backslashes and case") << "\\DATA\\2024\\3\\sinav.mdb" << "/Data/2024/3/SINAV.MDB";
    QTest::newRow("exact kept") << "/Data/2024/3/sinav.mdbx" << "/Data/2024/3/sinav.mdbx";
    QTest::newRow("file in root") << "\\KURUM.ini" << "/kurum.INI";
    QTest::newRow("missing tail kept") << "\\data\\2025\\New\\x.ini" << "/Data/2025/New/x.ini";
    QTest::newRow("missing middle stops matching") << "/data/none/DATA" << "/Data/none/DATA";
    QTest::newRow("trailing separator") << "\\data\\2024\\" << "/Data/2024/";
    QTest::newRow("doubled separators") << "\\\\data\\\\2024" << "/Data/2024";
    QTest::newRow("exact spelling wins") << "/Both/A.TXT" << "/Both/A.TXT";
    QTest::newRow("exact spelling wins too") << "/both/a.txt" << "/Both/a.txt";
}

void TstFs::resolve()
{
    QFETCH(QString, given);
    QFETCH(QString, resolved);
    QCOMPARE(Fs::resolve(m_root + given), m_root + resolved);
}

void TstFs::resolveRelativeAndDrive()
{
    const QString old = QDir::currentPath();
    QDir::setCurrent(m_root);
    QCOMPARE(Fs::resolve(QStringLiteral("data\\2024\\3\\Sinav.Mdb")), QStringLiteral("Data/2024/3/SINAV.MDB"));
    QCOMPARE(Fs::resolve(QStringLiteral(".\\DATA")), QStringLiteral("./Data"));
    QDir::setCurrent(old);
    QCOMPARE(Fs::resolve(QStringLiteral("C:\\")), QStringLiteral("/"));
    QCOMPARE(Fs::resolve(QStringLiteral("a:")), QStringLiteral("/"));
    QCOMPARE(Fs::resolve(QStringLiteral("C:") + m_root + QStringLiteral("\\DATA")), m_root + QStringLiteral("/Data"));
}

void TstFs::display_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown"); // with "/" for the system's separator
    QTest::newRow("program's backslashes") << "/veri\\optik\\small.dat" << "/veri/optik/small.dat";
    QTest::newRow("mixed") << "/veri/optik\\small.dat" << "/veri/optik/small.dat";
    QTest::newRow("nothing looked up") << "\\DATA\\yok" << "/DATA/yok";
    QTest::newRow("empty") << "" << "";
}

void TstFs::display()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QCOMPARE(Fs::display(given), QDir::toNativeSeparators(shown));
}

void TstFs::exists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("folderFlag");
    QTest::addColumn<bool>("result");
    QTest::newRow("file") << "\\data\\2024\\3\\sinav.mdb" << false << true;
    QTest::newRow("file with flag") << "/Data/2024/3/SINAV.MDB" << true << true;
    QTest::newRow("folder without flag") << "/Data/2024" << false << false;
    QTest::newRow("folder with flag") << "\\DATA\\2024" << true << true;
    QTest::newRow("missing") << "/Data/2023" << true << false;
    QTest::newRow("missing file") << "/nope.ini" << false << false;
    QTest::newRow("wildcard without flag") << "/Data/2024/3/*.MDB" << false << false;
    QTest::newRow("wildcard with flag") << "/Data/2024/3/*.mdb" << true << true;
    QTest::newRow("wildcard no match") << "/Data/2024/3/*.zip" << true << false;
}

void TstFs::exists()
{
    QFETCH(QString, path);
    QFETCH(bool, folderFlag);
    QFETCH(bool, result);
    QCOMPARE(Fs::exists(m_root + path, folderFlag), result);
}

// The times and first bytes of a file read through one opening: the same times as the file's own
// look, the bytes it starts with; nothing where no file can be read (a pipe neither blocks nor
// counts as a file).
void TstFs::timesWithHead_data()
{
    QTest::addColumn<QString>("rel");
    QTest::addColumn<QByteArray>("content");   // written first, when the row makes a file
    QTest::addColumn<QByteArray>("head");      // what the first 8 bytes read
    QTest::addColumn<bool>("file");
    QTest::newRow("longer than the head") << "uzun.db" << QByteArray("SQLite format 3") << QByteArray("SQLite f") << true;
    QTest::newRow("shorter than the head") << "kisa.db" << QByteArray("abc") << QByteArray("abc") << true;
    QTest::newRow("empty") << "bos.db" << QByteArray() << QByteArray() << true;
    QTest::newRow("missing") << "yok.db" << QByteArray() << QByteArray() << false;
    QTest::newRow("folder") << "Data" << QByteArray() << QByteArray() << false;
    QTest::newRow("pipe") << "boru" << QByteArray() << QByteArray() << false;
}

void TstFs::timesWithHead()
{
    QFETCH(QString, rel);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, head);
    QFETCH(bool, file);
    const QString path = m_root + QLatin1Char('/') + rel;
    if (rel == QLatin1String("boru"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (file)
        write(rel, content);
    QByteArray read("left from before");
    const FileTimes times = FileTimes::withHead(path, 8, read);
    QCOMPARE(read, head);
    QCOMPARE(times, FileTimes::of(path));
    QCOMPARE(times.size, file ? qint64(content.size()) : qint64(-1));
}

void TstFs::atomicWriteKeepsOldContentOnFailure()
{
    const QString p = m_root + QStringLiteral("/kurum.ini");
    Fs::writeFileAtomic(p, "[KURUM]\r\n");
    QFile f(m_root + QStringLiteral("/kurum.INI"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[KURUM]\r\n"));
    try {
        Fs::writeFileAtomic(m_root + QStringLiteral("/missing/folder/x.ini"), "x");
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 76); // told as a folder not there
    }
}

void TstFs::copyDeleteAndFolders()
{
    const QString src = write(QStringLiteral("src.bin"), "new content");
    const QString dst = write(QStringLiteral("DST.bin"), "old");
    QVERIFY(Fs::copyFile(src, m_root + QStringLiteral("/dst.BIN")));
    QFile f(dst);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new content"));
    f.close();
    QVERIFY(!Fs::copyFile(m_root + QStringLiteral("/absent"), dst));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new content"));

    QFile::setPermissions(src, QFileDevice::ReadOwner);
    QVERIFY(Fs::deleteAny(m_root + QStringLiteral("/SRC.BIN")));
    QVERIFY(!QFile::exists(src));
    QVERIFY(Fs::deleteAny(m_root + QStringLiteral("/never.bin")));

    QVERIFY(Fs::mkpath(m_root + QStringLiteral("\\data\\x\\y\\z")));
    QVERIFY(QFileInfo(m_root + QStringLiteral("/Data/x/y/z")).isDir());

    write(QStringLiteral("Data/x/ro.txt"));
    QFile::setPermissions(m_root + QStringLiteral("/Data/x/ro.txt"), QFileDevice::ReadOwner);
    QVERIFY(Fs::clearFolder(m_root + QStringLiteral("/DATA/X")));
    QVERIFY(QFileInfo(m_root + QStringLiteral("/Data/x")).isDir());
    QVERIFY(QDir(m_root + QStringLiteral("/Data/x")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(Fs::clearFolder(m_root + QStringLiteral("/no/such/folder")));

    QCOMPARE(Fs::shortPath(m_root + QStringLiteral("/KURUM.INI")), m_root + QStringLiteral("/kurum.INI"));
    QCOMPARE(Fs::shortPath(m_root + QStringLiteral("/none.ini")), QString());
    QVERIFY(Fs::diskFree(m_root) > 0);
}

void TstFs::failingStepSaysSoAndChangesNothing_data()
{
    QTest::addColumn<QString>("islem");
    for (const char* islem : {"write", "copy", "remove", "removeFolder", "mkpath", "rename", "setPermissions", "sync"})
        QTest::newRow(islem) << QString::fromLatin1(islem);
}

// Each step of the layer made to fail as a held file, a full disk or a read-only folder would:
// the step says so (false, or PlatformError 75 naming the file) and every file stays as it was.
void TstFs::failingStepSaysSoAndChangesNothing()
{
    QFETCH(QString, islem);
    const QString dosya = write(QStringLiteral("Data/kayit.ini"), "old");
    write(QStringLiteral("Tek/a.txt"));
    const QString klasor = m_root + QStringLiteral("/Data");
    DiskSteps::setFailure([islem](const QString& adim, const QString&) { return adim == islem; });
    const auto temizle = qScopeGuard([] { DiskSteps::setFailure({}); });
    const auto durum = [&] {
        QStringList l;
        QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.nextFileInfo());
            QFile icerik(f.filePath());
            l << f.filePath() + QLatin1Char(' ') + QString::number(f.permissions())
                    + (f.isFile() && icerik.open(QIODevice::ReadOnly) ? QString::fromLatin1(icerik.readAll()) : QString());
        }
        l.sort();
        return l;
    };
    const QStringList once = durum();
    const auto atar = [](const std::function<void()>& adim) {
        try {
            adim();
        } catch (const PlatformError& e) {
            return e.number() == 75 && e.description().contains(QLatin1String("kayit.ini"));
        }
        return false;
    };
    if (islem == QLatin1String("write")) {
        QVERIFY(atar([&] { Fs::writeFileAtomic(dosya, "new"); }));
        QVERIFY(atar([&] { Fs::writeChecked(dosya, "new"); }));
    } else if (islem == QLatin1String("copy")) {
        QVERIFY(!Fs::copyFile(dosya, klasor + QStringLiteral("/kopya.ini")));
    } else if (islem == QLatin1String("remove")) {
        QVERIFY(!Fs::deleteAny(dosya));
        QVERIFY(!Fs::clearFolder(m_root + QStringLiteral("/Tek")));
    } else if (islem == QLatin1String("removeFolder")) {
        QVERIFY(!Fs::removeFolder(klasor));
        QVERIFY(Fs::mkpath(klasor + QStringLiteral("/bos")));
        const QStringList bosIle = durum();
        QVERIFY(!Fs::removeEmptyFolder(klasor + QStringLiteral("/bos")));
        QCOMPARE(durum(), bosIle);
        DiskSteps::setFailure({});
        QVERIFY(Fs::removeEmptyFolder(klasor + QStringLiteral("/bos")));
    } else if (islem == QLatin1String("mkpath")) {
        QVERIFY(!Fs::mkpath(klasor + QStringLiteral("/yeni/alt")));
        QVERIFY(Fs::mkpath(klasor));   // there already
    } else if (islem == QLatin1String("rename")) {
        QVERIFY(!Fs::rename(dosya, klasor + QStringLiteral("/yeni.ini")));
        QVERIFY(!Fs::rename(klasor, m_root + QStringLiteral("/Veri")));
    } else if (islem == QLatin1String("setPermissions")) {
        QVERIFY(!Fs::setPermissions(dosya, QFileDevice::ReadOwner));
    } else if (islem == QLatin1String("sync")) {
        QVERIFY(!Fs::syncFolderOf(dosya));
    }
    QCOMPARE(durum(), once);
}

void TstFs::copyTreeReplacesAndCreates()
{
    write(QStringLiteral("target/3/SINAV.MDB"), "old");
    write(QStringLiteral("target/keep.txt"), "keep");
    Fs::copyTree(m_root + QStringLiteral("/data/2024"), m_root + QStringLiteral("/TARGET"));
    QFile f(m_root + QStringLiteral("/target/3/SINAV.MDB"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("x"));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/target/3/sinav.mdbx")));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/target/keep.txt")));

    Fs::copyTree(m_root + QStringLiteral("/Data"), m_root + QStringLiteral("/new/deep"));
    QVERIFY(QFile::exists(m_root + QStringLiteral("/new/deep/2024/3/SINAV.MDB")));
    Fs::copyTree(m_root + QStringLiteral("/absent"), m_root + QStringLiteral("/never"));
    QVERIFY(!QFile::exists(m_root + QStringLiteral("/never")));
}

void TstFs::roots()
{
    qputenv("SINAV_VERI_YOLU", (m_root + QStringLiteral("\\DATA\\")).toLocal8Bit());
    QCOMPARE(Fs::dataRoot(), m_root + QStringLiteral("/Data"));
    QCOMPARE(Fs::systemFolder(), m_root + QStringLiteral("/Data/sistem"));
    QVERIFY(QFileInfo(Fs::systemFolder()).isDir());
    qunsetenv("SINAV_VERI_YOLU");
    QCOMPARE(Fs::dataRoot(), QCoreApplication::applicationDirPath());
}

// A data root named in any form is the same absolute folder wherever a path is built from it:
// relative to the current folder, with "." and "..", through a link (kept as named), with blanks
// and an apostrophe.
void TstFs::relativeRootsAreMadeAbsolute_data()
{
    QTest::addColumn<QString>("ad");        // as the environment names it, from the current folder m_root
    QTest::addColumn<QString>("beklenen");  // relative to m_root
    QTest::newRow("absolute") << "%r/roots/term" << "roots/term";
    QTest::newRow("relative") << "roots/term" << "roots/term";
    QTest::newRow("relative, trailing separator") << "roots\\term\\" << "roots/term";
    QTest::newRow("dot and dot-dot") << "./roots/x/../term" << "roots/term";
    QTest::newRow("up and back") << "../%b/roots/term" << "roots/term";
    QTest::newRow("through a link") << "bag/term" << "bag/term";
    QTest::newRow("blanks and an apostrophe") << "roots/Okul'un Verileri" << "roots/Okul'un Verileri";
}

void TstFs::relativeRootsAreMadeAbsolute()
{
    QFETCH(QString, ad);
    QFETCH(QString, beklenen);
    QDir().mkpath(m_root + QStringLiteral("/roots/term"));
    QDir().mkpath(m_root + QStringLiteral("/roots/Okul'un Verileri"));
    QVERIFY(QFile::link(m_root + QStringLiteral("/roots"), m_root + QStringLiteral("/bag")));
    const QString eski = QDir::currentPath();
    const auto geri = qScopeGuard([&] {
        QDir::setCurrent(eski);
        qunsetenv("SINAV_VERI_YOLU");
    });
    QVERIFY(QDir::setCurrent(m_root));
    ad.replace(QStringLiteral("%r"), m_root).replace(QStringLiteral("%b"), QFileInfo(m_root).fileName());
    qputenv("SINAV_VERI_YOLU", QFile::encodeName(ad));
    const QString kok = Fs::dataRoot();
    QCOMPARE(kok, m_root + QLatin1Char('/') + beklenen);
    // The same folder after the current folder changed.
    QVERIFY(QDir::setCurrent(QDir::rootPath()));
    QVERIFY(QFileInfo(kok).isDir());
    QCOMPARE(Fs::resolve(kok + QStringLiteral("\\DATA")), kok + QStringLiteral("/DATA"));
}

// A temporary folder of the program's own: made in the system's temporary folder, empty, and gone
// with everything in it when the object goes.
void TstFs::tempFolder()
{
    const QByteArray eski = qgetenv("TMPDIR");
    const auto geri = qScopeGuard([&] { qputenv("TMPDIR", eski); });
    qputenv("TMPDIR", QFile::encodeName(m_root));
    QString yol;
    {
        const TempFolder t;
        QVERIFY(t.isValid());
        yol = t.path();
        QCOMPARE(QFileInfo(yol).path(), m_root);
        QCOMPARE(QDir(yol).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        const TempFolder ikinci;
        QVERIFY(ikinci.isValid() && ikinci.path() != yol);
        write(QDir(m_root).relativeFilePath(t.filePath(QStringLiteral("a/b.txt"))));
    }
    QVERIFY(!QFileInfo::exists(yol));
}

// A temporary folder that cannot be made names the folder it was to be made in and the cause, in
// Turkish, and nothing of it stays; the next one, once the cause is gone, is made afresh.
void TstFs::tempFolderThatCannotBeMade_data()
{
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("neden");
    QTest::addColumn<int>("numara");
    QTest::newRow("the file layer's step fails") << 0 << "disk okuma-yazma hatası" << 75;
    QTest::newRow("the temporary folder is missing") << 1 << "dosya ya da klasör bulunamadı" << 76;
    QTest::newRow("the temporary folder is a file") << 2 << "o adda başka türden bir dosya ya da klasör var" << 75;
}

void TstFs::tempFolderThatCannotBeMade()
{
    QFETCH(int, durum);
    QFETCH(QString, neden);
    QFETCH(int, numara);
    const QByteArray eski = qgetenv("TMPDIR");
    const auto geri = qScopeGuard([&] {
        qputenv("TMPDIR", eski);
        DiskSteps::setFailure({});
    });
    QString gecici = m_root + QStringLiteral("/gecici");
    if (durum == 0) {
        QDir().mkpath(gecici);
        DiskSteps::setFailure([gecici](const QString& adim, const QString& yol) {
            return adim == QLatin1String("mkpath") && yol.startsWith(gecici);
        });
    } else if (durum == 2) {
        write(QStringLiteral("gecici"));
    }
    qputenv("TMPDIR", QFile::encodeName(gecici));
    {
        const TempFolder t;
        QVERIFY(!t.isValid());
        QCOMPARE(t.path(), QString());
        QCOMPARE(t.parent(), gecici);
        QCOMPARE(t.failure(), QStringLiteral("'%1' klasöründe geçici bir klasör oluşturulamadı: %2.").arg(gecici, neden));
        const TempFolderError e(t);
        QCOMPARE(e.number(), numara);
        QCOMPARE(e.file(), gecici);
        QCOMPARE(e.description(), t.failure());
    }
    QVERIFY(!QFileInfo(gecici).isDir() || QDir(gecici).isEmpty());
    DiskSteps::setFailure({});
    if (durum == 2)
        QVERIFY(QFile::remove(gecici));
    QDir().mkpath(gecici);
    const TempFolder sonraki;
    QVERIFY(sonraki.isValid());
    QCOMPARE(QFileInfo(sonraki.path()).path(), gecici);
}

namespace {

// The child the tests of left folders run: a temporary folder made in $TMPDIR with a file in it,
// its path written out; then, with "olum", the process ends at once as a kill does, else it works
// on until its input closes.
const char* const cocukOrtami = "TST_FS_GECICI_KLASOR";

int cocuk()
{
    const TempFolder t;
    QFile dosya(t.filePath(QStringLiteral("acilan.mdb")));
    if (!t.isValid() || !dosya.open(QIODevice::WriteOnly) || dosya.write(QByteArray(4096, 'x')) != 4096)
        return 2;
    dosya.close();
    QFile cikis;
    if (!cikis.open(stdout, QIODevice::WriteOnly))
        return 2;
    cikis.write(QFile::encodeName(t.path()) + '\n');
    cikis.flush();
    if (qgetenv(cocukOrtami) == "olum")
        ::_exit(9);
    QFile giris;
    if (giris.open(stdin, QIODevice::ReadOnly))
        (void)giris.readAll();
    return 0;
}

} // namespace

// What is left in the system's temporary folder at a start: a folder of a run that was killed (and
// a lock left without its folder) is removed; a folder a running copy works in, one an older run
// made without a lock, one of another name and a link in such a name stay as they are.
void TstFs::leftTempFolders_data()
{
    QTest::addColumn<int>("durum");
    QTest::addColumn<bool>("kalir");
    QTest::newRow("a killed run's folder") << 0 << false;
    QTest::newRow("a running copy's folder") << 1 << true;
    QTest::newRow("a lock without its folder") << 2 << false;
    QTest::newRow("a folder without a lock") << 3 << true;
    QTest::newRow("a folder of another name") << 4 << true;
    QTest::newRow("a link in the name") << 5 << true;
}

void TstFs::leftTempFolders()
{
    QFETCH(int, durum);
    QFETCH(bool, kalir);
    const QByteArray eski = qgetenv("TMPDIR");
    const auto geri = qScopeGuard([&] { qputenv("TMPDIR", eski); });
    const QString gecici = m_root + QStringLiteral("/gecici");
    QVERIFY(QDir().mkpath(gecici));
    qputenv("TMPDIR", QFile::encodeName(gecici));
    QProcess calisan;
    QString yol;
    if (durum <= 1) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QString::fromLatin1(cocukOrtami), durum == 0 ? QStringLiteral("olum") : QStringLiteral("1"));
        calisan.setProcessEnvironment(ortam);
        calisan.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(calisan.waitForReadyRead(30000));
        yol = QFile::decodeName(calisan.readLine().trimmed());
        if (durum == 0)
            QVERIFY(calisan.waitForFinished(30000) && calisan.exitCode() == 9);
    } else {
        const QString ad[] = {QStringLiteral("sinav-k1l1tsuz"), QStringLiteral("sinav-k1l1tsuz"),
                              QStringLiteral("sinav-notlar"), QStringLiteral("sinav-bagzzzzz")};
        yol = gecici + u'/' + ad[durum - 2];
        write(QStringLiteral("gecici/") + ad[durum - 2] + QStringLiteral(".kilit"));
        if (durum == 3 || durum == 4)
            write(QStringLiteral("gecici/") + ad[durum - 2] + QStringLiteral("/benim.txt"));
        if (durum == 3)
            QVERIFY(QFile::remove(yol + QStringLiteral(".kilit")));
        if (durum == 5)
            QVERIFY(QFile::link(QFileInfo(write(QStringLiteral("baska/benim.txt"))).path(), yol));
    }
    QVERIFY(!yol.isEmpty());
    const QString ne = durum == 2 ? yol + QStringLiteral(".kilit") : yol;
    QVERIFY(QFileInfo::exists(ne) || QFileInfo(ne).isSymLink());
    QCOMPARE(TempFolder::clearLeftovers(), durum == 0 ? 1 : 0);
    QCOMPARE(QFileInfo::exists(ne) || QFileInfo(ne).isSymLink(), kalir);
    if (durum == 0)
        QVERIFY(!QFileInfo::exists(yol + QStringLiteral(".kilit")));
    if (durum == 5)
        QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/baska/benim.txt")));
    if (durum == 1) {
        // The running copy ends its work: its folder and lock go with it.
        calisan.closeWriteChannel();
        QVERIFY(calisan.waitForFinished(30000) && calisan.exitCode() == 0);
        QVERIFY(!QFileInfo::exists(yol) && !QFileInfo::exists(yol + QStringLiteral(".kilit")));
    }
}

// Names in an older code page, of files and of folders (the files inside them), whichever the
// listing of the folder passes over; a link to such a folder is not followed.
void TstFs::undecodableFiles()
{
    const QByteArray root = QFile::encodeName(m_root) + "/Data/2024";
    // Qt cannot take away what it cannot name.
    const auto cleanUp = qScopeGuard([&] { QProcess::execute("rm", {"-rf", "--", QFile::decodeName(root)}); });
    for (const QByteArray& folder : {root + "/\xD6ZEL", root + "/\xD6ZEL/ALT"})
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    for (const QByteArray& file : {root + "/3/\xDD.MDB", root + "/\xD6ZEL/ALT/SINAV.MDB"}) {
        const int fd = ::open(file.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    QCOMPARE(::symlink((root + "/\xD6ZEL").constData(), (root + "/bag").constData()), 0);
    QCOMPARE(Fs::undecodableFiles(m_root + QStringLiteral("\\data\\2024")),
             (QList<QByteArray>{"3/\xDD.MDB", "\xD6ZEL/ALT/SINAV.MDB"}));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(cocukOrtami))
        return cocuk();
    QCoreApplication app(argc, argv);
    TstFs t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_fs.moc"
