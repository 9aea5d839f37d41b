#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"
#include "platform/shell/SingleInstance.h"
#include "platform/shell/SystemShell.h"
#include "support/AgDiski.h"
#include "support/KendiAdAlani.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes "go" into the named pipe as soon as a reader has opened it, trying again on every turn
// of the event loop until then.
void feedWhenOpened(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) {
        QTimer::singleShot(0, [fifo] { feedWhenOpened(fifo); });
        return;
    }
    QCOMPARE(::write(fd, "go\n", 3), ssize_t(3));
    ::close(fd);
}

// A named pipe that a child process blocks on until this process writes a line to it from an
// event handler: the child can only end if events ran while the caller waited for it.
QString pipeReleasedByEventLoop(const QTemporaryDir& dir)
{
    const QString fifo = dir.filePath("go.fifo");
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return {};
    QTimer::singleShot(0, [fifo] { feedWhenOpened(fifo); });
    return fifo;
}

} // namespace

class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestShell : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void runAndWait_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("result");
        QTest::newRow("true") << "/bin/true" << QStringList{} << 0;
        QTest::newRow("exit code") << "/bin/sh" << QStringList{"-c", "exit 3"} << 3;
        QTest::newRow("crash") << "/bin/sh" << QStringList{"-c", "kill -9 $$"} << -1;
        QTest::newRow("missing program") << m_dir.filePath("YONETMELIK.EXE") << QStringList{} << -1;
    }

    void runAndWait()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        SystemShell shell;
        QTEST(shell.runAndWait(program, arguments), "result");
    }

    void runAndWaitLetsEventsRun()
    {
        QTemporaryDir dir;
        const QString fifo = pipeReleasedByEventLoop(dir);
        QVERIFY(!fifo.isEmpty());
        SystemShell shell;
        QCOMPARE(shell.runAndWait("/bin/sh", {"-c", "read x < \"$0\"; [ \"$x\" = go ]", fifo}), 0);
    }

    void batchProtocol_data()
    {
        QTest::addColumn<QString>("command"); // %1: the folder
        QTest::addColumn<QByteArray>("seen"); // content of %1/seen afterwards
        QTest::newRow("command done before return") << "printf 'bitti' > '%1/seen'" << QByteArray("bitti");
        QTest::newRow("marker there while running") << "cp '%1/EXEC.TMP' '%1/seen'" << QByteArray("deneme\r\n");
        QTest::newRow("script exits early") << "printf x > '%1/seen'; exit 5" << QByteArray("x");
        QTest::newRow("Turkish path") << "mkdir -p '%1/Sınav' && printf ş > '%1/Sınav/a' && cp '%1/Sınav/a' '%1/seen'"
                                      << QByteArray("ş");
    }

    void batchProtocol()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString script = dir.filePath("EXEC.BAT"), marker = dir.filePath("EXEC.TMP");
        SystemShell shell;
        QVERIFY(shell.runBatch(script, marker, command.arg(dir.path())));
        QTEST(readAll(dir.filePath("seen")), "seen");
        QVERIFY(!QFile::exists(marker));
        QVERIFY(readAll(script).contains(command.arg(dir.path()).toUtf8()));
    }

    void batchLetsEventsRunAndFailsWithoutFolder()
    {
        QTemporaryDir dir;
        const QString fifo = pipeReleasedByEventLoop(dir);
        SystemShell shell;
        QVERIFY(shell.runBatch(dir.filePath("EXEC.BAT"), dir.filePath("EXEC.TMP"),
                               QStringLiteral("read x < '%1'").arg(fifo)));
        QVERIFY(!QFile::exists(dir.filePath("EXEC.TMP")));

        const QString missing = dir.filePath("yok/EXEC.TMP");
        QVERIFY(!shell.runBatch(dir.filePath("yok/EXEC.BAT"), missing, "true"));
    }

    void openDocumentAndAddress()
    {
        UrlSink sink;
        QDesktopServices::setUrlHandler("file", &sink, "open");
        QDesktopServices::setUrlHandler("https", &sink, "open");
        QDesktopServices::setUrlHandler("http", &sink, "open");
        const QString doc = m_dir.filePath("SbsHelp.htm");
        QFile(doc).open(QIODevice::WriteOnly);

        SystemShell shell;
        QCOMPARE(shell.openDocument(doc), Shell::Opened);
        QCOMPARE(shell.openDocument(m_dir.filePath("yok.pdf")), Shell::FileNotFound);
        QCOMPARE(shell.openAddress(doc), Shell::Opened);
        QCOMPARE(shell.openAddress("https://example.org/a?b=c"), Shell::Opened);
        QCOMPARE(shell.openAddress("www.example.org"), Shell::Opened);
        QCOMPARE(sink.opened, (QList<QUrl>{QUrl::fromLocalFile(doc), QUrl::fromLocalFile(doc),
                                           QUrl("https://example.org/a?b=c"), QUrl("http://www.example.org")}));
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    void secondInstanceIsRefused()
    {
        QTemporaryDir dir;
        {
            SingleInstance first(dir.path());
            QCOMPARE(first.tryLock(), SingleInstance::Outcome::Taken);
            QCOMPARE(first.tryLock(), SingleInstance::Outcome::Taken); // asking again keeps it
            SingleInstance second(dir.path());
            QCOMPARE(second.tryLock(), SingleInstance::Outcome::RunningHere);
            SingleInstance otherName(dir.path(), "baska.lock");
            QCOMPARE(otherName.tryLock(), SingleInstance::Outcome::Taken);
        }
        SingleInstance afterRelease(dir.path());
        QCOMPARE(afterRelease.tryLock(), SingleInstance::Outcome::Taken);
    }

    // The lock on every disk the data root may stand on, a network disk (sshfs) among them, which
    // gives each name of a file, and each look at it, a number of its own: a lone copy holds its
    // lock for as long as it runs and gives it back at its end; a second copy on the root is
    // refused; a lock copied with its root into another folder is taken there; a lock another copy
    // took over is no longer this copy's, and its end leaves it.
    void lockKnowsItsHolder_data()
    {
        QTest::addColumn<bool>("numbersApart");
        QTest::newRow("local disk") << false;
        QTest::newRow("network disk numbering every look apart") << true;
    }
    void lockKnowsItsHolder()
    {
        QFETCH(bool, numbersApart);
        const SingleInstance::Calls old = SingleInstance::setCalls(agDiskiCagrilari());
        if (!numbersApart)
            SingleInstance::setCalls(old);
        struct Restore {
            SingleInstance::Calls calls;
            ~Restore() { SingleInstance::setCalls(calls); }
        } restore{old};
        QTemporaryDir dir;
        QTemporaryDir copyDir;
        const QString lockPath = dir.filePath("sinav.lock");
        auto first = std::make_unique<SingleInstance>(dir.path());
        QCOMPARE(first->tryLock(), SingleInstance::Outcome::Taken);
        QVERIFY(first->held());
        QVERIFY(first->held());   // asked before every store
        const QByteArray written = readAll(lockPath);
        {
            SingleInstance second(dir.path());
            QCOMPARE(second.tryLock(), SingleInstance::Outcome::RunningHere);
            // Reached through a symlink, the root is the same place.
            const QString link = copyDir.filePath("kok");
            QVERIFY(QFile::link(dir.path(), link));
            SingleInstance throughLink(link);
            QCOMPARE(throughLink.tryLock(), SingleInstance::Outcome::RunningHere);
            QVERIFY(QFile::remove(link));
        }
        QCOMPARE(readAll(lockPath), written);
        QVERIFY(first->held());
        // The root copied while the copy runs: the copied lock is no copy's there.
        QVERIFY(QFile::copy(lockPath, copyDir.filePath("sinav.lock")));
        {
            SingleInstance onCopy(copyDir.path());
            QCOMPARE(onCopy.tryLock(), SingleInstance::Outcome::Taken);
            QVERIFY(onCopy.held());
        }
        QVERIFY(first->held());
        // Taken over by another copy on the user's word: no longer this copy's.
        QVERIFY(QFile::remove(lockPath));
        auto other = std::make_unique<SingleInstance>(dir.path());
        QCOMPARE(other->tryLock(), SingleInstance::Outcome::Taken);
        QVERIFY(!first->held());
        QVERIFY(other->held());
        const QByteArray others = readAll(lockPath);
        first.reset();
        QCOMPARE(readAll(lockPath), others);
        other.reset();
        QVERIFY(!QFile::exists(lockPath));
    }

    // One data root reached by two names at once: a folder shown again in another place (a bind
    // mount), and a symlink to it. A second copy on the other name meets the first's live lock
    // and is refused; the first keeps its lock and its saves.
    void lockKnowsItsRootByWhatItIs_data()
    {
        QTest::addColumn<bool>("bind");
        QTest::newRow("bind mount") << true;
        QTest::newRow("symlink") << false;
    }
    void lockKnowsItsRootByWhatItIs()
    {
        QFETCH(bool, bind);
        QTemporaryDir dir;
        QTemporaryDir other;
        const QString secondName = other.filePath("kok");
        QVERIFY(QDir().mkpath(secondName));
        struct Unmount {
            QString path;
            ~Unmount()
            {
                if (!path.isEmpty())
                    QProcess::execute("umount", {path});
            }
        } unmount;
        if (bind) {
            if (!mountCalistir({"--bind", dir.path(), secondName}))
                QSKIP("no right to mount here");
            unmount.path = secondName;
        } else {
            QVERIFY(QDir(secondName).removeRecursively());
            QVERIFY(QFile::link(dir.path(), secondName));
        }
        SingleInstance first(dir.path());
        QCOMPARE(first.tryLock(), SingleInstance::Outcome::Taken);
        const QByteArray written = readAll(dir.filePath("sinav.lock"));
        {
            SingleInstance second(secondName);
            QCOMPARE(second.tryLock(), SingleInstance::Outcome::RunningHere);
        }
        QCOMPARE(readAll(dir.filePath("sinav.lock")), written);
        QVERIFY(first.held());
    }

    // A stale lock that another copy, starting at the same moment, removes just before this copy
    // reads it: this copy tries again and takes the lock, never asking about a holder it cannot
    // read.
    void vanishedLockIsReadAgain()
    {
        QTemporaryDir dir;
        static QString lockPath;
        static int removed;
        lockPath = dir.filePath("sinav.lock");
        removed = 0;
        // Left by a copy that ran before this boot.
        {
            QFile stale(lockPath);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write("1\nsinav\n" + QSysInfo::machineHostName().toUtf8() + "\n" + QSysInfo::machineUniqueId()
                        + "\nanother boot\n1\n" + QFile::encodeName(lockPath) + "\n0\n");
        }
        const SingleInstance::Calls old = SingleInstance::setCalls(
            {[](const char* path, int flags, mode_t mode) {
                 if ((flags & O_ACCMODE) == O_RDONLY && lockPath == QFile::decodeName(path) && removed++ == 0)
                     QFile::remove(lockPath);
                 return ::open(path, flags, mode);
             },
             &::write});
        SingleInstance lock(dir.path());
        const SingleInstance::Outcome outcome = lock.tryLock();
        SingleInstance::setCalls(old);
        QVERIFY(removed > 0);
        QCOMPARE(outcome, SingleInstance::Outcome::Taken);
        QVERIFY(lock.held());
    }

    // A copy starting at the same moment never meets a lock that is not whole yet: the lock
    // appears only once it is written, and nothing else is left beside it.
    void lockAppearsWhole()
    {
        QTemporaryDir dir;
        static QString lockPath;
        static bool seenEmpty;
        lockPath = dir.filePath("sinav.lock");
        seenEmpty = false;
        const SingleInstance::Calls old = SingleInstance::setCalls(
            {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
             [](int fd, const void* data, size_t size) -> ssize_t {
                 seenEmpty = seenEmpty || QFile::exists(lockPath);
                 return ::write(fd, data, size);
             }});
        SingleInstance lock(dir.path());
        const SingleInstance::Outcome outcome = lock.tryLock();
        SingleInstance::setCalls(old);
        QCOMPARE(outcome, SingleInstance::Outcome::Taken);
        QVERIFY(!seenEmpty);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"sinav.lock"});
    }

    void testExitThrowsAndRestores()
    {
        ProcessExit* before = &ProcessExit::instance();
        {
            TestProcessExit exit;
            QCOMPARE(&ProcessExit::instance(), &exit);
            try {
                ProcessExit::endProgram(7);
                QFAIL("endProgram returned");
            } catch (const ProgramEnded& e) {
                QCOMPARE(e.exitCode(), 7);
            }
        }
        QCOMPARE(&ProcessExit::instance(), before);
    }

    void cursorHourglassAndBack()
    {
        CursorService::set(Pointer::Hourglass);
        CursorService::set(Pointer::Hourglass);
        QCOMPARE(CursorService::current(), Pointer::Hourglass);
        QVERIFY(QGuiApplication::overrideCursor());
        QGuiApplication::setOverrideCursor(Qt::BusyCursor); // set by someone else on top
        CursorService::set(Pointer::Default);
        QCOMPARE(CursorService::current(), Pointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
