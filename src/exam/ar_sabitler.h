#pragma once

#include "platform/report/Report.h"

#include <array>

// The texts of the constants window as the print shows them, saved or not. Rows: Türkçe,
// Matematik, Fen Bilgisi, Sosyal Bilgiler, Yabancı Dil.
struct SabitlerMetni {
    std::array<QString, 5> aritOrt, stdSap, katsayi1, katsayi2;
    QString enYuksek1, enDusuk1, enYuksek2, enDusuk2;
};

// One page: the standard-score constants of the five courses, the two score formulas and the
// score limits.
class ar_sabitler : public report::Report {
    Q_OBJECT
public:
    explicit ar_sabitler(SabitlerMetni metin);

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(report::Tool& arac) override;

private:
    SabitlerMetni m_metin;
    bool m_basildi = false;
};
