#pragma once

#include <QDialog>
#include <array>

class QLineEdit;

// The margin editor of a running report (BoslukRaporu): shows its four margins in
// millimetres, tries typed margins on the preview ("&Göster"), keeps them ("&Kaydet") or
// takes a trial back on leaving ("Çı&kış", Esc).
class frm_bosluklar : public QDialog {
    Q_OBJECT
public:
    explicit frm_bosluklar(QWidget* sahip = nullptr);

    // A margin's typed decimal (Regional::parseDecimal) as whole millimetres, a half going to the
    // even neighbour: "12,5" gives 12, "13.5" gives 14, "" gives 0 (and so does a text that is no
    // number or a number no margin can be).
    static int BastakiSayi(const QString& metin);

    void reject() override; // Esc and the exit button

private:
    // False, after a box, when a typed margin is too large to be one or the margins leave the
    // page no room to print (the box names the limit); nothing is applied then.
    bool cmd_goster_Click();
    void cmd_kaydet_Click();
    void uygula(int sol, int sag, int ust, int alt);

    std::array<QLineEdit*, 4> txt{}; // left, right, top, bottom
    std::array<int, 4> m_kayitli{};  // the values the editor opened with or last saved
};
