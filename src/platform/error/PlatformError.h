#pragma once

#include <QString>
#include <exception>

// The one error type every platform layer throws. The number and description follow the
// old database engine and runtime, because callers branch on the numbers (3265 item not
// found, 75 file in use, 3022 duplicate key, ...) and the common error report shows both.
// A layer that fails on a file it opened or was told to use gives that file, whole, beside the
// text: the messages name it from there, since a name may hold any letter the text quotes with.
class PlatformError : public std::exception {
public:
    PlatformError(int number, QString description, QString file = {});

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    // Empty when no one file failed.
    const QString& file() const noexcept { return m_file; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_file;
    QByteArray m_what;
};
