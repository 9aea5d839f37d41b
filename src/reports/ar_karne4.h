#pragma once

#include "reports/KarneAciklama.h"
#include "reports/KarneRaporu.h"

// The base report card of the five/six-course exams: six course groups (Türkçe, Matematik =
// codes 2 and 3, Fen = 4 to 6, Sosyal = 7 and 8, Yabancı Dil, Din Kültürü) with a total, the
// net chart, one comment line per group from karne.ini, and the question table, each course in
// the student's own booklet for it.
class ar_karne4 : public KarneRaporu {
    Q_OBJECT
public:
    ar_karne4();
    void reportStart() override;

protected:
    void kartiDoldur() override;
    QString grafikSoru(int k) const override;
    QString grafikNet(int k) const override;
    double grafikKurum(int k) const override;

    void KarneAlanlariHazirla() override;

private:
    KarneAciklamalari m_aciklamalar; // karne.ini as the run began
};
