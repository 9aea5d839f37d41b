#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sys/types.h>

// One running copy of the program per data folder, held by a lock file in that folder: the
// holder's process id, program, computer name, computer id and boot id, one a line. A lock left
// behind on this computer by a copy that no longer runs is taken over; a live copy keeps its lock
// however long it runs. A lock that names another computer (a data folder on a shared disk) is
// never taken by itself: only the user knows whether the program is still open there. The lock
// is given back when the object goes and when the program ends through ProcessExit.
class SingleInstance {
public:
    enum class Outcome {
        Taken,          // this copy holds the lock
        RunningHere,    // another copy runs on this computer
        HeldElsewhere,  // a lock of another computer, or one whose holder cannot be read: holder()
        Unwritable,     // the lock cannot be made in the folder: error() holds the system's error number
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
    void unlock();

    int error() const { return m_error; }
    const Holder& holder() const { return m_holder; }
    QString filePath() const { return m_path; }

    // The two calls that make the lock file. A test replaces them to stand for a disk that
    // refuses the open (a read-only mount) or the write (a full disk); returns the ones replaced.
    struct Calls {
        int (*open)(const char* path, int flags, mode_t mode);
        ssize_t (*write)(int fd, const void* data, size_t size);
    };
    static Calls setCalls(Calls calls);

private:
    Outcome create();
    Outcome judge(const QByteArray& content);

    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    Holder m_holder;
    QByteArray m_seen;   // the content of the lock judged held elsewhere
};
