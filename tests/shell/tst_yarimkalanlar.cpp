#include "ShellTestRoot.h"

#include "core/Databases.h"
#include "core/IkiVeritabaniIslemi.h"
#include "exam/SabitTablolari.h"
#include "maintenance/GeriYuklemeKatalogu.h"
#include "maintenance/GeriYuklemePlani.h"
#include "maintenance/YedekGeriYukleme.h"
#include "platform/db/Recordset.h"
#include "platform/db/Snapshot.h"
#include "platform/fs/Fs.h"
#include "shell/YarimKalanlar.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>

#include <functional>

#include <unistd.h>

namespace {

// Each change of more than one step on the disk, as the program makes it: the changes of two
// databases of every caller of IkiVeritabaniIslemi (by the files they pair and the way they pair
// them), and the restore of each archive layout. Run on the data root at `kok`.
const QStringList kDegisiklikler{
    QStringLiteral("catalogue and exam (exam settings save, new exam save)"),
    QStringLiteral("exam and catalogue (optical form save)"),
    QStringLiteral("template and exam (defaults buttons)"),
    QStringLiteral("restore of a year folder (zip)"),
    QStringLiteral("restore of a program folder (arj)"),
    QStringLiteral("restore of an earlier year folder, the later exam's catalogue kept"),
};

QString sinavYolu(const QString& kok, int no)
{
    return QDir(kok).filePath(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(no));
}

QString startupYolu(const QString& kok)
{
    return QDir(kok).filePath(QStringLiteral("Startup.mdb"));
}

QString sablonYolu(const QString& kok)
{
    return QDir(kok).filePath(QStringLiteral("SINAV.mdx"));
}

// The catalogue's description of the exam on the start-up database and the exam's own, written
// together as the exam settings' save writes them.
void aciklamaYaz(db::Database& startup, db::Database& sinav, int no, const QString& aciklama)
{
    startup.execute(QStringLiteral("UPDATE Sinavlar SET SinavAck = ? WHERE SinavNo = ?"), {aciklama, no});
    startup.execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_OkulMuduru = ?"), {aciklama});
    sinav.execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_SinavAck = ?"), {aciklama});
}

// The backup the restores bring back: every database of the live root with the descriptions of
// "Yedek <n>", laid out as an archive of `bicim` lays it out.
QString yedekAgaci(const QString& kok, AgacBicimi bicim)
{
    const QString agac = QDir(kok).filePath(QStringLiteral("yedek"));
    const QString yil = bicim == AgacBicimi::YilKlasoru ? agac : agac + QStringLiteral("/DATA/2026");
    QDir().mkpath(yil + QStringLiteral("/1"));
    QDir().mkpath(yil + QStringLiteral("/2"));
    const QString startup =
        bicim == AgacBicimi::YilKlasoru ? yil + QStringLiteral("/STARTUP.MDB") : agac + QStringLiteral("/STARTUP.MDB");
    QFile::copy(startupYolu(kok), startup);
    for (int no : {1, 2}) {
        const QString sinav = yil + QStringLiteral("/%1/SINAV.MDB").arg(no);
        QFile::copy(sinavYolu(kok, no), sinav);
        auto s = db::Database::open(startup);
        auto e = db::Database::open(sinav);
        aciklamaYaz(*s, *e, no, QStringLiteral("Yedek %1").arg(no));
    }
    return agac;
}

// Runs change number `degisiklik` of kDegisiklikler on the data root, whole.
void degistir(int degisiklik, const QString& kok)
{
    switch (degisiklik) {
    case 0: {
        auto startup = db::Database::open(startupYolu(kok));
        auto sinav = db::Database::open(sinavYolu(kok, 1));
        IkiVeritabaniIslemi islem(*startup, {QStringLiteral("sabitbilgiler"), QStringLiteral("Sinavlar")}, *sinav);
        aciklamaYaz(*startup, *sinav, 1, QStringLiteral("Yeni 1"));
        islem.onayla();
        break;
    }
    case 1: {
        auto sinav = db::Database::open(sinavYolu(kok, 1));
        auto startup = db::Database::open(startupYolu(kok));
        IkiVeritabaniIslemi islem(*sinav, {QStringLiteral("SabitBilgiler")}, *startup);
        aciklamaYaz(*startup, *sinav, 1, QStringLiteral("Yeni 1"));
        islem.onayla();
        break;
    }
    case 2: {
        auto sablon = db::Database::open(sablonYolu(kok));
        auto sinav = db::Database::open(sinavYolu(kok, 1));
        KisayolVarsayilanYukle(*sablon, *sinav);
        break;
    }
    case 3:
        AgaciYerlestir(yedekAgaci(kok, AgacBicimi::YilKlasoru), AgacBicimi::YilKlasoru,
                       QDir(kok).filePath(QStringLiteral("Data/2026")), startupYolu(kok), kok);
        break;
    case 4:
        AgaciYerlestir(yedekAgaci(kok, AgacBicimi::ProgramKlasoru), AgacBicimi::ProgramKlasoru, kok, {}, kok);
        break;
    case 5: {
        // A backup made before exam 2: it holds exam 1 and a catalogue without exam 2.
        const QString agac = yedekAgaci(kok, AgacBicimi::YilKlasoru);
        QDir(agac + QStringLiteral("/2")).removeRecursively();
        const QString yedekteki = agac + QStringLiteral("/STARTUP.MDB");
        db::Database::open(yedekteki)->execute(QStringLiteral("DELETE FROM Sinavlar WHERE SinavNo = 2"));
        // As the restore window merges: the catalogue before and the archive's, each as a copy
        // outside the tree, the merged one put back into the tree as one plain file.
        const QString onceki = QDir(kok).filePath(QStringLiteral("onceki-katalog.mdb"));
        const QString birlesen = QDir(kok).filePath(QStringLiteral("birlesen-katalog.mdb"));
        db::snapshot(startupYolu(kok), onceki);
        db::snapshot(yedekteki, birlesen);
        KataloguBirlestir(onceki, birlesen,
                          KorunacakKatalog(onceki, birlesen, AgactakiSinavlar(agac, AgacBicimi::YilKlasoru, QStringLiteral("2026")),
                                           kok));
        QFile::remove(yedekteki);
        db::snapshot(birlesen, yedekteki);
        AgaciYerlestir(agac, AgacBicimi::YilKlasoru, QDir(kok).filePath(QStringLiteral("Data/2026")), startupYolu(kok), kok);
        break;
    }
    }
}

// Calls `izleyici` at every step of every change on the disk, with the step's name.
void adimlariIzle(const std::function<void(const QString&)>& izleyici)
{
    if (!izleyici) {
        IkiVeritabaniIslemi::adimIzleyicisiKur({});
        GeriYuklemeAdimIzleyicisiKur({});
        return;
    }
    IkiVeritabaniIslemi::adimIzleyicisiKur(
        [izleyici](IkiVeritabaniIslemi::Adim a) { izleyici(QStringLiteral("pair step %1").arg(int(a))); });
    GeriYuklemeAdimIzleyicisiKur(izleyici);
}

// The step after which a change counts as made: the second commit of a change of two databases,
// the record of a restore whose files are all in place.
bool yapildiSayilir(const QString& adim)
{
    return adim == QStringLiteral("pair step %1").arg(int(IkiVeritabaniIslemi::Adim::IkinciOnaylandi)) ||
           adim == QStringLiteral("tamamlandı");
}

// A data root with a catalogue of two exams, "Deneme 1" and "Deneme 2", the template and the
// exams' multipliers changed from their defaults.
void kokKur(ShellTestRoot& kok)
{
    kok.yilEkle(QStringLiteral("2026"), 1, {1, 2});
    for (const QString& yol : {sablonYolu(kok.dir.path()), sinavYolu(kok.dir.path(), 1), sinavYolu(kok.dir.path(), 2)})
        db::Database::open(yol)->execute(QStringLiteral("UPDATE KisayolSabitleri SET EK_TM = 1.0, TRK_TM = 2.0"));
    {
        auto s = db::Database::open(kok.startup());
        auto e = db::Database::open(sinavYolu(kok.dir.path(), 1));
        aciklamaYaz(*s, *e, 1, QStringLiteral("Deneme 1"));
    }
}

QString tekDeger(db::Database& vt, const QString& sorgu)
{
    auto rs = vt.openRecordset(sorgu, db::RsType::Snapshot);
    return rs->eof() ? QStringLiteral("(none)") : rs->value(0).toString();
}

// What the next start finds, as the program reads it: every exam of the catalogue with its
// description in the catalogue and in its own database (or that it is missing), the start-up
// database's own row, the multipliers of the template and of each exam, and every file a change
// leaves beside a database while it is under way.
QString durum(const QString& kok)
{
    QStringList satirlar;
    QDirIterator it(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ad = QDir(kok).relativeFilePath(it.next());
        if (ad.contains(QStringLiteral(".geri")) || ad.contains(QStringLiteral(".eski")) ||
            ad.contains(QStringLiteral("-pair")) || ad.endsWith(QStringLiteral(".plan")))
            satirlar << QStringLiteral("left: ") + ad;
    }
    if (!QFileInfo::exists(startupYolu(kok)))
        return QStringLiteral("start-up database missing");
    auto startup = db::Database::open(startupYolu(kok));
    satirlar << QStringLiteral("principal ") + tekDeger(*startup, QStringLiteral("SELECT Sb_OkulMuduru FROM SabitBilgiler"));
    auto rs = startup->openRecordset(QStringLiteral("SELECT SinavNo, SinavAck FROM Sinavlar ORDER BY SinavNo"),
                                     db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const int no = rs->value(0).toInt();
        QString satir = QStringLiteral("exam %1 '%2' ").arg(no).arg(rs->value(1).toString());
        if (!QFileInfo::exists(sinavYolu(kok, no))) {
            satirlar << satir + QStringLiteral("missing");
            continue;
        }
        auto sinav = db::Database::open(sinavYolu(kok, no));
        satirlar << satir + QStringLiteral("'%1' multipliers %2")
                                .arg(tekDeger(*sinav, QStringLiteral("SELECT Sb_SinavAck FROM SabitBilgiler")),
                                     tekDeger(*sinav, QStringLiteral("SELECT EK_TM || '/' || TRK_TM FROM KisayolSabitleri")));
    }
    auto sablon = db::Database::open(sablonYolu(kok));
    satirlar << QStringLiteral("template multipliers ") +
                    tekDeger(*sablon, QStringLiteral("SELECT EK_TM || '/' || TRK_TM FROM KisayolSabitleri"));
    return satirlar.join(u'\n');
}

const int kOlduruldu = 9;

// The child the kill tests run: change YK_DEGISIKLIK on the data root YK_KOK, with the program
// ended at once (no clean-up, as a kill) at the YK_DUR-th step on the disk.
int cocuk()
{
    const int dur = qEnvironmentVariableIntValue("YK_DUR");
    auto sayac = std::make_shared<int>(0);
    adimlariIzle([dur, sayac](const QString&) {
        if (++*sayac == dur)
            ::_exit(kOlduruldu);
    });
    try {
        degistir(qEnvironmentVariableIntValue("YK_DEGISIKLIK"), qEnvironmentVariable("YK_KOK"));
    } catch (const PlatformError& e) {
        qWarning("%s", qPrintable(e.description()));
        return 1;
    }
    return 0;
}

// Runs the change in a child killed at its `dur`-th step; true when it ended there.
bool olduruldu(int degisiklik, const QString& kok, int dur)
{
    QProcess cocukSureci;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("YK_DEGISIKLIK"), QString::number(degisiklik));
    ortam.insert(QStringLiteral("YK_DUR"), QString::number(dur));
    ortam.insert(QStringLiteral("YK_KOK"), kok);
    cocukSureci.setProcessEnvironment(ortam);
    cocukSureci.setProcessChannelMode(QProcess::ForwardedChannels);
    cocukSureci.start(QCoreApplication::applicationFilePath(), {});
    return cocukSureci.waitForFinished(60000) && cocukSureci.exitStatus() == QProcess::NormalExit &&
           cocukSureci.exitCode() == kOlduruldu;
}

