#pragma once

#include "analysis/KonuAnalizi.h"
#include "platform/report/Report.h"

// Each student's topic results: a block per student with one line per course and topic, with
// right, wrong and blank answers, net and success percentage. Reads the run's rows in order.
class ar_konuanalizi : public report::Report {
    Q_OBJECT
public:
    explicit ar_konuanalizi(const QVector<KonuSatiri>& konular);

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

    // An empty text for a count of 0, else the count.
    static QString Sifirla(int deger);

private:
    const QVector<KonuSatiri>& m_konular;
    qint32 m_satir = 1;
};
