#pragma once

#include <QObject>
#include <array>
#include <functional>

class GridTable;
class GridView;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// How a window's copy of the student search behaves where the windows differ.
struct OgrenciBulAyarlari {
    // A search that finds nobody keeps the rows of the previous one (else the list is emptied).
    bool listeyiKoru = true;
    // The search boxes turn pink while they have the focus.
    bool odakRengi = true;
    // A click on a column header sorts the list on that column.
    bool basliktanSirala = true;
    // The window's step after a student was chosen or a number confirmed with Enter; with it, Enter
    // in the number box also selects the number again. None: the boxes are only filled.
    std::function<void()> ogrenciSecildi;
    // Runs after the user changed a search box and the other boxes were cleared: the window
    // empties what it showed for the previous student.
    std::function<void()> kutuDegisti;
};

// The student search of the single-student windows: the boxes `txt` (number, first name, surname,
// class) with the button `bul` in the frame `Frame5` of the window's main frame, and the list
// frame `Frame6` with the grid `ogrenciler` and the buttons `tamam` and `iptal`, which covers the
// window while it is open and disables the main frame. F10 in a box, or `bul` for the box last
// left, lists the students by that box; Enter in the number box loads the name and class of the
// typed number.
class OgrenciBulPaneli : public QObject {
    Q_OBJECT
public:
    OgrenciBulPaneli(QWidget* pencere, QGroupBox* anaCerceve, OgrenciBulAyarlari ayarlar);

    QGroupBox* Frame5() const { return m_Frame5; }
    QFrame* Frame6() const { return m_Frame6; }
    QLineEdit* txt(int i) const { return m_txt[size_t(i)]; }
    QPushButton* bul() const { return m_bul; }
    GridTable& ogrenciler() const { return *m_tablo; }

    // Shows the list frame over the window (the click of the window's hidden `Command1`).
    void Command1_Click();
    // Fills the list for a search mode, the index of the search box; failures go to the common
    // error report as "Ogrenci Getir" and leave the list as it was.
    void OgrenciAramaDoldur(int mod);
    // Name and class of the student whose number is in the number box.
    void OgrenciEnter();
    void tamam_Click();
    void iptal_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void txt_Change(int index);
    void txt_KeyDown(int index, int tus);
    void kutulariYaz(const std::array<QString, 3>& adSoyadSinif);

    QWidget* m_pencere;
    QGroupBox* m_anaCerceve;
    OgrenciBulAyarlari m_ayarlar;
    QGroupBox* m_Frame5;
    QFrame* m_Frame6;
    std::array<QLineEdit*, 4> m_txt{};
    QPushButton* m_bul;
    GridTable* m_tablo;
    GridView* m_liste;
    // While on, edits of the search boxes are the panel's own writes and clear nothing.
    bool m_degisimYok = false;
    int m_sonKutu = 0;
};