// The steps of a change on the disk, in order, as a whole run of it on a scratch root makes them.
QStringList adimlar(int degisiklik)
{
    ShellTestRoot kok;
    kokKur(kok);
    QStringList adlar;
    adimlariIzle([&adlar](const QString& ad) { adlar << ad; });
    degistir(degisiklik, kok.dir.path());
    adimlariIzle({});
    return adlar;
}

// The journal a catalogue-and-exam change leaves when killed after its first commit, with the
// principal's name as the start-up database held it before.
QByteArray yarimGunluk(ShellTestRoot& kok)
{
    kokKur(kok);
    db::Database::open(kok.startup())->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_OkulMuduru = 'Zeynep Çakıroğlu'"));
    // The change's n-th step on the disk is its step n - 1.
    if (!olduruldu(0, kok.dir.path(), int(IkiVeritabaniIslemi::Adim::BirinciOnaylandi) + 1))
        return {};
    QFile f(kok.startup() + QStringLiteral("-pair"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray utf16(const QString& metin)
{
    QByteArray b;
    for (const QChar c : metin) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xFF));
    }
    return b;
}

} // namespace

class tst_yarimkalanlar : public QObject {
    Q_OBJECT
private slots:
    // Every change of more than one step on the disk, killed after each of its steps: the next
    // start finds it made or not made on every file it touches, every exam of the catalogue opens
    // with its data and nothing is left beside the databases.
    void killedAfterEveryStep_data()
    {
        QTest::addColumn<int>("degisiklik");
        QTest::addColumn<int>("dur");
        QTest::addColumn<bool>("yapildi");
        for (int d = 0; d < kDegisiklikler.size(); ++d) {
            const QStringList a = adimlar(d);
            QVERIFY2(!a.isEmpty(), qPrintable(kDegisiklikler[d]));
            bool yapildi = false;
            for (int i = 0; i < a.size(); ++i) {
                yapildi = yapildi || yapildiSayilir(a[i]);
                QTest::addRow("%s, killed after step %d '%s'", qPrintable(kDegisiklikler[d]), i + 1, qPrintable(a[i]))
                    << d << i + 1 << yapildi;
            }
            QVERIFY2(yapildi, qPrintable(kDegisiklikler[d]));
        }
    }
    void killedAfterEveryStep()
    {
        QFETCH(int, degisiklik);
        QFETCH(int, dur);
        QFETCH(bool, yapildi);
        QString once, sonra;
        {
            ShellTestRoot kok;
            kokKur(kok);
            once = durum(kok.dir.path());
            degistir(degisiklik, kok.dir.path());
            sonra = durum(kok.dir.path());
        }
        QVERIFY(once != sonra);
        ShellTestRoot kok;
        kokKur(kok);
        QVERIFY(olduruldu(degisiklik, kok.dir.path(), dur));
        YarimKalanlariTamamla(kok.dir.path());
        QCOMPARE(durum(kok.dir.path()), yapildi ? sonra : once);
        kok.kutularBitti();
    }

