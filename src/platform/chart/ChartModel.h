#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace chart {

// Chart kinds by the numbers the layouts set.
enum class ChartType { Bar3d = 0, Bar2d = 1, Line2d = 3, Pie2d = 14 };

// The value axis. With autoScale off the axis runs from minimum to maximum in
// majorDivisions steps, each split into minorDivisions ticks.
struct ValueAxis {
    bool autoScale = true;
    double minimum = 0;
    double maximum = 100;
    int majorDivisions = 10;
    int minorDivisions = 1;
};

// The step of an automatic value axis: the smallest of 1, 2, 5 or 10 times a power of ten that
// is at least `raw`.
double roundStep(double raw);

// A bar/line chart's data grid: one column per series, one row per category. The current
// cell (Column, Row, counted from 1) addresses labels and data the way the layouts fill it.
class ChartModel {
public:
    void setColumnCount(int count);
    int columnCount() const { return m_columns; }
    void setRowCount(int count);
    int rowCount() const { return m_rows; }

    void setColumn(int column);
    int column() const { return m_column; }
    void setRow(int row);
    int row() const { return m_row; }

    // Label of the current column (series) and the current row (category).
    void setColumnLabel(const QString& label);
    void setRowLabel(const QString& label);
    QString columnLabel(int column) const;
    QString rowLabel(int row) const;

    // Value of the current cell. Text is read as the program reads any number
    // (Regional::parseNumber); text that is no number gives 0.
    void setData(const QString& text);
    void setData(double value);
    double data() const { return value(m_row, m_column); }
    double value(int row, int column) const;

    bool showLegend = false;
    ChartType chartType = ChartType::Bar2d;
    QString title;
    ValueAxis valueAxis;

    static double parseRegional(const QString& text);

private:
    void checkIndex(int index, int count) const;
    int m_columns = 1;
    int m_rows = 1;
    int m_column = 1;
    int m_row = 1;
    QStringList m_columnLabels{QString()};
    QStringList m_rowLabels{QString()};
    std::vector<double> m_values{0.0}; // row-major
};

} // namespace chart
