#pragma once

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QString>

// A folder of the program's own for one piece of work (an archive unpacked, a database prepared
// where a user who may only look works), made afresh in the system's temporary folder ($TMPDIR)
// and removed with all it holds when the object goes. It is made through the file layer: a folder
// that cannot be made is a failure its caller tells, naming where and why, and nothing of it
// stays behind, so the next object tries again.
//
// While it lives the folder is marked in use by a lock on a file beside it ("<name>.kilit"), which
// the system lets go when the process ends, also by a kill; so a folder left by a program that was
// killed is known as such at a later start, and cleared.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    // Removes the folders of this kind that a killed run of the program left in the system's
    // temporary folder: only folders of its own name and of this user whose lock no running copy
    // holds (a copy of the program at work keeps its own). Answers how many were removed.
    static int clearLeftovers();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    // Empty when the folder could not be made.
    const QString& path() const { return m_path; }
    QString filePath(const QString& name) const;

    // When the folder could not be made: the folder it was to be made in, the system's error
    // number, and the failure in words for the user, naming both ("'/tmp' klasöründe geçici bir
    // klasör oluşturulamadı: diskte yer kalmadı.").
    const QString& parent() const { return m_parent; }
    int systemError() const { return m_error; }
    QString failure() const;

private:
    QString m_parent;
    QString m_path;
    int m_error = 0;
    int m_lock = -1;
};

// A temporary folder that could not be made, thrown by a step that needs one: its number tells the
// cause (61 a full disk, 70 a folder that may not be written, 75 any other), its file is the folder
// it was to be made in and its description says both in Turkish (TempFolder::failure).
class TempFolderError : public PlatformError {
public:
    explicit TempFolderError(const TempFolder& folder);
};
