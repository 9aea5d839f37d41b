#include "platform/grid/GridCells.h"

#include <algorithm>

GridTable::Cells::Cells() : columns(1), order{0}, rowBack(1), bold(1), back(1), fore(1)
{
    blocks.push_back(std::make_unique<QString[]>(size_t(BlockSlots)));
}

const GridTable::Cells::Look* GridTable::Cells::look(int place, int c) const
{
    if (looks.isEmpty())
        return nullptr;
    const auto it = looks.constFind(key(place, c));
    return it == looks.constEnd() ? nullptr : &*it;
}

QColor GridTable::Cells::colour(const Colours& by, int place, int c)
{
    const std::vector<QColor>& column = by[size_t(c)];
    return size_t(place) < column.size() ? column[size_t(place)] : QColor();
}

void GridTable::Cells::setColour(Colours& by, int place, int c, const QColor& color)
{
    std::vector<QColor>& column = by[size_t(c)];
    if (size_t(place) >= column.size()) {
        if (!color.isValid())
            return;
        column.resize(size_t(std::max(m_slotCount, place + 1)));
    }
    column[size_t(place)] = color;
}

template <typename F> void GridTable::Cells::removeLooks(F&& which)
{
    for (auto it = looks.begin(); it != looks.end();) {
        if (which(int(it.key() >> 32), int(it.key() & 0xFFFFFFFFu)))
            it = looks.erase(it);
        else
            ++it;
    }
}

int GridTable::Cells::newSlot()
{
    if (!freeSlots.empty()) {
        const int slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    if (m_slotCount % BlockSlots == 0)
        blocks.push_back(std::make_unique<QString[]>(size_t(BlockSlots) * size_t(width())));
    rowBack.emplace_back();
    bold.push_back(0);
    return m_slotCount++;
}

void GridTable::Cells::freeSlot(int slot)
{
    for (int c = 1; c < width(); ++c) {
        value(slot, c) = QString();
        for (Colours* by : {&back, &fore})
            if (size_t(slot) < (*by)[size_t(c)].size())
                (*by)[size_t(c)][size_t(slot)] = QColor();
        if (!looks.isEmpty())
            looks.remove(key(slot, c));
    }
    rowBack[size_t(slot)] = QColor();
    bold[size_t(slot)] = 0;
    freeSlots.push_back(slot);
}

void GridTable::Cells::clearHeader(int r)
{
    value(r, 0) = QString();
    setColour(back, r, 0, QColor());
    setColour(fore, r, 0, QColor());
    if (!looks.isEmpty())
        looks.remove(key(r, 0));
}

void GridTable::Cells::moveHeader(int from, int to)
{
    value(to, 0) = std::move(value(from, 0));
    setColour(back, to, 0, colour(back, from, 0));
    setColour(fore, to, 0, colour(fore, from, 0));
    if (looks.isEmpty())
        return;
    if (looks.contains(key(from, 0)))
        looks.insert(key(to, 0), looks.take(key(from, 0)));
    else
        looks.remove(key(to, 0));
}

void GridTable::Cells::setRows(int count)
{
    if (count == 0 && rows() > 0) {
        // Everything but the column headers goes, at once. The first block stays, emptied over
        // the slots in use only: a small table emptied for each run allocates nothing.
        QString* first = blocks.front().get();
        const size_t used = size_t(std::min(m_slotCount, int(BlockSlots))) * size_t(width());
        for (size_t i = size_t(width()); i < used; ++i)
            first[i] = QString();
        blocks.resize(1);
        m_slotCount = 1;
        freeSlots.clear();
        order.assign(1, 0);
        rowBack.resize(1);
        bold.resize(1);
        for (Colours* by : {&back, &fore})
            for (std::vector<QColor>& column : *by)
                column.resize(std::min<size_t>(column.size(), 1));
        removeLooks([](int place, int) { return place != 0; });
        return;
    }
    while (rows() > count) {
        freeSlot(order.back());
        clearHeader(rows());
        order.pop_back();
    }
    if (count > rows() + 1) {
        // Room for every new row at once: a table of many rows grows in one step. (A row at a
        // time keeps the vectors' own growth.)
        order.reserve(size_t(count) + 1);
        rowBack.reserve(size_t(m_slotCount) + size_t(count - rows()));
        bold.reserve(size_t(m_slotCount) + size_t(count - rows()));
    }
    while (rows() < count)
        order.push_back(newSlot());
}

void GridTable::Cells::setWidth(int count)
{
    const int before = width();
    if (count == before)
        return;
    const int kept = std::min(before, count);
    for (std::unique_ptr<QString[]>& block : blocks) {
        auto wider = std::make_unique<QString[]>(size_t(BlockSlots) * size_t(count));
        for (size_t s = 0; s < size_t(BlockSlots); ++s)
            for (int c = 0; c < kept; ++c)
                wider[s * size_t(count) + size_t(c)] = std::move(block[s * size_t(before) + size_t(c)]);
        block = std::move(wider);
    }
    columns.resize(size_t(count));
    back.resize(size_t(count));
    fore.resize(size_t(count));
    if (count < before)
        removeLooks([count](int, int c) { return c >= count; });
}

void GridTable::Cells::insertRow(int r)
{
    order.insert(order.begin() + r, newSlot());
    // The row headers below move down with their rows.
    for (int i = rows(); i > r; --i)
        moveHeader(i - 1, i);
    clearHeader(r);
}

void GridTable::Cells::deleteRow(int r)
{
    freeSlot(order[size_t(r)]);
    order.erase(order.begin() + r);
    for (int i = r; i <= rows(); ++i)
        moveHeader(i + 1, i);
    clearHeader(rows() + 1);
}

void GridTable::Cells::permute(int first, const std::vector<int>& by)
{
    std::vector<int> before(order.begin() + first, order.begin() + first + qsizetype(by.size()));
    for (size_t i = 0; i < by.size(); ++i)
        order[size_t(first) + i] = before[size_t(by[i])];
}

void GridTable::Cells::permuteColumns(int first, const std::vector<int>& by, int firstCol, int lastCol)
{
    const size_t n = by.size();
    std::vector<int> at(order.begin() + first, order.begin() + first + qsizetype(n));
    auto gather = [&](auto get, auto set) {
        using T = std::decay_t<decltype(get(0))>;
        std::vector<T> moved(n);
        for (size_t i = 0; i < n; ++i)
            moved[i] = get(at[size_t(by[i])]);
        for (size_t i = 0; i < n; ++i)
            set(at[i], std::move(moved[i]));
    };
    for (int c = firstCol; c <= lastCol; ++c) {
        gather([&](int s) { return value(s, c); }, [&](int s, QString v) { value(s, c) = std::move(v); });
        for (Colours* colours : {&back, &fore})
            if (!(*colours)[size_t(c)].empty())
                gather([&](int s) { return colour(*colours, s, c); }, [&](int s, QColor v) { setColour(*colours, s, c, v); });
        if (!looks.isEmpty())
            gather([&](int s) {
                       const Look* l = look(s, c);
                       return l ? std::optional<Look>(*l) : std::nullopt;
                   },
                   [&](int s, std::optional<Look> l) {
                       if (l)
                           looks.insert(key(s, c), *l);
                       else
                           looks.remove(key(s, c));
                   });
    }
    gather([&](int s) { return rowBack[size_t(s)]; }, [&](int s, QColor v) { rowBack[size_t(s)] = v; });
    gather([&](int s) { return bold[size_t(s)]; }, [&](int s, char v) { bold[size_t(s)] = v; });
}
