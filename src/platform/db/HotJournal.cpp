#include "platform/db/HotJournal.h"

#include "platform/db/DamageCheck.h"
#include "platform/db/Errors.h"
#include "platform/db/Workspace.h"
#include "platform/fs/Fs.h"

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

// The page size the file's own header gives; 0 when it cannot be read.
quint32 pageSizeOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = f.read(100);
    if (head.size() < 100) return 0;
    const quint32 size = quint32(quint8(head.at(16))) << 8 | quint8(head.at(17));
    return size == 1 ? 65536 : size;
}

// Every segment of the journal read as the engine plays it back: a header, then its page records,
// each with the checksum the header's seed gives; the next header at the next sector's start.
HotJournal judge(const QByteArray& j, quint32 filePageSize)
{
    qint64 at = 0;
    quint32 sector = 0;
    while (at + 28 <= j.size() && j.mid(at, 8) == magic) {
        quint32 records = number(j, at + 8);
        const quint32 seed = number(j, at + 12);
        const quint32 pageSize = number(j, at + 24);
        if (at == 0) {
            sector = number(j, at + 20);
            if (!powerOfTwo(sector, 32, 65536) || !powerOfTwo(pageSize, 512, 65536)
                || (filePageSize != 0 && pageSize != filePageSize))
                return HotJournal::NotValid;
        } else if (pageSize != number(j, 24)) {
            return HotJournal::NotValid;
        }
        const qint64 record = pageSize + 8;
        at += sector;
        if (records == 0xFFFFFFFF) records = quint32((j.size() - at) / record);
        for (quint32 r = 0; r < records; ++r, at += record) {
            if (at + record > j.size() || number(j, at) == 0) return HotJournal::NotValid;
            quint32 sum = seed;
            for (qint64 i = pageSize - 200; i > 0; i -= 200) sum += quint8(j.at(at + 4 + i));
            if (sum != number(j, at + 4 + pageSize)) return HotJournal::NotValid;
        }
        at = (at + sector - 1) / sector * sector;
    }
    return sector == 0 ? HotJournal::None : HotJournal::Valid;
}

struct Connection {
    sqlite3* c = nullptr;
    ~Connection() { sqlite3_close_v2(c); }
};

// Opens the file as a connection that may write does: a hot journal beside it is played back.
// 0 when it was, else the number of the cause it was not: a full disk 3026, a read-only disk or
// file 3027, no right on the file or its folder 70; any other (another program holds the file) 3051.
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
    if (const int cause = storageFailureNumber(code, h.c ? sqlite3_system_errno(h.c) : 0); cause == 3026 || cause == 3027 || cause == 70)
        return cause;
    // The engine says only that it may not write (a journal it cannot roll back on a file it opened
    // read-only): the system tells why of the file and of the folder the journal is removed from.
    for (const QString& p : {path, QFileInfo(path).absolutePath()})
        if (::access(QFile::encodeName(p).constData(), W_OK) != 0)
            return errno == EROFS ? 3027 : errno == EACCES || errno == EPERM ? 70 : 3051;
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

} // namespace

HotJournal hotJournal(const QString& path)
{
    QFile f(path + QStringLiteral("-journal"));
    if (!f.open(QIODevice::ReadOnly)) return HotJournal::None;
    const QByteArray j = f.readAll();
    // The engine takes a journal whose first byte is zero for one already finished.
    if (j.isEmpty() || j.at(0) == '\0') return HotJournal::None;
    // A journal of a transaction running now: in this process (a connection of ours holds the
    // file) or in another.
    if (Workspace::isOpen(QFileInfo(path).absoluteFilePath()) || beingWritten(path)) return HotJournal::None;
    return judge(j, pageSizeOf(path));
}

bool playBackHotJournal(const QString& path)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    const QString journal = abs + QStringLiteral("-journal");
    switch (hotJournal(abs)) {
    case HotJournal::None:
        return false;
    case HotJournal::NotValid:
        throwJet(3049, abs, abs);
    case HotJournal::Valid:
        break;
    }
    // The play-back tried on a copy of both, which the engine sees as the same write cut short, so
    // that a file still damaged after it keeps every byte and its journal. Beside the file, on its
    // own disk, which the play-back itself writes. A disk without room for the copy (or a folder
    // that takes none) has the journal played in place, as the engine does: what it leaves is judged.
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
    if (Fs::copyToNewFile(abs, copy) && Fs::copyToNewFile(journal, copy + QStringLiteral("-journal"))) {
        // A copy of a file that may not be written takes its rights; the trial writes it. A
        // journal the engine cannot play even into the copy leaves the file judged as it stands.
        (void)Fs::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (playInto(copy) != 0) return false;
        checkCopyOf(copy, abs);
    }
    clear();
    if (const int cause = playInto(abs); cause != 0)
        throwJet(cause, abs, abs);
    return true;
}

} // namespace db
