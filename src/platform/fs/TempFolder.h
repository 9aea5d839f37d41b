#pragma once

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QString>

// A folder of the program's own for one piece of work (an archive unpacked, a database prepared
// where a user who may only look works), made afresh in the system's temporary folder ($TMPDIR)
// and removed with all it holds when the object goes. It is made through the file layer: a folder
// that cannot be made is a failure its caller tells, naming where and why, and nothing of it
// stays behind, so the next object tries again.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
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
};

// A temporary folder that could not be made, thrown by a step that needs one: its number tells the
// cause (61 a full disk, 70 a folder that may not be written, 75 any other), its file is the folder
// it was to be made in and its description says both in Turkish (TempFolder::failure).
class TempFolderError : public PlatformError {
public:
    explicit TempFolderError(const TempFolder& folder);
};
