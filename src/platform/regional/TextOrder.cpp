#include "platform/regional/TextOrder.h"

#include <QLocale>

TextOrder::TextOrder(Ties ties) : m_collator(QLocale(QLocale::Turkish, QLocale::Turkey)), m_ties(ties)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TextOrder::exactly(int collated, const QString& a, const QString& b) const
{
    if (collated != 0 || m_ties == KeepOrder)
        return collated;
    return a.compare(b);
}

int TextOrder::compare(const QString& a, const QString& b) const
{
    return exactly(m_collator.compare(a, b), a, b);
}

TextOrder::Key TextOrder::key(const QString& text) const
{
    return Key(m_collator.sortKey(text), text);
}

int TextOrder::compare(const Key& a, const Key& b) const
{
    return exactly(a.m_collated.compare(b.m_collated), a.m_text, b.m_text);
}
