#include "platform/report/Fields.h"

#include "platform/error/PlatformError.h"

namespace report {

namespace {
[[noreturn]] void notFound(const QString& name)
{
    throw PlatformError(3265, QStringLiteral("Item not found in this collection: %1").arg(name));
}
}

int Fields::indexOf(const QString& name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool Fields::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QVariant Fields::value(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        notFound(name);
    return m_fields[size_t(i)].second;
}

void Fields::setValue(const QString& name, const QVariant& value)
{
    const int i = indexOf(name);
    if (i < 0)
        notFound(name);
    m_fields[size_t(i)].second = value;
}

void Fields::add(const QString& name, const QVariant& value)
{
    if (!contains(name))
        m_fields.emplace_back(name, value);
}

void Fields::clearValues()
{
    for (auto& f : m_fields)
        f.second = QVariant();
}

} // namespace report
