#pragma once

// A test that mounts a small disk of its own needs the right to mount. Where it runs without that
// right (a user who is not the administrator), it goes on, from its first instruction, in a user
// and mount namespace of its own, which a plain user may make on most systems: there it may mount
// a small disk, seen by itself and by the programs it starts, and gone with it. Where neither works
// the tests that need a disk skip, as before.

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QtGlobal>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kendiAdAlani {

// Whether the process may mount now: the administrator's capability to do so (bit 21) among its
// effective ones.
inline bool baglayabilir()
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& satir : durum.readAll().split('\n'))
        if (satir.startsWith("CapEff:"))
            return (satir.mid(7).trimmed().toULongLong(nullptr, 16) >> 21) & 1;
    return false;
}

inline bool yaz(const char* dosya, const QByteArray& icerik)
{
    QFile f(QString::fromLatin1(dosya));
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// Called before anything starts a thread: a namespace is made only by a process of one thread.
inline bool gec()
{
    if (baglayabilir())
        return true;
    const uid_t kullanici = geteuid();
    const gid_t grup = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The process is the administrator of its namespace, as itself outside it.
    if (!yaz("/proc/self/setgroups", "deny") || !yaz("/proc/self/uid_map", "0 " + QByteArray::number(kullanici) + " 1") ||
        !yaz("/proc/self/gid_map", "0 " + QByteArray::number(grup) + " 1"))
        return false;
    // What it mounts stays its own.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline const bool gecildi = gec();

} // namespace kendiAdAlani

inline bool mountCalistir(const QStringList& argumanlar)
{
    return QProcess::execute(QStringLiteral("mount"), argumanlar) == 0;
}

// The folder shown again over itself, read-only, with what it holds: a disk mounted in the test's
// own namespace cannot be mounted again read-only there, but a view of it can. Taken away again by
// one "umount" of the folder.
inline bool saltOkunurUstune(const QString& klasor)
{
    if (!mountCalistir({QStringLiteral("--bind"), klasor, klasor}))
        return false;
    if (mountCalistir({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), klasor}))
        return true;
    QProcess::execute(QStringLiteral("umount"), {klasor});
    return false;
}

