#pragma once

#include "platform/report/Report.h"

class GridTable;

// The usage map: the users editor's function list in two columns per A4 page, group headings
// in bold capitals, functions indented under them. It prints no rights. After a run its pages
// are kept as "USEMAP.RDF" in the data root.
class AR_KullanimHaritasi : public report::Report {
    Q_OBJECT
public:
    // Reads the rights grid row by row while it prints; the grid must outlive the report.
    explicit AR_KullanimHaritasi(const GridTable& yetkiTablosu, QObject* parent = nullptr);

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;

private:
    const GridTable& m_grid;
    qint16 m_satir = 0;
};
