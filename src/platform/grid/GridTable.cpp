#include "platform/grid/GridTable.h"

#include "platform/error/PlatformError.h"
#include "platform/grid/GridCells.h"
#include "platform/grid/GridNumbers.h"
#include "platform/regional/Regional.h"
#include "platform/regional/TextOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

GridTable::GridTable(QObject* parent) : QObject(parent), d(std::make_unique<Cells>()) {}

GridTable::~GridTable() = default;

int GridTable::maxRows() const
{
    return d->rows();
}

int GridTable::maxCols() const
{
    return d->width() - 1;
}

const CellType& GridTable::typeOf(int r, int c) const
{
    if (r > 0) {
        const Cells::Look* l = d->look(d->place(r, c), c);
        if (l && l->type)
            return *l->type;
    }
    return d->columns[size_t(c)].type;
}

namespace {

// Half to even at `decimals`. A value that is already the nearest double to a number of that many
// decimals shows no more digits than that, so it stays as it is without going through its text.
double roundedTo(double value, int decimals)
{
    if (decimals >= 0 && decimals <= 15 && !(value == 0 && std::signbit(value))) {
        const double scale = std::pow(10.0, decimals);
        const double scaled = value * scale;
        if (std::abs(scaled) < 1e15 && std::round(scaled) / scale == value)
            return value;
    }
    return Regional::roundHalfEven(value, decimals);
}

// A stored float as shown with `decimals` digits and "," as its mark, when its digits are all
// there already: at most `decimals` after its point and few enough in all that the number nearest
// to them shows them again. Otherwise nullopt, and the number is formatted.
std::optional<QString> shownDecimals(const QString& stored, int decimals)
{
    // The stored form: [-]digits[.digits], no leading zero.
    const qsizetype start = stored.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype point = -1;
    for (qsizetype i = start; i < stored.size(); ++i) {
        const QChar ch = stored[i];
        if (ch == QLatin1Char('.') && point < 0 && i > start && i + 1 < stored.size())
            point = i;
        else if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    const qsizetype whole = (point < 0 ? stored.size() : point) - start;
    if (whole == 0 || (whole > 1 && stored[start] == QLatin1Char('0')) || stored == QLatin1String("-0"))
        return std::nullopt;
    const qsizetype after = point < 0 ? 0 : stored.size() - point - 1;
    if (after > decimals || stored.size() + decimals > 16)
        return std::nullopt;
    QString shown = stored;
    if (point >= 0)
        shown[point] = QLatin1Char(',');
    else if (decimals > 0)
        shown += QLatin1Char(',');
    shown += QString(decimals - after, QLatin1Char('0'));
    return shown;
}

} // namespace

void GridTable::outside(int r, int c)
{
    throw PlatformError(381, QStringLiteral("Geçersiz özellik dizisi dizini (satır %1, sütun %2)").arg(r).arg(c));
}

void GridTable::checkWrite(int r, int c) const
{
    if (!inside(r, c))
        outside(r, c);
}

template <typename F> void GridTable::forRows(int r, int c, F&& apply)
{
    if (r == -1) {
        checkWrite(0, c);
        for (int i = 1; i <= maxRows(); ++i)
            apply(i);
        touch(1, c, maxRows(), c);
        return;
    }
    checkWrite(r, c);
    apply(r);
    touch(r, c, r, c);
}

void GridTable::touch(int r1, int c1, int r2, int c2)
{
    if (m_redraw)
        emit cellsUpdated(r1, c1, r2, c2);
    else
        m_pendingRedraw = true;
}

void GridTable::touchAll()
{
    if (m_redraw)
        emit reshaped();
    else
        m_pendingRedraw = true;
}

void GridTable::setMaxRows(int rows)
{
    if (std::max(0, rows) != maxRows())
        emit rowsAboutToChange();
    d->setRows(std::max(0, rows));
    touchAll();
}

void GridTable::setMaxCols(int cols)
{
    d->setWidth(std::max(0, cols) + 1);
    touchAll();
    emit columnsChanged();
}

void GridTable::action(int what)
{
    if (what == ActivateCell) {
        setActiveCell(row, col);
    } else if (what == SortBlock) {
        sort(row, row2, sortKeys, col, col2);
    }
}

CellType GridTable::cellType(int r, int c) const
{
    if (r <= 0 || c <= 0 || !inside(r, c))
        return c > 0 && c <= maxCols() ? d->columns[size_t(c)].type : CellType{};
    CellType t = typeOf(r, c);
    if (const Cells::Look* l = d->look(d->place(r, c), c); l && !l->items.isEmpty())
        t.items = l->items;
    return t;
}

QString GridTable::cellValue(int r, int c) const
{
    if (!inside(r, c))
        return {};
    return d->value(d->place(r, c), c);
}

QString GridTable::cellText(int r, int c) const
{
    if (!inside(r, c))
        return {};
    const QString& v = d->value(d->place(r, c), c);
    if (r == 0 || c == 0)
        return v;
    const CellType& t = typeOf(r, c);
    if (t.kind == CellType::CheckBox)
        return v == QLatin1String("1") ? v : QStringLiteral("0");
    if (t.kind == CellType::Float && !v.isEmpty()) {
        if (auto shown = shownDecimals(v, t.decimals))
            return *std::move(shown);
        return QString::number(v.toDouble(), 'f', t.decimals).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return v;
}

void GridTable::store(int r, int c, const QString& text)
{
    QString& value = d->value(d->place(r, c), c);
    if (r == 0 || c == 0) {
        value = text;
        return;
    }
    const CellType::Kind kind = typeOf(r, c).kind;
    if (kind == CellType::Integer || kind == CellType::Float || kind == CellType::CheckBox) {
        const std::optional<double> number = gridnum::parse(text);
        if (number) {
            storeNumber(r, c, *number);
            return;
        }
        value = kind == CellType::CheckBox ? QStringLiteral("0") : QString();
        return;
    }
    value = text;
}

void GridTable::storeNumber(int r, int c, double value)
{
    QString& stored = d->value(d->place(r, c), c);
    const CellType& t = typeOf(r, c);
    switch (t.kind) {
    case CellType::Integer:
        stored = gridnum::invariant(roundedTo(value, 0));
        break;
    case CellType::Float:
        stored = gridnum::invariant(roundedTo(value, t.decimals));
        break;
    case CellType::CheckBox:
        stored = value != 0 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    default:
        stored = gridnum::invariant(value).replace(QLatin1Char('.'), QLatin1Char(','));
    }
}

void GridTable::setCellText(int r, int c, const QString& text)
{
    forRows(r, c, [&](int i) { store(i, c, text); });
}

void GridTable::setInteger(int r, int c, qint32 value)
{
    forRows(r, c, [&](int i) { storeNumber(i, c, value); });
}

void GridTable::setFloat(int r, int c, double value)
{
    forRows(r, c, [&](int i) { storeNumber(i, c, value); });
}

void GridTable::setTextTyped(int r, int c, const QVariant& value)
{
    setCellText(r, c, value.toString());
}

void GridTable::setAsIs(int r, int c, const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber && value.typeId() != QMetaType::QString)
        setFloat(r, c, number);
    else
        setCellText(r, c, value.toString());
}

void GridTable::userEdit(int r, int c, const QString& text)
{
    if (!inside(r, c) || r == 0 || c == 0)
        return;
    const QString before = cellValue(r, c);
    setCellText(r, c, text);
    if (cellValue(r, c) != before)
        emit changed(c, r);
}

void GridTable::setCellType(int r, int c, const CellType& type)
{
    if (c == -1) {
        checkWrite(r, 0);
        for (int j = 1; j <= maxCols(); ++j)
            d->ownLook(d->place(r, j), j).type = type;
        touch(r, 1, r, maxCols());
        return;
    }
    checkWrite(0, c);
    if (r == -1) {
        d->columns[size_t(c)].type = type;
        d->forColumnLooks(c, [](Cells::Look& l) { l.type.reset(); });
        touch(1, c, maxRows(), c);
        return;
    }
    checkWrite(r, c);
    d->ownLook(d->place(r, c), c).type = type;
    touch(r, c, r, c);
}

void GridTable::setLocked(int r, int c, bool locked)
{
    if (r == -1) {
        checkWrite(0, c);
        d->columns[size_t(c)].locked = locked;
        d->forColumnLooks(c, [](Cells::Look& l) { l.locked.reset(); });
        touch(1, c, maxRows(), c);
        return;
    }
    checkWrite(r, c);
    d->ownLook(d->place(r, c), c).locked = locked;
    touch(r, c, r, c);
}

bool GridTable::isLocked(int r, int c) const
{
    if (!inside(r, c) || r == 0 || c == 0)
        return true;
    if (typeOf(r, c).kind == CellType::Static)
        return true;
    const Cells::Look* l = d->look(d->place(r, c), c);
    return l && l->locked ? *l->locked : d->columns[size_t(c)].locked;
}

void GridTable::setCellItems(int r, int c, const QStringList& items)
{
    checkWrite(r, c);
    d->ownLook(d->place(r, c), c).items = items;
    touch(r, c, r, c);
}

void GridTable::setColHidden(int c, bool hidden)
{
    checkWrite(0, c);
    d->columns[size_t(c)].hidden = hidden;
    emit columnsChanged();
}

bool GridTable::isColHidden(int c) const
{
    return c >= 0 && c <= maxCols() && (d->columns[size_t(c)].hidden || d->columns[size_t(c)].width <= 0);
}

void GridTable::setColWidth(int c, double chars)
{
    checkWrite(0, c);
    d->columns[size_t(c)].width = chars;
    emit columnsChanged();
}

double GridTable::colWidth(int c) const
{
    return c >= 0 && c <= maxCols() ? d->columns[size_t(c)].width : 0;
}

void GridTable::setBackColor(int r, int c, const QColor& color)
{
    if (c == -1) {
        checkWrite(r, 0);
        d->rowBack[size_t(d->place(r, 1))] = color;
        touch(r, 0, r, maxCols());
        return;
    }
    forRows(r, c, [&](int i) { d->setColour(d->back, d->place(i, c), c, color); });
}

void GridTable::setForeColor(int r, int c, const QColor& color)
{
    forRows(r, c, [&](int i) { d->setColour(d->fore, d->place(i, c), c, color); });
}

QColor GridTable::backColor(int r, int c) const
{
    if (!inside(r, c))
        return {};
    const QColor own = Cells::colour(d->back, d->place(r, c), c);
    return own.isValid() ? own : d->rowBack[size_t(d->place(r, 1))];
}

QColor GridTable::foreColor(int r, int c) const
{
    if (!inside(r, c))
        return {};
    return Cells::colour(d->fore, d->place(r, c), c);
}

void GridTable::setRowBold(int r, bool bold)
{
    checkWrite(r, 0);
    d->bold[size_t(d->place(r, 1))] = bold;
    touch(r, 0, r, maxCols());
}

bool GridTable::isRowBold(int r) const
{
    return r >= 0 && r <= maxRows() && d->bold[size_t(d->place(r, 1))];
}

QColor GridTable::fromBgr(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void GridTable::insertRow(int r)
{
    if (r < 1 || r > maxRows() + 1)
        outside(r, 0);
    emit rowsAboutToChange();
    d->insertRow(r);
    touchAll();
}

void GridTable::deleteRow(int r)
{
    if (r < 1 || r > maxRows())
        outside(r, 0);
    emit rowsAboutToChange();
    d->deleteRow(r);
    touchAll();
}

void GridTable::sort(int firstRow, int lastRow, const QVector<SortKey>& keys, int firstCol, int lastCol)
{
    if (lastCol == -1 || lastCol > maxCols())
        lastCol = maxCols();
    if (lastRow == -1 || lastRow > maxRows())
        lastRow = maxRows();
    firstRow = std::max(1, firstRow);
    firstCol = std::max(1, firstCol);
    if (lastRow <= firstRow || lastCol < firstCol || keys.isEmpty())
        return;
    // The open edit is sorted with its row.
    emit rowsAboutToChange();

    struct KeyColumn {
        bool numeric;
        int order;
        TextOrder textOrder;
        QVector<double> numbers;
        QVector<TextOrder::Key> texts;
    };
    const int n = lastRow - firstRow + 1;
    std::vector<KeyColumn> columns;
    for (const SortKey& key : keys.mid(0, 3)) {
        if (key.col < 1 || key.col > maxCols())
            continue;
        KeyColumn k{d->columns[size_t(key.col)].type.isNumeric(), key.order == 2 ? -1 : 1,
                    TextOrder(key.grouped ? TextOrder::ExactText : TextOrder::KeepOrder), {}, {}};
        for (int i = 0; i < n; ++i) {
            const QString v = cellValue(firstRow + i, key.col);
            if (k.numeric)
                k.numbers.append(gridnum::parse(v).value_or(-std::numeric_limits<double>::infinity()));
            else
                k.texts.append(k.textOrder.key(cellText(firstRow + i, key.col)));
        }
        columns.push_back(std::move(k));
    }

    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const KeyColumn& k : columns) {
            int cmp = k.numeric ? (k.numbers[a] < k.numbers[b] ? -1 : k.numbers[b] < k.numbers[a] ? 1 : 0)
                                : k.textOrder.compare(k.texts[a], k.texts[b]);
            if (cmp != 0)
                return cmp * k.order < 0;
        }
        return false;
    });

    if (firstCol <= 1 && lastCol >= maxCols())
        d->permute(firstRow, order);
    else
        d->permuteColumns(firstRow, order, firstCol, lastCol);
    touchAll();
}

