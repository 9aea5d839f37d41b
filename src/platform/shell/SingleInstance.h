#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// One running copy of the program per data folder, held by a lock file in that folder: the
// holder's process id, program, computer name, computer id, boot id, the process's start time,
// the lock's place (its folder as every name of it leads there), a token drawn at random when
// the lock is taken and its folder's disk and file numbers, one a line, written whole before the
// lock appears. The holder is known by that content, on every disk: a disk's file numbers are
// not, since a network disk numbers each name of one file apart. One folder reached by two names
// (a bind mount) is one place by its numbers, where the disk keeps them. A lock left
// behind on this computer by a copy that no longer runs (gone, ended, its process id another
// process's, or the copy running on another folder the lock was copied from) is taken over; a
// live copy keeps its lock however long it runs. A lock that names another computer (a data
// folder on a shared disk; another name is another computer even where cloned computers share an
// id), and one whose holder cannot be told, is never taken by itself: only the user knows whether
// the program is still open there. The lock is given back when the object goes and when the
// program ends through ProcessExit, and only while it is still this copy's.
class SingleInstance {
public:
    enum class Outcome {
        Taken,          // this copy holds the lock
        RunningHere,    // another copy runs on this computer
        HeldElsewhere,  // a lock of another computer, or one whose holder cannot be read: holder()
        Unwritable,     // the lock cannot be made in the folder: error() holds the system's error number
                        // (EISDIR: a folder stands in the lock's place)
    };
    struct Holder {
        QString computer;   // empty when the lock cannot be read
        QDateTime since;    // when the lock was written
    };

    explicit SingleInstance(const QString& folder, const QString& fileName = QStringLiteral("sinav.lock"));
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Outcome tryLock();
    // After HeldElsewhere, on the user's word that the program is not open there: the lock seen
    // is removed (never one written since) and taken.
    Outcome takeOver();
    // Removes the lock file only while it is still this copy's own: a lock another copy took over
    // meanwhile stays that copy's.
    void unlock();
    // True while the lock file in the folder holds what this copy wrote: false once another copy
    // took it over (on the user's word) or it was removed.
    bool held() const;

    int error() const { return m_error; }
    const Holder& holder() const { return m_holder; }
    QString filePath() const { return m_path; }

    // The calls that make the lock file, read it and look at it. A test replaces them to stand for
    // a disk that refuses the open (a read-only mount) or the write (a full disk), or that numbers
    // its files apart for each name and each look (a network disk), or for another copy removing
    // the lock just before it is read; returns the ones replaced.
    struct Calls {
        int (*open)(const char* path, int flags, mode_t mode);
        ssize_t (*write)(int fd, const void* data, size_t size);
        int (*fstat)(int fd, struct stat* st) = nullptr;   // none: the system's
        int (*stat)(const char* path, struct stat* st) = nullptr;
    };
    static Calls setCalls(Calls calls);

private:
    Outcome create();
    Outcome judge(const QByteArray& content, const QDateTime& since);

    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    Holder m_holder;
    QByteArray m_seen;      // the content of the lock judged held elsewhere
    QByteArray m_content;   // what this copy wrote into its lock
};
