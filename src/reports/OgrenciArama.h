#pragma once

#include <QFrame>
#include <array>

class GridTable;
class GridView;
class QLineEdit;

// Part 1 of a full name is its first-name part, part 2 its surname part: one word is a first
// name; two words are name and surname; three are two names and a surname; from four on, words
// 1-2 and 3-4 (later words are dropped). Any other part gives an empty text.
QString AdCevir(const QString& adSoyad, int parca);
// The working exam's students from the number in `kutuMetni` on (every student when it is no
// number), in number order, as rows "No", "Ad", "Soyad", "Sınıf". Opens the exam database
// when it is closed and leaves it open.
void OgrenciAramaDoldur(GridTable& ogrenciler, const QString& kutuMetni);

// The student search popup of the windows that select students by a start and an end number:
// "..." beside a number box opens it over the window with the students from the typed number
// on; "T&amam" or a double-click puts the chosen number into that box, "İp&tal" leaves it. The
// window's main panel is disabled while it is open.
class OgrenciAramaPaneli : public QFrame {
    Q_OBJECT
public:
    OgrenciAramaPaneli(QWidget* pencere, QWidget* anaPanel, std::array<QLineEdit*, 2> kutular);

    // Opens the popup for number box 0 or 1.
    void Command2_Click(int index);
    void tamam_Click();
    void iptal_Click();

    GridTable& ogrenciler() { return *m_tablo; }

private:
    QWidget* m_anaPanel;
    std::array<QLineEdit*, 2> m_kutular;
    GridTable* m_tablo;
    GridView* m_liste;
    int m_aranan = 0;
};
