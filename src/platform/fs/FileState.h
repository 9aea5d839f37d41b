#pragma once

#include <QString>

// What lies at a path a reader is about to read, told apart so that no message calls an existing
// file missing and no reader takes an unreadable file for an absent one: nothing at all, a file
// that cannot be opened for reading (no read right, or another program holds it), a folder of
// that name, a file larger than the reader takes, or a file it can read.
class FileState {
public:
    enum class Kind { Readable, Missing, Unreadable, Folder, TooLarge };

    // The path goes through Fs::resolve. `most` is the largest size the reader takes; a negative
    // one takes any size.
    static FileState of(const QString& path, qint64 most = -1);

    Kind kind() const { return m_kind; }
    bool readable() const { return m_kind == Kind::Readable; }
    // Nothing lies there: the one state in which a reader may go on with its default unsaid.
    bool missing() const { return m_kind == Kind::Missing; }
    // The resolved path.
    const QString& path() const { return m_path; }
    // Why the file is not read, in Turkish and in lower case ("okuma izni yok ya da dosya
    // kullanımda"); empty for a readable file.
    QString reason() const;
    // The sentence a box says: "'<file>' dosyası bulunamadı." for a missing file, else
    // "'<file>' dosyası okunamadı: <reason>."; empty for a readable file.
    QString message() const;
    // Throws PlatformError naming the file and the cause unless the file is readable: 53 for a
    // missing one, 7 for one too large, 75 for one that cannot be read or is a folder.
    void throwUnlessReadable() const;

private:
    FileState(Kind kind, QString path, qint64 size, qint64 most);

    Kind m_kind;
    QString m_path;
    qint64 m_size;
    qint64 m_most;
};
