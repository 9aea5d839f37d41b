#include "platform/db/HotJournal.h"

#include "platform/db/DamageCheck.h"
#include "platform/db/Errors.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <sqlite3.h>

#include <functional>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace db {
namespace {

const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

bool powerOfTwo(quint32 v, quint32 least, quint32 most)
{
    return v >= least && v <= most && (v & (v - 1)) == 0;
}

quint32 number(const QByteArray& b, qint64 at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

// What the journal tells of the write it was kept for: its page size, the file's size in pages
// before the write, and the file's first page as it was (empty when the write had not touched it).
struct Account {
    HotJournal state = HotJournal::None;
    quint32 pageSize = 0;
    quint32 originalPages = 0;
    QByteArray firstPage;
};

// Every segment of the journal read as the engine plays it back: a header, then its page records,
// each with the checksum the header's seed gives; the next header at the next sector's start.
Account read(const QByteArray& j)
{
    Account a;
    qint64 at = 0;
    quint32 sector = 0;
    while (at + 28 <= j.size() && j.mid(at, 8) == magic) {
        quint32 records = number(j, at + 8);
        const quint32 seed = number(j, at + 12);
        const quint32 pageSize = number(j, at + 24);
        if (at == 0) {
            sector = number(j, at + 20);
            a.pageSize = pageSize;
            a.originalPages = number(j, at + 16);
            if (!powerOfTwo(sector, 32, 65536) || !powerOfTwo(pageSize, 512, 65536))
                return {HotJournal::NotValid};
        } else if (pageSize != a.pageSize) {
            return {HotJournal::NotValid};
        }
        const qint64 record = pageSize + 8;
        at += sector;
        if (records == 0xFFFFFFFF) records = quint32((j.size() - at) / record);
        for (quint32 r = 0; r < records; ++r, at += record) {
            if (at + record > j.size() || number(j, at) == 0) return {HotJournal::NotValid};
            quint32 sum = seed;
            for (qint64 i = pageSize - 200; i > 0; i -= 200) sum += quint8(j.at(at + 4 + i));
            if (sum != number(j, at + 4 + pageSize)) return {HotJournal::NotValid};
            // The first record of a page holds it as it was before the write.
            if (number(j, at) == 1 && a.firstPage.isEmpty()) a.firstPage = j.mid(at + 4, pageSize);
        }
        at = (at + sector - 1) / sector * sector;
    }
    a.state = sector == 0 ? HotJournal::None : HotJournal::Valid;
    return a;
}

// Whether the journal's account of the file before the write fits the file's first page `head`
// now (the rule is told in HotJournal.h).
bool fitsFile(const Account& a, const QByteArray& head)
{
    static const QByteArray header("SQLite format 3", 16);
    if (head.size() < 100 || !head.startsWith(header)) return false;
    const quint32 size = quint32(quint8(head.at(16))) << 8 | quint8(head.at(17));
    if ((size == 1 ? 65536 : size) != a.pageSize) return false;
    const quint32 counter = number(head, 24);
    if (!a.firstPage.isEmpty())
        return head.left(a.pageSize) == a.firstPage
            || (counter == number(a.firstPage, 24) + 1 && number(head, 92) == counter);
    const bool sizeVouched = number(head, 92) == counter && number(head, 28) != 0;
    return !sizeVouched || number(head, 28) == a.originalPages;
}

struct Connection {
    sqlite3* c = nullptr;
    ~Connection() { sqlite3_close_v2(c); }
};

// The number of a step on the file's disk that failed with the system's error: a full disk 3026,
// a write-protected disk 71, no right 70; any other (another program holds the file) 3051.
int causeOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return 3026;
    case EROFS:
        return 71;
    case EACCES:
    case EPERM:
        return 70;
    default:
        return 3051;
    }
}

// Opens the file as a connection that may write does: a hot journal beside it is played back.
// 0 when it was, else the number of the cause it was not: a full disk 3026, a write-protected
// disk 71, a read-only file 3027, no right on the file or its folder 70; any other (another
// program holds the file) 3051.
int playInto(const QString& path)
{
    Connection h;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h.c, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(h.c, 1);
        sqlite3_busy_timeout(h.c, 3000);
        rc = sqlite3_exec(h.c, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && !QFileInfo::exists(path + QStringLiteral("-journal")))
        return 0;
    const int code = h.c ? sqlite3_extended_errcode(h.c) : rc;
    if (const int cause = storageFailureNumber(code, h.c ? sqlite3_system_errno(h.c) : 0);
        cause == 3026 || cause == 3027 || cause == 71 || cause == 70)
        return cause == 3027 && Fs::onWriteProtectedDisk(path) ? 71 : cause;
    // The engine says only that it may not write (a journal it cannot roll back on a file it opened
    // read-only): the system tells why of the file and of the folder the journal is removed from.
    for (const QString& p : {path, QFileInfo(path).absolutePath()})
        if (::access(QFile::encodeName(p).constData(), W_OK) != 0)
            return causeOf(errno);
    return 3051;
}