    // A change of two databases killed after both commits stays whole whatever follows before
    // the next start reads its files: a later change of the second database, which sets a mark of
    // its own there, or the data folder moved elsewhere.
    void madeChangeSurvivesWhatFollows_data()
    {
        QTest::addColumn<bool>("tasindi");
        QTest::newRow("a later change of the second database") << false;
        QTest::newRow("the data folder moved") << true;
    }
    void madeChangeSurvivesWhatFollows()
    {
        QFETCH(bool, tasindi);
        ShellTestRoot kok;
        kokKur(kok);
        QVERIFY(olduruldu(2, kok.dir.path(), int(IkiVeritabaniIslemi::Adim::IkinciOnaylandi) + 1));
        QString yol = kok.dir.path();
        QTemporaryDir yeniYer;
        if (tasindi) {
            yol = yeniYer.filePath(QStringLiteral("veri"));
            QVERIFY(QDir().rename(kok.dir.path(), yol));
        }
        YarimKalanlariTamamla(yol);
        if (!tasindi)
            degistir(0, yol);
        const QString d = durum(yol);
        QVERIFY2(d.contains(QStringLiteral("exam 1 '") + (tasindi ? QStringLiteral("Deneme 1") : QStringLiteral("Yeni 1")) +
                            QStringLiteral("' '")),
                 qPrintable(d));
        QVERIFY2(d.contains(QStringLiteral("template multipliers 250.251/3.14")), qPrintable(d));
        QVERIFY2(d.contains(QStringLiteral("multipliers 250.251/3.14\nexam 2")), qPrintable(d));
        QVERIFY2(!d.contains(QStringLiteral("left: ")), qPrintable(d));
        if (tasindi)
            QVERIFY(QDir().rename(yol, kok.dir.path()));
        kok.kutularBitti();
    }