void GridTable::permuteRows(const QVector<int>& order)
{
    const int n = maxRows();
    if (order.size() != n)
        outside(int(order.size()), 0);
    std::vector<bool> seen(size_t(n), false);
    for (int i : order) {
        if (i < 0 || i >= n || seen[size_t(i)])
            outside(i + 1, 0);
        seen[size_t(i)] = true;
    }
    emit rowsAboutToChange();
    d->permute(1, std::vector<int>(order.begin(), order.end()));
    touchAll();
}

void GridTable::setActiveCell(int r, int c)
{
    m_activeRow = r;
    m_activeCol = c;
    emit activeCellMoved(r, c);
}

void GridTable::setEditMode(bool on)
{
    m_editMode = on;
    emit editModeRequested(on);
}

void GridTable::setOperationMode(int mode)
{
    m_operationMode = mode;
    emit operationModeSet(mode);
}

void GridTable::setRedraw(bool on)
{
    m_redraw = on;
    if (on && m_pendingRedraw) {
        m_pendingRedraw = false;
        emit reshaped();
    }
}

void GridTable::applyDesign(const GridDesign& design)
{
    const bool redrawWas = m_redraw;
    m_redraw = false;
    setMaxCols(design.columns.size());
    setMaxRows(design.maxRows);
    for (int c = 1; c <= maxCols(); ++c) {
        const GridColumn& column = design.columns[c - 1];
        d->value(0, c) = column.header;
        Cells::Column& own = d->columns[size_t(c)];
        own.type = column.type;
        own.hidden = column.hidden;
        own.width = column.width;
    }
    m_pendingRedraw = true;
    setRedraw(redrawWas);
    emit columnsChanged();
}
