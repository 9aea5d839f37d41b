#pragma once

#include "platform/report/Report.h"

class GridTable;

// The outcome analysis on paper: one line per row of an analysis grid (course, topic, the
// question numbers in booklet A, the outcome, correct and wrong-and-blank counts, the
// percentage correct) with a bar of the percentage. The grid's columns: 1 course, 2 topic,
// 3 places in booklet A, 7 outcome, 8 correct, 9 wrong and blank, 10 percentage.
class ar_kazanim : public report::Report {
    Q_OBJECT
public:
    ar_kazanim();

    // The grid to print; it must outlive the run. The caption of `LblBaslik` is the title.
    void setSprX(GridTable& grid) { m_sprX = &grid; }

    void reportStart() override;
    void fetchData(bool& eof) override;
    void sectionFormat(report::Section& bolum) override;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

private:
    GridTable* m_sprX = nullptr;
    qint32 m_satir = 1;
    double m_yuzde = -1; // the bar of the line; below 0: the line has no percentage
};
