#pragma once

#include "lists/DersNetSatirRaporu.h"

// "Genel Sıralı Liste": the students' nets per course, one group per course, or per course and
// class when the per-class list is chosen.
class ar_dersnetleri : public DersNetSatirRaporu {
    Q_OBJECT
public:
    ar_dersnetleri(GridTable& sprOgrenci, const QString& baslik, bool sinifBazinda);

    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    bool m_sinifBazinda;
};
