#pragma once

#include "platform/fs/Fs.h"

#include <QSaveFile>

// A file written in pieces that takes its name only once the whole of it is on the disk: until
// commit() the file of that name keeps its old content, and a failed step leaves it so. Each step
// says whether it worked, and systemError() then tells why.
class WholeFile {
public:
    // The path is taken as given: one the program built goes through Fs::resolve first, and a
    // name that differs in letter case only stays another file.
    explicit WholeFile(const QString& path);
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    [[nodiscard]] bool open();
    [[nodiscard]] bool write(const char* data, qint64 size);
    [[nodiscard]] bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // Sends the last buffered bytes out on their own first: a disk that runs full in them takes
    // part of them without an error that commit() by itself would let through as success.
    [[nodiscard]] bool commit();

    // For a writer that streams into a device of its own (a PDF, a data stream): what it writes
    // goes into the file, and commit() tells whether all of it landed.
    QIODevice& device() { return m_file; }

    const QString& path() const { return m_path; }
    // The system's error number of the step that failed; 0 when it gave none.
    int systemError() const { return m_error; }
    // Why the step failed, in words ("diskte yer kalmadı").
    QString reason() const;

private:
    bool failed();

    QString m_path;
    QSaveFile m_file;
    int m_error = 0;
    QString m_reason;
};
