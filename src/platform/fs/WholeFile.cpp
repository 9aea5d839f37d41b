#include "platform/fs/WholeFile.h"

#include "platform/fs/DiskSteps.h"

#include <cerrno>

WholeFile::WholeFile(const QString& path) : m_path(path), m_file(m_path) {}

bool WholeFile::failed()
{
    m_error = errno;
    m_reason = m_file.errorString();
    m_file.cancelWriting();
    return false;
}

bool WholeFile::open()
{
    if (DiskSteps::fails("write", m_path)) {
        m_error = errno;
        return false;
    }
    return m_file.open(QIODevice::WriteOnly) || failed();
}

bool WholeFile::write(const char* data, qint64 size)
{
    return m_file.write(data, size) == size || failed();
}

bool WholeFile::commit()
{
    if (!m_file.flush())
        return failed();
    errno = 0;
    if (m_file.commit())
        return true;
    m_error = errno;
    m_reason = m_file.errorString();
    return false;
}

QString WholeFile::reason() const
{
    return m_error != 0 || m_reason.isEmpty() ? Fs::failureReason(m_error) : m_reason;
}
