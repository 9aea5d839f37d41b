#pragma once

#include "platform/report/Report.h"

#include <QList>

class QWidget;

// One row of the users editor's rights grid as the map prints it: the caption (column 1) and
// the read box's text (column 2), empty on a group row.
struct HaritaSatiri {
    QString baslik;
    QString okuma;
};

// The usage map: the rights grid's function list in two columns per page, group rows in bold
// capitals, function rows indented by a tab. After a run its pages are saved as USEMAP.RDF
// in the data root.
class AR_KullanimHaritasi : public report::Report {
    Q_OBJECT
public:
    explicit AR_KullanimHaritasi(QList<HaritaSatiri> satirlar);

    void reportStart() override;
    void fetchData(bool& eof) override;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

private:
    QList<HaritaSatiri> m_satirlar;
    qint16 m_sayac = 0;
};

// Runs the map with the given title over the rows and shows it modally over `sahip`.
void KullanimHaritasiGoster(QWidget* sahip, const QString& baslik, const QList<HaritaSatiri>& satirlar);
