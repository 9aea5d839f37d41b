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

// A bar/line chart's data: groups of bars (categories, the rows, counted from 1) and named
// series (the columns, counted from 1). A value is always given with its series' name, so a
// series, its legend entry, its colour and its bars all come from the one name: a series first
// named in a later group is added after the others and has no value in the groups before, and a
// group without a value of a series keeps that bar's place empty.
class ChartModel {
public:
    // Removes every group and series.
    void clear();
    // A new group at the end, labelled `label`; its number.
    int addCategory(const QString& label);
    void setCategoryLabel(int category, const QString& label);

    // The value of the series named `series` in group `category`. Text is read as the program
    // reads any number (Regional::parseNumber); text that is no number gives 0.
    void setValue(int category, const QString& series, double value);
    void setValue(int category, const QString& series, const QString& text);
    // The series of that name, added after the others when new (no value in any group yet); its number.
    int addSeries(const QString& name);

    int columnCount() const { return int(m_columnLabels.size()); }
    int rowCount() const { return int(m_rowLabels.size()); }
    QString columnLabel(int column) const;
    QString rowLabel(int row) const;
    // A cell's value; 0 where the series has none in the group.
    double value(int row, int column) const;
    bool hasValue(int row, int column) const;

    bool showLegend = false;
    ChartType chartType = ChartType::Bar2d;
    QString title;
    ValueAxis valueAxis;

    static double parseRegional(const QString& text);

private:
    void checkIndex(int index, int count) const;
    size_t cell(int row, int column) const;
    QStringList m_columnLabels;
    QStringList m_rowLabels;
    std::vector<std::vector<double>> m_values; // per row, a value per column; NaN for none
};

} // namespace chart