    // A journal that fails its check is never applied: it is set aside, named in a box with what
    // the user can do, and its database opens as it stands.
    void damagedJournalIsNotApplied_data()
    {
        QTest::addColumn<QString>("bozulma");
        QTest::newRow("a bit of a stored value") << QStringLiteral("value");
        QTest::newRow("a bit of the second file's name") << QStringLiteral("path");
        QTest::newRow("a bit of the mark") << QStringLiteral("mark");
        QTest::newRow("a negative number of tables, summed anew") << QStringLiteral("count");
        QTest::newRow("its last byte cut") << QStringLiteral("cut");
    }
    void damagedJournalIsNotApplied()
    {
        QFETCH(QString, bozulma);
        ShellTestRoot kok;
        QByteArray gunluk = yarimGunluk(kok);
        QVERIFY(gunluk.size() > 32);
        const QByteArray yol = utf16(QStringLiteral("Data/2026/1/SINAV.MDB"));
        const qsizetype yolYeri = gunluk.indexOf(yol);
        if (bozulma == QStringLiteral("value")) {
            const qsizetype yer = gunluk.indexOf(utf16(QStringLiteral("Çakıroğlu")));
            QVERIFY(yer > 0);
            gunluk[yer + 15] = char(gunluk[yer + 15] ^ 0x02);
        } else if (bozulma == QStringLiteral("path")) {
            QVERIFY(yolYeri > 0);
            gunluk[yolYeri + 1] = char(gunluk[yolYeri + 1] ^ 0x01);
        } else if (bozulma == QStringLiteral("mark")) {
            QVERIFY(yolYeri > 0);
            gunluk[yolYeri + yol.size() + 3] = char(gunluk[yolYeri + yol.size() + 3] ^ 0x01);
        } else if (bozulma == QStringLiteral("count")) {
            QVERIFY(yolYeri > 0);
            QByteArray icerik = gunluk.chopped(32);
            // Past the mark and the second file's mark before the change.
            icerik.replace(yolYeri + yol.size() + 8, 4, QByteArray(4, char(0xFF)));
            gunluk = icerik + QCryptographicHash::hash(icerik, QCryptographicHash::Sha256);
        } else {
            gunluk.chop(1);
        }
        {
            QFile f(kok.startup() + QStringLiteral("-pair"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(gunluk);
        }
        kok.kutular.expect({.textContains = QStringLiteral("'Startup.mdb' veritabanında yarıda kalmış bir değişikliğin "
                                                           "günlüğü bozuk olduğu için uygulanmadı; 'Startup.mdb-pair.bozuk' "
                                                           "adıyla kenara alındı."),
                            .title = QStringLiteral("Dikkat")});
        YarimKalanlariTamamla(kok.dir.path());
        kok.kutularBitti();
        QVERIFY(!QFile::exists(kok.startup() + QStringLiteral("-pair")));
        QVERIFY(QFile::exists(kok.startup() + QStringLiteral("-pair.bozuk")));
        // Not applied: the start-up database keeps what its commit wrote, and opens.
        const QString d = durum(kok.dir.path());
        QVERIFY2(d.startsWith(QStringLiteral("left: Startup.mdb-pair.bozuk\nprincipal Yeni 1\nexam 1 'Yeni 1' 'Deneme 1'")),
                 qPrintable(d));
    }

    // A restore killed half-way whose record the start has not settled yet refuses a second
    // restore, which would lose the record of the files kept aside; the start then undoes the first.
    void restoreWaitsForTheLastOnesRecord()
    {
        const int dur = int(adimlar(3).indexOf(QStringLiteral("kenara alındı 1/SINAV.MDB"))) + 1;
        QVERIFY(dur > 0);
        ShellTestRoot kok;
        kokKur(kok);
        const QString once = durum(kok.dir.path());
        QVERIFY(olduruldu(3, kok.dir.path(), dur));
        QVERIFY_THROWS_EXCEPTION(GeriYuklemeReddi, degistir(3, kok.dir.path()));
        YarimKalanlariTamamla(kok.dir.path());
        QCOMPARE(durum(kok.dir.path()), once);
        kok.kutularBitti();
    }

    // A restore's record that fails its check is never followed: it is set aside as a damaged
    // journal is, its box names every file the restore left beside its place with what it holds,
    // and nothing stops there again: the next start says nothing, the exam whose database is
    // missing names its two copies by what they hold, and a new restore runs.
    void damagedRestoreRecordIsSetAside_data()
    {
        QTest::addColumn<QString>("bozulma");
        QTest::newRow("its last byte cut") << QStringLiteral("cut");
        QTest::newRow("a bit of its signature") << QStringLiteral("signature");
        QTest::newRow("emptied") << QStringLiteral("empty");
    }
    void damagedRestoreRecordIsSetAside()
    {
        QFETCH(QString, bozulma);
        const int dur = int(adimlar(3).indexOf(QStringLiteral("kenara alındı 1/SINAV.MDB"))) + 1;
        QVERIFY(dur > 0);
        ShellTestRoot kok;
        kokKur(kok);
        QVERIFY(olduruldu(3, kok.dir.path(), dur));
        const QString kayit = GeriYuklemePlani::yolu(kok.dir.path());
        {
            QFile f(kayit);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray icerik = f.readAll();
            QVERIFY(icerik.size() > 8);
            if (bozulma == QStringLiteral("cut"))
                icerik.chop(1);
            else if (bozulma == QStringLiteral("signature"))
                icerik[3] = char(icerik[3] ^ 0x01);
            else
                icerik.clear();
            QVERIFY(f.resize(0));
            f.seek(0);
            f.write(icerik);
        }
        const QString eski = QStringLiteral("Data/2026/1/SINAV.MDB.eski");
        const QString geri = QStringLiteral("Data/2026/1/SINAV.MDB.geri");
        kok.kutular.expect({.textContains = QStringLiteral("'GeriYukleme.plan' bozuk olduğu için geri yükleme tamamlanamadı ve "
                                                           "geri alınamadı; kayıt 'GeriYukleme.plan.bozuk' adıyla kenara alındı."),
                            .title = QStringLiteral("Dikkat"),
                            .whileShown = [&](const BoxRequest& kutu) {
                                QVERIFY2(kutu.text.contains(QStringLiteral("\r\n'") + eski +
                                                            QStringLiteral("': geri yüklemeden önce yerinde duran veri\r\n")),
                                         qPrintable(kutu.text));
                                QVERIFY2(kutu.text.contains(QStringLiteral("\r\n'") + geri +
                                                            QStringLiteral("': yedekten geri yüklenen kopya\r\n")),
                                         qPrintable(kutu.text));
                            }});
        YarimKalanlariTamamla(kok.dir.path());
        QVERIFY(!QFile::exists(kayit));
        QVERIFY(QFile::exists(kayit + QStringLiteral(".bozuk")));
        YarimKalanlariTamamla(kok.dir.path());
        kok.kutularBitti();

        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        kok.kutular.expect({.textContains = QStringLiteral("2026 yılının 1 numaralı sınavının veritabanı bulunamadı"),
                            .whileShown = [&](const BoxRequest& kutu) {
                                QVERIFY2(kutu.text.contains(Fs::display(kok.yol(eski)) +
                                                            QStringLiteral(" (geri yüklemeden önce yerinde duran veri)")),
                                         qPrintable(kutu.text));
                                QVERIFY2(kutu.text.contains(Fs::display(kok.yol(geri)) +
                                                            QStringLiteral(" (yedekten geri yüklenen kopya)")),
                                         qPrintable(kutu.text));
                            }});
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(!ctx().SinavDbAcik);
        kok.kutularBitti();

        degistir(3, kok.dir.path());
        QVERIFY2(durum(kok.dir.path()).contains(QStringLiteral("exam 1 'Yedek 1' 'Yedek 1'")), qPrintable(durum(kok.dir.path())));
        kok.kutularBitti();
    }

    // The backup's copy of a database whose change of two databases this run left midway (its undo
    // failed) holds the change on neither side: the journal is settled before the copy.
    void backupCopyIsSettledFirst()
    {
        ShellTestRoot kok;
        QVERIFY(!yarimGunluk(kok).isEmpty());
        const QString kopya = kok.yol(QStringLiteral("kopya.mdb"));
        db::snapshot(kok.startup(), kopya);
        QVERIFY(!QFile::exists(kok.startup() + QStringLiteral("-pair")));
        auto vt = db::Database::open(kopya);
        QCOMPARE(tekDeger(*vt, QStringLiteral("SELECT SinavAck FROM Sinavlar WHERE SinavNo = 1")), QStringLiteral("Deneme 1"));
        QCOMPARE(tekDeger(*vt, QStringLiteral("SELECT Sb_OkulMuduru FROM SabitBilgiler")), QStringLiteral("Zeynep Çakıroğlu"));
        kok.kutularBitti();
    }

    // A restore puts back a database whose journal of a change left midway lies beside it: the
    // journal belongs to the file replaced and goes with it, never over the restored tables.
    void restoreDiscardsTheReplacedFilesJournal()
    {
        ShellTestRoot kok;
        QVERIFY(!yarimGunluk(kok).isEmpty());
        degistir(3, kok.dir.path());
        QVERIFY(!QFile::exists(kok.startup() + QStringLiteral("-pair")));
        const QString d = durum(kok.dir.path());
        QVERIFY2(d.startsWith(QStringLiteral("principal Yedek 2\nexam 1 'Yedek 1' 'Yedek 1'")), qPrintable(d));
        kok.kutularBitti();
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("YK_DUR")) {
        QCoreApplication app(argc, argv);
        return cocuk();
    }
    QApplication app(argc, argv);
    tst_yarimkalanlar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_yarimkalanlar.moc"
