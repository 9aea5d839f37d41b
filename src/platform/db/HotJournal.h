#pragma once

#include <QString>

namespace db {

// The rollback journal a write cut short (a power cut, a crash) leaves beside a database, which
// the engine plays back into the file at its next open that may write.
enum class HotJournal {
    None,      // none, or one the engine passes by: empty, its first byte zero, not a journal at all
    Valid,     // a journal of the engine whose every page record is whole: playing it back undoes the write
    NotValid,  // the engine's journal, but a record of it cut or written over: playing it back would
               // put part of the old pages back and leave the file neither before nor after the write
};

// What lies beside `path` (its page size read from the file's own header).
HotJournal hotJournal(const QString& path);

// Plays a valid hot journal back into `path` the way the engine does at a writable open, once it
// is known what that gives: where the file's disk has room for a copy, the journal is played first
// into a copy of the file, and the copy read to every page; a file still damaged after it throws
// 3049 naming `path`, which keeps every byte and its journal. Without room for the copy it is
// played in place, as the engine does, and what it leaves is for the damage check. A journal
// that is not valid is never played and throws 3049 too (the file holds a write that cannot be
// undone whole). A journal that cannot be played into `path` now throws its cause: 3026 a full
// disk, 3027 a read-only disk or file, 70 no right on the file or its folder, 3051 another
// program holding the file. False, with nothing done, when there is no valid journal or the engine
// cannot play it even into the copy (the file is judged as it stands).
[[nodiscard]] bool playBackHotJournal(const QString& path);

} // namespace db
