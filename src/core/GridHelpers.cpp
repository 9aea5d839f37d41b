#include "core/GridHelpers.h"

#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/regional/Regional.h"

#include <QCoreApplication>

namespace {

// A cell's text as the program shows the value; a value without a text form writes nothing.
QString variantText(const QVariant& value) { return Regional::text(value).value_or(QString()); }

// A whole number given as a number or as regional text, halves to the even neighbour.
qint32 wholeNumber(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.typeId() == QMetaType::QString ? 0 : value.toDouble(&isNumber);
    return Regional::clng(isNumber ? number : Regional::toDouble(value.toString()));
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
        content = BosluklariKirp(content);
    if (comma)
        content.replace(QLatin1Char(','), QLatin1Char('.'));
    return content;
}

void SetSprText(GridTable& grid, const QVariant& row, qint32 col, const QVariant& value, bool typed,
                const QString& typeLetter)
{
    PointerKept kept(grid);
    grid.col = col;
    grid.row = wholeNumber(row);
    if (!typed) {
        grid.setCellText(grid.row, grid.col, variantText(value));
        return;
    }
    const QVariant v = value.isNull() ? QVariant(0) : value;
    const QChar letter = typeLetter.isEmpty() ? QLatin1Char(' ') : typeLetter.at(0);
    if (letter == QLatin1Char('I'))
        grid.setInteger(grid.row, grid.col, wholeNumber(v));
    else if (letter == QLatin1Char('T'))
        grid.setTextTyped(grid.row, grid.col, variantText(v));
    else if (letter == QLatin1Char('A'))
        grid.setAsIs(grid.row, grid.col, v);
    else
        grid.setFloat(grid.row, grid.col, Regional::parseNumber(N_TVAR(v)).value_or(0));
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
    const std::optional<double> wantedNumber = Regional::leadingNumber(value);
    const QString wantedText = BosluklariKirp(value);
    for (int r = 1; r <= grid.maxRows(); ++r) {
        grid.row = r;
        grid.col = col;
        if (r == skipRow)
            continue;
        const QString text = grid.text();
        if ((wantedNumber && Regional::leadingNumber(text) == wantedNumber) || BosluklariKirp(text) == wantedText)
            return r;
    }
    return 0;
}

int SprBaslayanBul(GridTable& grid, QString& text, int col, int skipRow, int firstRow)
{
    text = BosluklariKirp(text);
    const QString wanted = TurkceBuyukHarf(text);
    for (int r = std::max(firstRow, 1); r <= grid.maxRows(); ++r) {
        const QString piece = BosluklariKirp(GetSprText(grid, r, col)).left(text.size());
        if (TurkceBuyukHarf(piece) == wanted && r != skipRow)
            return r;
    }
    return 0;
}

int SprIcerenBul(GridTable& grid, QString& text, int firstCol, int skipRow, int firstRow, std::optional<int> lastCol)
{
    text = BosluklariKirp(text);
    const QString wanted = TurkceBuyukHarf(text);
    for (int r = std::max(firstRow, 1); r <= grid.maxRows(); ++r) {
        if (r == skipRow)
            continue;
        for (int c = firstCol; c <= lastCol.value_or(firstCol); ++c)
            if (TurkceBuyukHarf(grid.cellText(r, c)).contains(wanted))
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
        text = TurkceBuyukHarf(QString(QChar(static_cast<char16_t>(code))));
        if (code == 36 && grid.activeRow() != 1)
            grid.setActiveCell(1, 1);
        else if (code == 35 && grid.activeRow() != grid.maxRows())
            grid.setActiveCell(grid.maxRows(), grid.maxCols());
        break;
    }
    case QMetaType::QString:
        text = TurkceBuyukHarf(key.toString());
        break;
    default:
        return 0;
    }
    if (!GecerliKarakterMi(text, 0))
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
