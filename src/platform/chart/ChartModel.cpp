#include "platform/chart/ChartModel.h"

#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"

#include <cmath>

namespace chart {

void ChartModel::checkIndex(int index, int count) const
{
    if (index < 1 || index > count)
        throw PlatformError(380, QStringLiteral("Invalid property value: %1 (1 to %2)").arg(index).arg(count));
}

void ChartModel::setColumnCount(int count)
{
    checkIndex(count, 1 << 15);
    std::vector<double> values(size_t(m_rows * count), 0.0);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < std::min(count, m_columns); ++c)
            values[size_t(r * count + c)] = m_values[size_t(r * m_columns + c)];
    m_values = std::move(values);
    m_columns = count;
    m_columnLabels.resize(count);
    m_column = std::min(m_column, count);
}

void ChartModel::setRowCount(int count)
{
    checkIndex(count, 1 << 15);
    m_values.resize(size_t(count * m_columns), 0.0);
    m_rows = count;
    m_rowLabels.resize(count);
    m_row = std::min(m_row, count);
}

void ChartModel::setColumn(int column)
{
    checkIndex(column, m_columns);
    m_column = column;
}

void ChartModel::setRow(int row)
{
    checkIndex(row, m_rows);
    m_row = row;
}

void ChartModel::setColumnLabel(const QString& label) { m_columnLabels[m_column - 1] = label; }
void ChartModel::setRowLabel(const QString& label) { m_rowLabels[m_row - 1] = label; }

QString ChartModel::columnLabel(int column) const
{
    checkIndex(column, m_columns);
    return m_columnLabels[column - 1];
}

QString ChartModel::rowLabel(int row) const
{
    checkIndex(row, m_rows);
    return m_rowLabels[row - 1];
}

void ChartModel::setData(const QString& text)
{
    setData(parseRegional(text));
}

void ChartModel::setData(double value)
{
    m_values[size_t((m_row - 1) * m_columns + m_column - 1)] = value;
}

double ChartModel::value(int row, int column) const
{
    checkIndex(row, m_rows);
    checkIndex(column, m_columns);
    return m_values[size_t((row - 1) * m_columns + column - 1)];
}

double roundStep(double raw)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * magnitude >= raw)
            return f * magnitude;
    return 10 * magnitude;
}

double ChartModel::parseRegional(const QString& text)
{
    return Regional::parseNumber(text).value_or(0.0);
}

} // namespace chart
