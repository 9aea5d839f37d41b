#include "platform/report/Page.h"

#include "platform/error/PlatformError.h"
#include "platform/report/Fonts.h"

namespace report {

QMarginsF textMargins(double border, const QFont& font, int alignment, bool fixedPlaces)
{
    if (border <= 0)
        return {};
    const double across = fixedPlaces ? 0 : border / 2;
    if (alignment & Qt::AlignVCenter)
        return {across, 0, across, 0};
    return {across, border + inkAboveAscent(font), across, border};
}

QRectF textArea(const TextItem& t)
{
    const TextStyle& s = *t.style;
    return t.rect.marginsRemoved(textMargins(s.border.width, s.font, s.alignment, s.fixedPlaces));
}

std::vector<const TextItem*> Page::texts() const
{
    std::vector<const TextItem*> out;
    for (const auto& item : items)
        if (const auto* t = std::get_if<TextItem>(&item))
            out.push_back(t);
    return out;
}

const TextItem* Page::findText(const QString& text) const
{
    for (const auto& item : items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text)
            return t;
    return nullptr;
}

namespace {
void checkIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw PlatformError(9, QStringLiteral("Subscript out of range: page %1 of %2").arg(index).arg(count));
}
}

const Page& PageList::at(int index) const
{
    checkIndex(index, count());
    return m_pages[size_t(index)];
}

Page& PageList::at(int index)
{
    checkIndex(index, count());
    return m_pages[size_t(index)];
}

Page& PageList::append(QSizeF size)
{
    m_pages.push_back(Page{size, {}});
    m_committed = false;
    return m_pages.back();
}

void PageList::append(Page page)
{
    m_pages.push_back(std::move(page));
    m_committed = false;
}

void PageList::assign(int index, const Page& source)
{
    at(index) = source;
}

void PageList::clear()
{
    m_pages.clear();
    m_committed = false;
}

} // namespace report
