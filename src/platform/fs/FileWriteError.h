#pragma once

#include "platform/error/PlatformError.h"

#include <utility>

// A file that could not be written: numbered and naming the file as every error of a file is,
// with the cause in the user's words beside, for a caller that tells the failure in its own
// sentence rather than in the engine's text.
class FileWriteError : public PlatformError {
public:
    FileWriteError(PlatformError error, QString reason) : PlatformError(std::move(error)), m_reason(std::move(reason)) {}

    const QString& reason() const noexcept { return m_reason; }

private:
    QString m_reason;
};
