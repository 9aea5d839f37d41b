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
// is known what that gives: the journal is played first into a copy of the file, and the copy read
// to every page. A file still damaged after it throws 3049 naming `path`, which keeps every byte and
// its journal; a journal that is not valid is never played and throws 3049 too (the file holds a
// write that cannot be undone whole). 3051 when the journal cannot be played into `path` now
// (another program holds the file, or it may not be written). False, with nothing done, when
// there is no valid journal or no copy could be made to try it on (the caller judges the file as
// it stands).
[[nodiscard]] bool playBackHotJournal(const QString& path);

} // namespace db
