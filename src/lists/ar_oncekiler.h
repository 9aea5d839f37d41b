#pragma once

#include "lists/ListeRaporu.h"

#include <QImage>

// The past-exams chart on one portrait page: the title, the student's number and name, and the
// chart picture the window drew.
class ar_oncekiler : public ListeRaporu {
    Q_OBJECT
public:
    ar_oncekiler(QImage resim, QString numara, QString ad);

    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    QImage m_resim;
    QString m_numara;
    QString m_ad;
    bool m_basildi = false;
};
