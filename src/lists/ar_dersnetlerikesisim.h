#pragma once

#include "lists/DersNetSatirRaporu.h"

// "Ders Netleri Kesişim Listesi": the students who meet the threshold in exactly the ticked
// courses, one group per course, at most the chosen number of lines a page (each course counts
// anew); in the roll-call form only number and name.
class ar_dersnetlerikesisim : public DersNetSatirRaporu {
    Q_OBJECT
public:
    // `ogrenciSayisi` is the lines a page as typed; empty or not above 0 gives 20.
    ar_dersnetlerikesisim(GridTable& sprOgrenci, const QString& baslik, const QString& ogrenciSayisi, bool yoklama);

    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    double m_sayfaSatiri;
    bool m_yoklama;
    int m_c = 0;
};
