#pragma once

#include <QString>

// What a file's bytes were when it was looked at: its size, its time of writing and of its last
// change of any kind (which no program can set back, as a restore does the time of writing), in
// milliseconds since the epoch. Read straight from the file system, with no turn into local time:
// a check made at every store reads them often.
struct FileTimes {
    qint64 size = -1;   // -1: no file lies there (nothing, or a folder)
    qint64 written = 0;
    qint64 changed = 0;
    bool operator==(const FileTimes&) const = default;

    static FileTimes of(const QString& path);
    // The times and, into `head`, the file's first `bytes` bytes, read through one opening of it.
    // Nothing (and `head` empty) where no file can be read there.
    static FileTimes withHead(const QString& path, qsizetype bytes, QByteArray& head);
};
