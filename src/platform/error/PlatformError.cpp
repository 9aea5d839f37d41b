#include "platform/error/PlatformError.h"

PlatformError::PlatformError(int number, QString description, QString file)
    : m_number(number), m_description(std::move(description)), m_file(std::move(file)),
      m_what(QString::number(number).toUtf8() + ": " + m_description.toUtf8())
{
}
