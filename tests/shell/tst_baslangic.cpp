#include "ShellTestRoot.h"

#include "core/ProgramSettings.h"
#include "maintenance/GeriYuklemePlani.h"
#include "messaging/frmSmsSabitleri.h"
#include "platform/db/Recordset.h"
#include "platform/fs/Fs.h"
#include "platform/shell/SingleInstance.h"
#include "support/AgDiski.h"
#include "support/BozukVeritabani.h"
#include "support/DoluDisk.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file and folder under the data root with its size and content hash: what a start that
// ends without starting must leave as it found.
QString liste(const QString& kok)
{
    QStringList satirlar;
    QDirIterator it(kok, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.nextFileInfo());
        QString satir = QDir(kok).relativeFilePath(fi.filePath());
        if (fi.isFile()) {
            QFile f(fi.filePath());
            satir += QStringLiteral(" %1 ").arg(fi.size()) +
                     (f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()
                                                  : QByteArray("unreadable"));
        } else {
            satir += QLatin1Char('/');
        }
        satirlar << satir;
    }
    satirlar.sort();
    return satirlar.join(QLatin1Char('\n'));
}

// The boxes of the child, one a line on its standard output: title, then text, line breaks as "|".
class YazilanKutular : public MessageBoxService {
public:
    YazilanKutular() { MessageBoxService::install(this); }
    Answer show(const BoxRequest& istek) override
    {
        QString metin = istek.text;
        metin.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(QLatin1Char('\r'), QLatin1Char('|'));
        std::printf("kutu: %s: %s\n", qPrintable(istek.title), qPrintable(metin));
        std::fflush(stdout);
        if (istek.buttons == Buttons::YesNo)
            return qEnvironmentVariable("BASLANGIC_CEVAP") == QLatin1String("Evet") ? Answer::Yes : Answer::No;
        return defaultAnswer(istek);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep(int) override {}
};

int gercekAc(const char* yol, int bayraklar, mode_t kip)
{
    return ::open(yol, bayraklar, kip);
}

// The program's start in a child of its own, with the real end of the program: on the data root of
// SINAV_VERI_YOLU, with the command line BASLANGIC_KOMUT, its disk refusing the lock as
// BASLANGIC_DISK says ("salt okunur": the open, "dolu": the write, "izinsiz": run as a user
// without the write right), questions answered BASLANGIC_CEVAP.
int cocuk()
{
    YazilanKutular kutular;
    const QString disk = qEnvironmentVariable("BASLANGIC_DISK");
    if (disk == QLatin1String("salt okunur"))
        SingleInstance::setCalls({[](const char*, int, mode_t) { errno = EROFS; return -1; }, &::write});
    else if (disk == QLatin1String("dolu"))
        SingleInstance::setCalls({&gercekAc, [](int, const void*, size_t) -> ssize_t { errno = ENOSPC; return -1; }});
    else if (disk == QLatin1String("izinsiz") && ::geteuid() == 0) {
        // The administrator writes anywhere: the start runs as nobody.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 99;
    }
    // Started with another copy: both begin at the instant BASLANGIC_AN (milliseconds since the
    // epoch), and the one that reaches the login says so and stays there until it is ended.
    if (const qint64 an = qEnvironmentVariable("BASLANGIC_AN").toLongLong(); an > 0) {
        while (QDateTime::currentMSecsSinceEpoch() < an)
            ;
        auto* giris = new QTimer(qApp);
        QObject::connect(giris, &QTimer::timeout, [giris] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Frm_Password") && w->isVisible()) {
                    giris->stop();
                    std::printf("giris\n");
                    std::fflush(stdout);
                }
        });
        giris->start(5);
    }
    return ProgramiBaslat(qEnvironmentVariable("BASLANGIC_KOMUT"));
}

struct Baslatma {
    int kod = -1;
    QStringList kutular;
};

