#pragma once

#include <QString>
#include <exception>

// The one error type every platform layer throws. The number and description follow the
// old database engine and runtime, because callers branch on the numbers (3265 item not
// found, 75 file in use, 3022 duplicate key, ...) and the common error report shows both.
class PlatformError : public std::exception {
public:
    PlatformError(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
