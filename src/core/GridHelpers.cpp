#include "core/GridHelpers.h"

#include "platform/error/PlatformError.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString variantText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return value.toString();
    }
}

std::optional<double> regionalNumber(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)([0-9.]*)(?:,([0-9]*))?([eE][+-]?[0-9]+)?$"));
    const QRegularExpressionMatch m = form.match(trimBlanks(text));
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2).remove(QLatin1Char('.'));
    const QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    return (m.captured(1) + whole + QLatin1Char('.') + fraction + QLatin1Char('0') + m.captured(4)).toDouble();
}

std::optional<double> leadingNumber(const QString& text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    static const QRegularExpression form(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?"));
    const QRegularExpressionMatch m = form.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(0).replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e')).toDouble();
}

qint32 toLongBankers(const QVariant& value)
{
    bool isNumber = false;
    double number = value.typeId() == QMetaType::QString ? 0 : value.toDouble(&isNumber);
    if (!isNumber) {
        const std::optional<double> read = regionalNumber(value.toString());
        if (!read)
            throw PlatformError(13, QStringLiteral("Tür uyuşmazlığı"));
        number = *read;
    }
    const double rounded = std::nearbyint(number);
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        throw PlatformError(6, QStringLiteral("Taşma"));
    return static_cast<qint32>(rounded);
}

QString turkishUpper(const QString& text)
{
    static const std::pair<QChar, QChar> pairs[] = {
        {u'ü', u'Ü'}, {u'ş', u'Ş'}, {u'ğ', u'Ğ'}, {u'ö', u'Ö'}, {u'ç', u'Ç'}, {u'i', u'İ'}, {u'ı', u'I'}};
    QString t = text;
    for (const auto& [lower, upper] : pairs)
        t.replace(lower, upper);
    return t.toUpper();
}

bool allowedInSearch(const QString& text)
{
    static const QString turkish = QStringLiteral("ĞÜŞİÖÇ");
    for (const QChar c : turkishUpper(text)) {
        const bool ok = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                     || c == QLatin1Char(' ') || c == QLatin1Char('.') || turkish.contains(c);
        if (!ok)
            return false;
    }
    return true;
}

class PointerKept {
public:
    explicit PointerKept(GridTable& grid) : m_grid(grid), m_row(grid.row), m_col(grid.col) {}
    ~PointerKept()
    {
        m_grid.row = m_row;
        m_grid.col = m_col;
    }

private:
    GridTable& m_grid;
    int m_row, m_col;
};

qint32 countTicked(GridTable& grid, qint32 col)
{
    qint32 count = 0;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        grid.row = r;
        grid.col = col;
        if (grid.text() == QLatin1String("1"))
            ++count;
    }
    return count;
}

void sortFrom(GridTable& grid, int firstRow, const QVector<SortKey>& keys, bool letEventsRun)
{
    grid.row = firstRow;
    grid.col = 1;
    grid.row2 = grid.maxRows();
    grid.col2 = grid.maxCols();
    grid.sortKeys = keys;
    grid.action(GridTable::SortBlock);
    if (letEventsRun)
        QCoreApplication::processEvents();
}

}

QString GetSprText(GridTable& grid, qint32 row, qint32 col, bool trim, bool comma, bool valueForm)
{
    QString content;
    {
        PointerKept kept(grid);
        grid.row = row;
        grid.col = col;
        content = valueForm ? grid.value() : grid.text();
        if (valueForm && content.isEmpty())
            content = QStringLiteral("0");
    }
    if (trim)
        content = trimBlanks(content);
    if (comma)
        content.replace(QLatin1Char(','), QLatin1Char('.'));
    return content;
}

void SetSprText(GridTable& grid, const QVariant& row, qint32 col, const QVariant& value, bool typed,
                const QString& typeLetter)
{
    PointerKept kept(grid);
    grid.col = col;
    grid.row = toLongBankers(row);
    if (!typed) {
        grid.setCellText(grid.row, grid.col, variantText(value));
        return;
    }
    const QVariant v = value.isNull() ? QVariant(0) : value;
    const QChar letter = typeLetter.isEmpty() ? QLatin1Char(' ') : typeLetter.at(0);
    if (letter == QLatin1Char('I'))
        grid.setInteger(grid.row, grid.col, toLongBankers(v));
    else if (letter == QLatin1Char('T'))
        grid.setTextTyped(grid.row, grid.col, variantText(v));
    else if (letter == QLatin1Char('A'))
        grid.setAsIs(grid.row, grid.col, v);
    else
        grid.setFloat(grid.row, grid.col, regionalNumber(trimBlanks(variantText(v))).value_or(0));
}

qint32 GetSprSeciliRows(GridTable& grid, qint32 col)
{
    return countTicked(grid, col);
}