Baslatma baslat(const QString& kok, const QString& disk, const QString& komut = {}, const QString& cevap = {})
{
    QProcess program;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("BASLANGIC_COCUK"), QStringLiteral("1"));
    ortam.insert(QStringLiteral("BASLANGIC_DISK"), disk);
    ortam.insert(QStringLiteral("BASLANGIC_KOMUT"), komut);
    ortam.insert(QStringLiteral("BASLANGIC_CEVAP"), cevap);
    ortam.insert(QStringLiteral("SINAV_VERI_YOLU"), kok);
    ortam.remove(QStringLiteral("SINAV_SISTEM_YOLU"));
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(ortam);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QCoreApplication::applicationFilePath(), {});
    Baslatma b;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return b;
    b.kod = program.exitCode();
    for (const QString& satir : QString::fromLocal8Bit(program.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (satir.startsWith(QStringLiteral("kutu: ")))
            b.kutular << satir.mid(6);
    return b;
}

// A lock as a copy of the program writes it, on the computer named, at the time given.
void kilitYaz(const QString& kok, const QByteArray& icerik, const QDateTime& zaman)
{
    QFile f(QDir(kok).filePath(QStringLiteral("sinav.lock")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

// The process id of a process that is gone.
qint64 olenSurec()
{
    QProcess biten;
    biten.start(QStringLiteral("true"), {});
    biten.waitForStarted();
    const qint64 no = biten.processId();
    biten.waitForFinished();
    return no;
}

// The fields of a process as the system tells them, after its name in brackets.
QList<QByteArray> surecAlanlari(qint64 no)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(no));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.readAll();
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ');
}

char surecDurumu(qint64 no)
{
    const QByteArray durum = surecAlanlari(no).value(0);
    return durum.isEmpty() ? '\0' : durum.at(0);
}

QByteArray baslamaZamani(qint64 no)
{
    return surecAlanlari(no).value(19);
}

// A data root as a first start leaves it, the start-up database made.
void kokHazirla(const QString& kok)
{
    ctxSifirla();
    ctx().VeriYolu = kok;
    SablonlariHazirla(QStringLiteral(SINAV_TEMPLATES_DIR), kok);
    QVERIFY(QFile::copy(QDir(kok).filePath(QStringLiteral("Startup.mdx")), QDir(kok).filePath(QStringLiteral("Startup.mdb"))));
    ctxSifirla();
}

// The line a linked program starts the program with, asking for no function: the start runs
// whole, then the program ends as after that function.
const QString kBosKomut = QStringLiteral("1:1:2024:0:ali:gizli::");

// Exam 1 of year 2026, the working one, for a user with the write right.
void yazilanSinav(const ShellTestRoot& k)
{
    k.yilEkle(QStringLiteral("2026"), 1, {1});
    ctx().AktifYil = QStringLiteral("2026");
    ctx().AktifSinavNo = 1;
    ctx().YazmaYetkisi = true;
}

} // namespace

class tst_baslangic : public QObject {
    Q_OBJECT
private slots:
    // A first start on an empty data root: the templates come in, the start-up database is
    // made, and the catalogue table is rebuilt from the exam folders on disk.
    void bosVeriKlasoru()
    {
        QTemporaryDir bos;
        ctxSifirla();
        ctx().VeriYolu = bos.path();
        SablonlariHazirla(QStringLiteral(SINAV_TEMPLATES_DIR), bos.path());
        for (const char* sablon : {"Startup.mdx", "SINAV.mdx", "OPFORM.MDX", "KAZANIM.MDX"})
            QVERIFY2(QFile::exists(bos.filePath(QLatin1String(sablon))), sablon);

        ScriptedMessageBoxService kutular;
        SinavKatalogunuHazirla();
        QVERIFY(QFile::exists(bos.filePath(QStringLiteral("Startup.mdb"))));
        QCOMPARE(ctx().Yillar.size(), 1);
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        ctxSifirla();
    }

    // The number keys of the settings file that are refused are named together in one box at
    // start; the others say nothing.
    void gecersizAyarlarTekKutudaAdlanir()
    {
        QTemporaryDir kok;
        ctxSifirla();
        ctx().VeriYolu = kok.path();
        QFile f(kok.filePath(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nDnsPortu=70000\r\nKodlamaAdimi=2147483647\r\nSmtpZamanAsimi=45\r\nDnsBeklemeSuresi=1e3\r\n");
        f.close();
        ScriptedMessageBoxService kutular;
        QStringList metinler;
        kutular.expect({.textContains = QStringLiteral("ayarlar.ini"),
                        .title = QStringLiteral("Dikkat"),
                        .whileShown = [&](const BoxRequest& r) { metinler << r.text; }});
        AyarDosyasiniDenetle();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QCOMPARE(metinler.size(), 1);
        for (const char* adlanan : {"DnsPortu=70000: 1 ile 65535", "KodlamaAdimi=2147483647: 1 ile 255", "DnsBeklemeSuresi=1e3: bir tam sayı değil"})
            QVERIFY2(metinler.first().contains(QString::fromUtf8(adlanan)), qPrintable(metinler.first()));
        QVERIFY(!metinler.first().contains(QStringLiteral("SmtpZamanAsimi")));
        QCOMPARE(DnsPortu(), 53);
        QCOMPARE(SmtpZamanAsimi(), 45);
        ctxSifirla();
    }

    void katalogYenidenKurulur()
    {
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2012"), 2, {1, 2});
        db::Database::open(kok.startup())->execute(QStringLiteral("DELETE FROM Sinavlar"));
        SinavKatalogunuHazirla();
        auto vt = db::Database::open(kok.startup());
        auto rs = vt->openRecordset(QStringLiteral("SELECT SinavYil, SinavNo FROM Sinavlar ORDER BY SinavNo"),
                                    db::RsType::Snapshot);
        QStringList satirlar;
        for (; !rs->eof(); rs->moveNext())
            satirlar << rs->value(0).toString() + QLatin1Char('/') + rs->value(1).toString();
        QCOMPARE(satirlar, (QStringList{"2012/1", "2012/2"}));
        QCOMPARE(ctx().SinavKatalogu.value(1).Sinavlar.size(), 3);
        kok.kutularBitti();
    }

    // A start-up database that cannot be read, or a catalogue row that cannot: the failure is
    // shown (a damaged database in words, by its cause, once for each look at it and with no
    // report of the use that follows; any other in the common error report) and the program
    // ends there.
    void baslangicHatasiRaporlanir_data()
    {
        QTest::addColumn<bool>("bozukVeritabani");
        QTest::newRow("unreadable start-up database") << true;
        QTest::newRow("catalogue row without number") << false;
    }
    void baslangicHatasiRaporlanir()
    {
        QFETCH(bool, bozukVeritabani);
        ShellTestRoot kok;
        if (bozukVeritabani) {
            QFile bozuk(kok.startup());
            QVERIFY(bozuk.open(QIODevice::WriteOnly));
            bozuk.write(QByteArray(4096, 'x'));
            bozuk.close();
            // The check for the SMS tables and the open itself meet the same damage: told once.
            kok.kutular.expect({.textContains = QStringLiteral("Programın ana veritabanı bir veritabanı değil ya da "
                                                               "bozuk. Hiçbir değişiklik kaydedilmedi."),
                                .title = QStringLiteral("Dikkat")});
        } else {
            kok.yilEkle(QStringLiteral("2024"), 1, {1});
            kok.ac(kok.startup())->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavAck) VALUES (2024, 'x')"));
            kok.kutular.expect({.textContains = QStringLiteral("Rutin Adi      : Form_Load"),
                                .title = QStringLiteral("Genel HATA")});
        }
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, ProgramiBaslat(QString()));
        kok.kutularBitti();
    }

    // A second copy on the same data root ends at once, with no window and no message, and
    // changes nothing there.
    void ikinciKopyaSessizceBiter()
    {
        QTemporaryDir kok;
        SingleInstance ilk(kok.path());
        QCOMPARE(ilk.tryLock(), SingleInstance::Outcome::Taken);
        const QString once = liste(kok.path());
        QProcess program;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("SINAV_VERI_YOLU"), kok.path());
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(ortam);
        program.start(QStringLiteral(SINAV_TEMPLATES_DIR "/sinav"), {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(liste(kok.path()), once);
    }

    // A data root the program cannot write: one box names the folder and what the user can do, the
    // program ends with a failure, and nothing of the root changes; only a running copy ends in
    // silence. The check comes before anything else reads or writes the root.
    void yazilamayanKok_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<bool>("yarimGeriYukleme");   // a restore left half-done, templates missing
        QTest::addColumn<QString>("neden");
        QTest::newRow("read-only mount") << "salt okunur" << false << "disk salt okunur bağlanmış";
        QTest::newRow("full disk") << "dolu" << false << "diskte yer kalmamış";
        QTest::newRow("folder without the write right") << "izinsiz" << false << "bu klasöre yazma izniniz yok";
        QTest::newRow("read-only mount, restore left half-done") << "salt okunur" << true << "disk salt okunur bağlanmış";
    }
    void yazilamayanKok()
    {
        QFETCH(QString, disk);
        QFETCH(bool, yarimGeriYukleme);
        QFETCH(QString, neden);
        QTemporaryDir kok;
        kokHazirla(kok.path());
        if (yarimGeriYukleme) {
            GeriYuklemePlani plan;
            plan.dosyalar.append({kok.filePath(QStringLiteral("Startup.mdb")), kok.filePath(QStringLiteral("Startup.mdb.geri")),
                                  kok.filePath(QStringLiteral("Startup.mdb.eski")), true});
            plan.yaz(kok.path());
            for (const char* ad : {"KAZANIM.MDX", "OPFORM.MDX"})
                QVERIFY(QFile::remove(kok.filePath(QLatin1String(ad))));
        }
        const QString once = liste(kok.path());
        const auto izinler = QFile(kok.path()).permissions();
        if (disk == QLatin1String("izinsiz"))
            QVERIFY(::chmod(QFile::encodeName(kok.path()).constData(), 0555) == 0);
        const Baslatma b = baslat(kok.path(), disk);
        QFile(kok.path()).setPermissions(izinler);
        QCOMPARE(b.kod, 1);
        QCOMPARE(b.kutular.size(), 1);
        const QString kutu = b.kutular.first();
        QVERIFY2(kutu.startsWith(QStringLiteral("Dikkat: Programın veri klasörüne ('") + Fs::display(kok.path()) +
                                 QStringLiteral("') yazılamıyor: ") + neden),
                 qPrintable(kutu));
        QCOMPARE(liste(kok.path()), once);
    }

    // Every way a lock's holder can look, the real start judging it: a lock of another computer
    // (another name, whatever its id: cloned computers share one) or one whose holder cannot be
    // told is asked about, naming since when; a lock this computer's copy left when it ended (gone,
    // a zombie, its process id now another process's, another user's, or the copy running on the
    // root this one was copied from) is taken over without a word; a folder in the lock's place is
    // named. A start that goes on ends with the lock given back; one that does not changes nothing.
    void kilidinSahibi_data()
    {
        QTest::addColumn<QString>("sahip");
        QTest::addColumn<bool>("izinsiz");    // the start runs as a user of its own
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<QString>("kutu");    // empty: no box
        QTest::addColumn<bool>("basladi");
        const QString baskaSoru = QStringLiteral("'OGRETMENLER-PC' adlı bilgisayarda 14.12.2026 08:30 tarihinden beri açık");
        const QString okunamaz = QStringLiteral("kimin tuttuğu okunamıyor (14.12.2026 08:30)");
        const QString buradaSoru = QStringLiteral("'") + QSysInfo::machineHostName() +
                                   QStringLiteral("' adlı bilgisayarda 14.12.2026 08:30 tarihinden beri açık");
        QTest::newRow("another computer's, taken over") << "baska bilgisayar" << false << "Evet" << baskaSoru << true;
        QTest::newRow("another computer's, left to it") << "baska bilgisayar" << false << "Hayır" << baskaSoru << false;
        QTest::newRow("cloned computer: this id, another name") << "klon" << false << "Hayır" << baskaSoru << false;
        QTest::newRow("cloned computer, taken over") << "klon" << false << "Evet" << baskaSoru << true;
        QTest::newRow("unreadable, left") << "bos" << false << "Hayır" << okunamaz << false;
        QTest::newRow("half-written, left") << "yarim" << false << "Hayır" << okunamaz << false;
        QTest::newRow("not to be read by the user, taken over") << "izinsiz kilit" << true << "Evet" << okunamaz << true;
        QTest::newRow("this computer's killed copy") << "olu" << false << "" << "" << true;
        QTest::newRow("copy of an earlier boot") << "baska acilis" << false << "" << "" << true;
        QTest::newRow("its process id another program's") << "baska program" << false << "" << "" << true;
        QTest::newRow("its process id another user's") << "baska kullanici" << true << "" << "" << true;
        QTest::newRow("zombie holder") << "zombi" << false << "" << "" << true;
        QTest::newRow("copied with its root from a running copy") << "kopya kok" << false << "" << "" << true;
        QTest::newRow("older lock, another user's process: cannot be told")
            << "eski kilit" << true << "Hayır" << buradaSoru << false;
        QTest::newRow("a folder in the lock's place") << "klasor" << false << "" << "yerinde bir klasör var" << false;
    }
    void kilidinSahibi()
    {
        QFETCH(QString, sahip);
        QFETCH(bool, izinsiz);
        QFETCH(QString, cevap);
        QFETCH(QString, kutu);
        QFETCH(bool, basladi);
        QTemporaryDir kok;
        kokHazirla(kok.path());
        const QByteArray burasi = QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
        const QByteArray buAcilis = QSysInfo::bootUniqueId() + '\n';
        // A process of another program, the root's, that runs through the start.
        QProcess baska;
        baska.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(baska.waitForStarted());
        const QByteArray baskaNo = QByteArray::number(baska.processId());
        QTemporaryDir ilkKok;
        SingleInstance ilk(ilkKok.path());
        // A copy that ended and that its parent has not collected yet.
        pid_t zombi = 0;
        if (sahip == QLatin1String("zombi")) {
            zombi = ::fork();
            if (zombi == 0)
                ::_exit(0);
            QTRY_COMPARE(surecDurumu(zombi), 'Z');
        }
        const auto kilitIcerigi = [&]() -> QByteArray {
            if (sahip == QLatin1String("baska bilgisayar"))
                return "4242\nsinav\nOGRETMENLER-PC\n0123456789abcdef0123456789abcdef\nfedcba98-7654-3210-fedc-ba9876543210\n";
            if (sahip == QLatin1String("klon"))
                return QByteArray::number(olenSurec()) + "\nsinav\nOGRETMENLER-PC\n" + QSysInfo::machineUniqueId() + '\n' +
                       buAcilis + "12345\n";
            if (sahip == QLatin1String("bos") || sahip == QLatin1String("izinsiz kilit"))
                return {};
            if (sahip == QLatin1String("yarim"))
                return "4242\nsi";
            if (sahip == QLatin1String("olu"))
                return QByteArray::number(olenSurec()) + "\nsinav\n" + burasi + buAcilis + "12345\n";
            if (sahip == QLatin1String("baska acilis"))
                return baskaNo + "\nsinav\n" + burasi + "fedcba98-7654-3210-fedc-ba9876543210\n" + baslamaZamani(baska.processId()) +
                       '\n';
            if (sahip == QLatin1String("baska program") || sahip == QLatin1String("baska kullanici"))
                return baskaNo + "\nsinav\n" + burasi + buAcilis + "1\n";
            if (sahip == QLatin1String("eski kilit"))
                return baskaNo + "\nsinav\n" + burasi + buAcilis;
            if (sahip == QLatin1String("zombi"))
                return QByteArray::number(zombi) + "\nsinav\n" + burasi + buAcilis + baslamaZamani(zombi) + '\n';
            if (sahip == QLatin1String("kopya kok")) {
                [&] { QCOMPARE(ilk.tryLock(), SingleInstance::Outcome::Taken); }();
                QFile f(ilk.filePath());
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }
            return {};
        };
        const QString kilitYolu = kok.filePath(QStringLiteral("sinav.lock"));
        if (sahip == QLatin1String("klasor"))
            QVERIFY(QDir(kok.path()).mkdir(QStringLiteral("sinav.lock")));
        else
            kilitYaz(kok.path(), kilitIcerigi(), QDateTime(QDate(2026, 12, 14), QTime(8, 30)));
        if (sahip == QLatin1String("izinsiz kilit"))
            QVERIFY(QFile::setPermissions(kilitYolu, {}));
        if (izinsiz)
            QCOMPARE(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), kok.path()}), 0);
        if (sahip == QLatin1String("izinsiz kilit"))
            QVERIFY(::chown(QFile::encodeName(kilitYolu).constData(), 0, 0) == 0);
        const QString once = liste(kok.path());
        const Baslatma b = baslat(kok.path(), izinsiz ? QStringLiteral("izinsiz") : QString(), kBosKomut, cevap);
        baska.kill();
        baska.waitForFinished();
        if (zombi > 0)
            ::waitpid(zombi, nullptr, 0);
        QCOMPARE(b.kod, sahip == QLatin1String("klasor") ? 1 : 0);
        QCOMPARE(b.kutular.size(), kutu.isEmpty() ? 0 : 1);
        if (!kutu.isEmpty())
            QVERIFY2(b.kutular.first().contains(kutu), qPrintable(b.kutular.first()));
        if (sahip == QLatin1String("klasor"))
            QVERIFY2(b.kutular.first().contains(Fs::display(kilitYolu)), qPrintable(b.kutular.first()));
        if (basladi) {
            QVERIFY(!QFile::exists(kilitYolu));
            QVERIFY(QFile::exists(kok.filePath(QStringLiteral("OPFORM.MDB"))));   // the main window's loading ran
        } else {
            QCOMPARE(liste(kok.path()), once);
        }
        // The copy the lock was copied from keeps its own.
        if (sahip == QLatin1String("kopya kok"))
            QVERIFY(QFile::exists(ilk.filePath()));
    }

    // Every end of the program gives the data root's lock back: the end after a linked program's one
    // function and the end after a failure the common error report shows. A damaged start-up
    // database, in a root with exams' folders, is told once by its path and only looked at: it
    // keeps every byte (an empty one is not made a database) and nothing is left beside it.
    void kilitGeriVerilir_data()
    {
        QTest::addColumn<int>("bozukluk"); // of bozukluklar(), in the start-up database; -1: none
        QTest::addColumn<QString>("tablo"); // the table lost or damaged
        QTest::newRow("linked program's line") << -1 << QString();
        for (int b = 0; b < bozukluklar().size(); ++b)
            QTest::addRow("start-up database: %s", bozukluklar().at(b).ad) << b << QStringLiteral("Sinavlar");
        QTest::newRow("start-up database: a page of the users damaged") << 6 << QStringLiteral("Kullanicilar");
    }
    void kilitGeriVerilir()
    {
        QFETCH(int, bozukluk);
        QFETCH(QString, tablo);
        QTemporaryDir kok;
        kokHazirla(kok.path());
        const QString startup = kok.filePath(QStringLiteral("Startup.mdb"));
        QByteArray bozuk;
        if (bozukluk >= 0) {
            QVERIFY(QDir(kok.path()).mkpath(QStringLiteral("Data/2024")));
            // Opened once as the program opens it, then damaged.
            db::Database::open(startup)->close();
            bozulmusYap(startup, bozukluk, {tablo, QStringLiteral("SinavAck")});
            bozuk = dosyaBaytlari(startup);
        }
        const Baslatma b = baslat(kok.path(), QString(), kBosKomut);
        QCOMPARE(b.kod, 0);
        QCOMPARE(b.kutular.size(), bozukluk >= 0 ? 1 : 0);
        if (bozukluk >= 0) {
            QVERIFY2(b.kutular.first().contains(QDir::toNativeSeparators(startup)), qPrintable(b.kutular.first()));
            QCOMPARE(dosyaBaytlari(startup), bozuk);
        }
        QVERIFY(!QFile::exists(kok.filePath(QStringLiteral("sinav.lock"))));
        // Nothing is left beside the start-up database: a damaged one is only looked at.
        for (const char* ek : {"-wal", "-shm", "-journal"})
            QVERIFY2(!QFile::exists(startup + QLatin1String(ek)), ek);
    }

    // A folder a killed run left in the system's temporary folder (its archive unpacked for a
    // restore) is gone after the next start, its lock with it; a folder of the same kind without a
    // lock, which no run of this kind leaves, and one of another name stay.
    void birakilanGeciciKlasorTemizlenir()
    {
        QTemporaryDir kok;
        kokHazirla(kok.path());
        QTemporaryDir gecici;
        const GeciciKlasorBurada tmpdir(gecici.path());
        const auto yaz = [&](const QString& goreli) {
            QVERIFY(QDir(gecici.path()).mkpath(QFileInfo(goreli).path()));
            QFile f(gecici.filePath(goreli));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(278528, 'x'));
        };
        yaz(QStringLiteral("sinav-1a2b3c4d/acilan/STARTUP.MDB"));
        yaz(QStringLiteral("sinav-1a2b3c4d.kilit"));
        yaz(QStringLiteral("sinav-kilitsiz/benim.txt"));
        yaz(QStringLiteral("sinav-notlar/benim.txt"));
        const Baslatma b = baslat(kok.path(), QString(), kBosKomut);
        QCOMPARE(b.kod, 0);
        QCOMPARE(QDir(gecici.path()).entryList({QStringLiteral("sinav-*")}, QDir::AllEntries | QDir::Hidden),
                 (QStringList{"sinav-kilitsiz", "sinav-notlar"}));
    }

    // Two copies started on one data root at one instant, again and again: exactly one reaches the
    // login, and the other ends without a window or a word; it never finds a lock it cannot read.
    void ikiKopyaAyniAnda()
    {
        constexpr int kKosu = 20;
        for (int kosu = 0; kosu < kKosu; ++kosu) {
            QTemporaryDir kok;
            kokHazirla(kok.path());
            QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
            ortam.insert(QStringLiteral("BASLANGIC_COCUK"), QStringLiteral("1"));
            ortam.insert(QStringLiteral("BASLANGIC_AN"), QString::number(QDateTime::currentMSecsSinceEpoch() + 1500));
            ortam.insert(QStringLiteral("SINAV_VERI_YOLU"), kok.path());
            ortam.remove(QStringLiteral("SINAV_SISTEM_YOLU"));
            ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            QProcess kopyalar[2];
            QByteArray ciktilar[2];
            for (QProcess& p : kopyalar) {
                p.setProcessEnvironment(ortam);
                p.start(QCoreApplication::applicationFilePath(), {});
                QVERIFY(p.waitForStarted());
            }
            const auto girdi = [&](int i) { return ciktilar[i].contains("giris\n"); };
            const auto bitti = [&](int i) {
                ciktilar[i] += kopyalar[i].readAllStandardOutput();
                return kopyalar[i].state() == QProcess::NotRunning || girdi(i);
            };
            QTRY_VERIFY_WITH_TIMEOUT(bitti(0) && bitti(1), 60000);
            const QString ozet = QStringLiteral("run %1: [%2] [%3]")
                                     .arg(kosu)
                                     .arg(QString::fromLocal8Bit(ciktilar[0]), QString::fromLocal8Bit(ciktilar[1]));
            for (QProcess& p : kopyalar) {
                p.kill();
                p.waitForFinished();
            }
            QVERIFY2(girdi(0) != girdi(1), qPrintable(ozet));
            const int kalan = girdi(0) ? 1 : 0;
            QVERIFY2(!ciktilar[0].contains("kutu: ") && !ciktilar[1].contains("kutu: "), qPrintable(ozet));
            QCOMPARE(kopyalar[kalan].exitStatus(), QProcess::NormalExit);
            QCOMPARE(kopyalar[kalan].exitCode(), 0);
        }
    }

    // A copy (A) holds its window open while another copy (B, on the user's word that A is not
    // open) takes the data root's lock over: A's next store is told once, in a box naming the
    // root, and writes nothing, nor does it say success; A's end leaves B's lock, so that a third
    // copy started beside B finds it running.
    void alinanKilit()
    {
        ShellTestRoot k;
        yazilanSinav(k);
        auto a = std::make_unique<SingleInstance>(k.dir.path());
        QCOMPARE(a->tryLock(), SingleInstance::Outcome::Taken);
        const KilitKapisi kapi(*a, k.dir.path());
        frmSmsSabitleri pencere;
        pencere.show();
        // B's taking over removes the lock it was shown and writes its own.
        QVERIFY(QFile::remove(a->filePath()));
        SingleInstance b(k.dir.path());
        QCOMPARE(b.tryLock(), SingleInstance::Outcome::Taken);
        QVERIFY(!a->held());
        const QByteArray once = dosyaBaytlari(k.startup());
        kutuyaYaz(kontrol<QLineEdit>(&pencere, QStringLiteral("txtSMSUserName")), QStringLiteral("okul"));
        k.kutular.expect({.textContains = QStringLiteral("Programın veri klasörünün ('") + Fs::display(k.dir.path()) +
                                          QStringLiteral("') kilidi, siz çalışırken başka")});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        QCOMPARE(k.kutular.boxes().size(), 1);
        QVERIFY(k.kutular.boxes().first().text.contains(QStringLiteral("Hiçbir değişiklik kaydedilmedi.")));
        QCOMPARE(dosyaBaytlari(k.startup()), once);
        a.reset();
        QVERIFY(b.held());
        SingleInstance c(k.dir.path());
        QCOMPARE(c.tryLock(), SingleInstance::Outcome::RunningHere);
    }

    // A data root on a network disk (sshfs), which numbers every name of a file, and every look at
    // it, apart: the lone copy takes the lock without a word and its saves are stored; a second
    // copy started on the root ends without a window or a word; the lone copy's end gives the
    // lock back.
    void agDiskindeKilit()
    {
        const SingleInstance::Calls eski = SingleInstance::setCalls(agDiskiCagrilari());
        const auto geriAl = qScopeGuard([&] { SingleInstance::setCalls(eski); });
        ShellTestRoot k;
        yazilanSinav(k);
        auto a = std::make_unique<SingleInstance>(k.dir.path());
        QVERIFY(!VeriKlasorunuKilitle(*a, k.dir.path()).has_value());
        {
            const KilitKapisi kapi(*a, k.dir.path());
            frmSmsSabitleri pencere;
            pencere.show();
            const auto kayitli = [&] {
                auto vt = db::Database::open(k.startup(), {.readOnly = true});
                return KodluSifreyiAc(vt->openRecordset(QStringLiteral("select SMS_user from SabitBilgiler where Sb_Yil = '2026'"),
                                                        db::RsType::Snapshot)
                                          ->value(0)
                                          .toString());
            };
            QCOMPARE(kayitli(), QString());
            kutuyaYaz(kontrol<QLineEdit>(&pencere, QStringLiteral("txtSMSUserName")), QStringLiteral("okul"));
            k.kutular.expect({.textContains = QStringLiteral("SMS Bilgilerini kayıt işlemi başarıyla tamamlandı.")});
            tikla(&pencere, QStringLiteral("cmdKaydet"));
            k.kutularBitti();
            QCOMPARE(kayitli(), QStringLiteral("okul"));
            SingleInstance b(k.dir.path());
            QCOMPARE(VeriKlasorunuKilitle(b, k.dir.path()).value_or(-1), 0);
            QVERIFY(a->held());
        }
        a.reset();
        QVERIFY(!QFile::exists(k.dir.filePath(QStringLiteral("sinav.lock"))));
    }

    // The program itself, ended as a linked program's line ends it, leaves no lock behind.
    void programKilitBirakmaz()
    {
        QTemporaryDir kok;
        QProcess program;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("SINAV_VERI_YOLU"), kok.path());
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(ortam);
        program.start(QStringLiteral(SINAV_TEMPLATES_DIR "/sinav"), {kBosKomut});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFile::exists(kok.filePath(QStringLiteral("Startup.mdb"))));
        QVERIFY(!QFile::exists(kok.filePath(QStringLiteral("sinav.lock"))));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BASLANGIC_COCUK"))
        return cocuk();
    tst_baslangic test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_baslangic.moc"
