#pragma once

#include <QString>

#include <functional>

namespace db {

// The rollback journal a write cut short (a power cut, a crash) leaves beside a database, which
// the engine plays back into the file at its next open that may write.
enum class HotJournal {
    None,      // none, or one the engine passes by: empty, its first byte zero, not a journal at all
    Valid,     // a journal of the engine whose every page record is whole: playing it back undoes the write
    NotValid,  // the engine's journal, but a record of it cut or written over: playing it back would
               // put part of the old pages back and leave the file neither before nor after the write
};

// What lies beside `path`.
HotJournal hotJournal(const QString& path);

// A journal that was not played into its file, kept beside it under another name (never deleted),
// so that the file is used as it stands and the engine plays nothing into it.
struct SetAsideJournal {
    enum class Why {
        NotWhole,      // a record of it is cut or written over
        NotItsFile,    // its account of the file before the write does not fit the file's header
        LeavesDamage,  // played into a copy, it leaves the copy damaged (the file is another one)
    };
    QString file;      // the database, whole path
    QString journal;   // the name it lay under
    QString keptAs;    // the name it is kept under now
    Why why;
};

// Who tells the user of a journal set aside (the program above this layer); one at a time.
void onJournalSetAside(std::function<void(const SetAsideJournal&)> tell);

// Plays a hot journal back into `path` only once it is proven to be that file's own and known
// what it leaves:
// 1. Its account of the file before the write must fit the file's header. The engine journals the
//    file's first page (its header) before any write of a transaction reaches the file, and writes
//    that page first at the commit with the change counter one past the journaled one (bytes
//    24-27, repeated at 92-95). So the file's first page is the journaled one byte for byte (the
//    write had not reached it), or carries the journaled counter plus one. A journal without the
//    first page (the write cut before its commit) leaves the file's header as it was: its page
//    size and, where the header vouches for it, its page count are the journal's. A copy of
//    another state of the file (older, or newer by two saves or more), another exam's file and
//    another kind of database fail this.
// 2. Played into a copy of both beside the file, on its own disk, the copy must pass the engine's
//    integrity_check (indexes against their tables too) and hold what the file must hold. This
//    catches a copy exactly one save past the journal's state whose save touched other pages.
// A journal that fails either, whose records are not whole, or that the engine cannot play even
// into the copy, is set aside (onJournalSetAside) and false returned: the file is judged as it
// stands. A proven one is played into the file: true. A journal that cannot be proven or played
// now (no room on the disk for the copy or for playing it there, a write-protected disk, no
// right, the file held) is left where it is with the file untouched and throws its cause naming
// the journal as the error's file: 3026 a full disk, 71 a write-protected
// disk, 3027 a read-only file, 70 no right, 3051 held. False, with nothing done, when there is no
// hot journal.
[[nodiscard]] bool playBackHotJournal(const QString& path);

} // namespace db