qint32 GetSprSelectRows(GridTable& grid, qint32 col)
{
    return countTicked(grid, col);
}

int SprDegerBul(GridTable& grid, const QString& value, int col, int skipRow)
{
    const std::optional<double> wantedNumber = leadingNumber(value);
    const QString wantedText = trimBlanks(value);
    for (int r = 1; r <= grid.maxRows(); ++r) {
        grid.row = r;
        grid.col = col;
        if (r == skipRow)
            continue;
        const QString text = grid.text();
        if ((wantedNumber && leadingNumber(text) == wantedNumber) || trimBlanks(text) == wantedText)
            return r;
    }
    return 0;
}

int SprBaslayanBul(GridTable& grid, QString& text, int col, int skipRow, int firstRow)
{
    text = trimBlanks(text);
    const QString wanted = turkishUpper(text);
    for (int r = std::max(firstRow, 1); r <= grid.maxRows(); ++r) {
        const QString piece = trimBlanks(GetSprText(grid, r, col)).left(text.size());
        if (turkishUpper(piece) == wanted && r != skipRow)
            return r;
    }
    return 0;
}

int SprIcerenBul(GridTable& grid, QString& text, int firstCol, int skipRow, int firstRow, std::optional<int> lastCol)
{
    text = trimBlanks(text);
    const QString wanted = turkishUpper(text);
    for (int r = std::max(firstRow, 1); r <= grid.maxRows(); ++r) {
        if (r == skipRow)
            continue;
        for (int c = firstCol; c <= lastCol.value_or(firstCol); ++c)
            if (turkishUpper(grid.cellText(r, c)).contains(wanted))
                return r;
    }
    return 0;
}

void SprAlanDoldur(GridTable& grid, int lastRow, int lastCol, int firstCol, const QString& value, int firstRow)
{
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol == 0 ? 1 : firstCol; c <= lastCol; ++c)
            SetSprText(grid, r, c, value);
}

void SprHucreyeGit(GridTable& grid, int row, int col, std::optional<bool> edit, std::optional<bool> rowMode)
{
    PointerKept kept(grid);
    grid.row = row;
    grid.col = col;
    grid.action(GridTable::ActivateCell);
    if (edit)
        grid.setEditMode(*edit);
    if (rowMode) {
        grid.setOperationMode(0);
        if (*rowMode)
            grid.setOperationMode(2);
    }
}

int SprHizliAra(GridTable& grid, const QVariant& key, int col, std::optional<int> lastCol)
{
    QString text;
    switch (key.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int: {
        const int code = key.toInt();
        text = turkishUpper(QString(QChar(static_cast<char16_t>(code))));
        if (code == 36 && grid.activeRow() != 1)
            grid.setActiveCell(1, 1);
        else if (code == 35 && grid.activeRow() != grid.maxRows())
            grid.setActiveCell(grid.maxRows(), grid.maxCols());
        break;
    }
    case QMetaType::QString:
        text = turkishUpper(key.toString());
        break;
    default:
        return 0;
    }
    if (!allowedInSearch(text))
        return 0;

    const auto search = [&](int firstRow, int skipRow) {
        QString wanted = text;
        return wanted.size() == 1 ? SprBaslayanBul(grid, wanted, col, skipRow, firstRow)
                                  : SprIcerenBul(grid, wanted, col, skipRow, firstRow, lastCol.value_or(col));
    };
    const int active = grid.activeRow();
    if (const int found = search(active, active)) {
        SprHucreyeGit(grid, found, col);
        return found;
    }
    const int found = search(1, 0);
    if (found)
        SprHucreyeGit(grid, found, col, false, false);
    return found;
}

void SprSirala(GridTable& grid, int keyCol, qint32 order)
{
    sortFrom(grid, 1, {{keyCol, order}}, true);
}

void SprSatirdanSirala(GridTable& grid, int keyCol, int firstRow)
{
    sortFrom(grid, firstRow, {{keyCol, 1}}, false);
}

void SprIkiAnahtarSirala(GridTable& grid, int key1, int key2, int firstRow)
{
    sortFrom(grid, firstRow, {{key1, 1}, {key2, 1}}, true);
}

void SprIkiAnahtarYonluSirala(GridTable& grid, int key1, int key2, int firstRow, quint8 order1, quint8 order2)
{
    sortFrom(grid, firstRow, {{key1, order1}, {key2, order2}}, true);
}

void SprUcAnahtarSirala(GridTable& grid, int key1, int key2, int key3, int firstRow, quint8 order1, quint8 order2,
                        quint8 order3)
{
    sortFrom(grid, firstRow, {{key1, order1}, {key2, order2}, {key3, order3}}, true);
}