// True when a connection of another process is writing the file (it holds the engine's reserved
// byte): its journal is its own transaction's, not one left by a write cut short.
bool beingWritten(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000001;   // the engine's reserved byte, past its pending byte
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// The journal that is there to be played and its account; None when there is none.
Account hot(const QString& path)
{
    QFile f(path + QStringLiteral("-journal"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray j = f.readAll();
    // The engine takes a journal whose first byte is zero for one already finished.
    if (j.isEmpty() || j.at(0) == '\0') return {};
    // A journal of a transaction running now: in this process (a connection of ours holds the
    // file) or in another.
    if (Workspace::isOpen(QFileInfo(path).absoluteFilePath()) || beingWritten(path)) return {};
    return read(j);
}

// The journal left where it lies, unplayed, for a cause the user can mend: the error names it.
[[noreturn]] void leftInPlace(const QString& journal, int cause, const QString& why)
{
    throw PlatformError(cause, QStringLiteral("Hot journal '%1' not played: %2").arg(journal, why), journal);
}

std::function<void(const SetAsideJournal&)>& teller()
{
    static std::function<void(const SetAsideJournal&)> t;
    return t;
}

// The journal kept beside the file under a name of its own, which the engine never plays, and
// the user told where it is. A journal that cannot be moved stays and throws the cause.
void setAside(const QString& file, const QString& journal, SetAsideJournal::Why why)
{
    const QString stem = journal + QStringLiteral("-ayrilan-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString keptAs = stem;
    for (int n = 2; !Fs::moveToNewName(journal, keptAs); ++n) {
        if (errno != EEXIST || n > 999)
            leftInPlace(journal, causeOf(errno), QStringLiteral("it cannot be set aside"));
        keptAs = stem + QStringLiteral("-%1").arg(n);
    }
    (void)Fs::syncFolderOf(journal);
    if (teller()) teller()({file, journal, keptAs, why});
}

} // namespace

HotJournal hotJournal(const QString& path)
{
    return hot(path).state;
}

void onJournalSetAside(std::function<void(const SetAsideJournal&)> tell)
{
    teller() = std::move(tell);
}

bool playBackHotJournal(const QString& path)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    const QString journal = abs + QStringLiteral("-journal");
    const Account account = hot(abs);
    switch (account.state) {
    case HotJournal::None:
        return false;
    case HotJournal::NotValid:
        setAside(abs, journal, SetAsideJournal::Why::NotWhole);
        return false;
    case HotJournal::Valid:
        break;
    }
    // A file that is there but cannot be read may be the journal's own: the journal stays.
    QByteArray head;
    {
        QFile f(abs);
        if (f.open(QIODevice::ReadOnly))
            head = f.read(account.pageSize);
        else if (QFileInfo::exists(abs))
            leftInPlace(journal, 70, QStringLiteral("its file cannot be read"));
    }
    if (!fitsFile(account, head)) {
        setAside(abs, journal, SetAsideJournal::Why::NotItsFile);
        return false;
    }
    // The play-back tried on a copy of both, which the engine sees as the same write cut short.
    // Beside the file, on its own disk, which the play-back itself writes: a disk without room
    // for the copy has nothing played, the file and its journal stay as they are.
    const QString copy = abs + QStringLiteral(".oynatma");
    const auto clear = [&copy] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            (void)Fs::deleteAny(copy + QLatin1String(suffix));
    };
    clear();
    struct Cleared {
        std::function<void()> f;
        ~Cleared() { f(); }
    } cleared{clear};
    if (!Fs::copyToNewFile(abs, copy) || !Fs::copyToNewFile(journal, copy + QStringLiteral("-journal"))) {
        const int error = errno;
        leftInPlace(journal, causeOf(error), QStringLiteral("no trial copy (%1)").arg(Fs::failureReason(error)));
    }
    // A copy of a file that may not be written takes its rights; the trial writes it.
    (void)Fs::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A copy of its own takes every right: the engine plays into it unless the disk is full, or
    // the journal cannot be played at all, which proves it no more than a damaged result does.
    bool whole = false;
    if (const int cause = playInto(copy); cause == 3026) {
        leftInPlace(journal, cause, QStringLiteral("no room to play it into a trial copy"));
    } else if (cause == 0) {
        try {
            checkCopyOf(copy, abs, CopyCheck::PagesAndIndexes);
            whole = true;
        } catch (const PlatformError& e) {
            if (storageCondition(e.number()) != StorageCondition::Damaged) throw;
        }
    }
    if (!whole) {
        clear();
        setAside(abs, journal, SetAsideJournal::Why::LeavesDamage);
        return false;
    }
    clear();
    if (const int cause = playInto(abs); cause != 0)
        leftInPlace(journal, cause, QStringLiteral("it cannot be played into its file"));
    return true;
}

} // namespace db
