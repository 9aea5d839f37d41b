#pragma once

#include "reports/KartCercevesi.h"

// The report card of a single-test (KTT) exam, printed onto a pre-printed continuous form of
// 13,721.4 × 5,760 twips, one student to a page: the student block, the exam code and date,
// the test's name, its counts and net, the score, the three ranks by the total score and the
// exam's size, and the test's first 25 key letters with the student's answers beneath them.
// The result-document window opens it on Ctrl+F; it has no button.
class ZKL_ar_KTT : public KartCercevesi {
    Q_OBJECT
public:
    ZKL_ar_KTT();

    void reportStart() override;

    static constexpr int KutuSayisi = 25;

protected:
    void kartiDoldur() override;

private:
    void CevapAnahtariGetir(int dersKodu, int anahtarSayisi);
    QString m_tarih;
};
