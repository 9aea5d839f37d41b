#include "platform/chart/ChartModel.h"

#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {
constexpr double None = std::numeric_limits<double>::quiet_NaN();
}

void ChartModel::checkIndex(int index, int count) const
{
    if (index < 1 || index > count)
        throw PlatformError(380, QStringLiteral("Invalid property value: %1 (1 to %2)").arg(index).arg(count));
}

void ChartModel::clear()
{
    m_columnLabels.clear();
    m_rowLabels.clear();
    m_values.clear();
}

int ChartModel::addCategory(const QString& label)
{
    m_rowLabels << label;
    m_values.emplace_back(size_t(columnCount()), None);
    return rowCount();
}

void ChartModel::setCategoryLabel(int category, const QString& label)
{
    checkIndex(category, rowCount());
    m_rowLabels[category - 1] = label;
}

int ChartModel::addSeries(const QString& name)
{
    const qsizetype at = m_columnLabels.indexOf(name);
    if (at >= 0)
        return int(at) + 1;
    m_columnLabels << name;
    for (auto& row : m_values)
        row.push_back(None);
    return columnCount();
}

void ChartModel::setValue(int category, const QString& series, double value)
{
    checkIndex(category, rowCount());
    m_values[size_t(category - 1)][size_t(addSeries(series) - 1)] = value;
}

void ChartModel::setValue(int category, const QString& series, const QString& text)
{
    setValue(category, series, parseRegional(text));
}

QString ChartModel::columnLabel(int column) const
{
    checkIndex(column, columnCount());
    return m_columnLabels[column - 1];
}

QString ChartModel::rowLabel(int row) const
{
    checkIndex(row, rowCount());
    return m_rowLabels[row - 1];
}

size_t ChartModel::cell(int row, int column) const
{
    checkIndex(row, rowCount());
    checkIndex(column, columnCount());
    return size_t(column - 1);
}

double ChartModel::value(int row, int column) const
{
    const size_t c = cell(row, column);
    const double v = m_values[size_t(row - 1)][c];
    return std::isnan(v) ? 0.0 : v;
}

bool ChartModel::hasValue(int row, int column) const
{
    const size_t c = cell(row, column);
    return !std::isnan(m_values[size_t(row - 1)][c]);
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
