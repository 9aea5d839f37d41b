#pragma once

#include <QFrame>
#include <array>

class GridTable;
class GridView;
class QLineEdit;
class QPushButton;

// Part 1 of a full name is its first-name part, part 2 its surname part: one word is a first
// name; two words are name and surname; three are two names and a surname; from four on, words
// 1-2 and 3-4 (later words are dropped). Any other part gives an empty text.
QString AdCevir(const QString& adSoyad, int parca);
// How the student search finds students: the index of the search box that holds the text.
namespace OgrenciAramaModu {
constexpr int Numara = 0, Ad = 1, Soyad = 2, Sinif = 3;
}

// The working exam's students as rows "No", "Ad", "Soyad", "Sınıf", by the text of one search box:
// by number, those from the typed number on (every student when it is no number), in number order;
// by first name or surname, those whose name part sorts at or after the typed text in upper case,
// compared by character codes, in full-name order (by surname, sorted on the surname); by class,
// the students of the typed class. Opens the exam database when it is closed and leaves it open.
// With `listeyiKoru` a search that finds no row leaves the list as it was; otherwise it is emptied.
void OgrenciAramaDoldur(GridTable& ogrenciler, const QString& kutuMetni, int mod = OgrenciAramaModu::Numara,
                        bool listeyiKoru = false);

// The student list of the search popups, built into their list frame `Frame6`: the title
// "ÖĞRENCİ ARAMA", the grid `ogrenciler` ("No", "Ad", "Soyad", "Sınıf", whole rows selected) and
// the buttons `tamam` ("T&amam") and `iptal` ("İp&tal"). The frame starts hidden.
struct OgrenciListesi {
    GridTable* tablo;
    GridView* liste;
    QPushButton* tamam;
    QPushButton* iptal;
};
OgrenciListesi OgrenciListesiKur(QFrame* Frame6);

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
