#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QAction;
class QMenu;
class QPushButton;

// "Çevrilen Dataların Kontrolü": every converted sheet of the working exam with its counts and
// scores; sorting by a column, deleting a student, sending the results to the course-management
// program.
class frm_data_kontrol : public QDialog {
    Q_OBJECT
public:
    explicit frm_data_kontrol(QWidget* sahip = nullptr);

    GridTable& spread() const { return *m_spread; }
    QMenu* MnuAnaOgrSil() const { return m_menu; }

    // Fills the grid; false after the error box, which also closes the window.
    bool CevrilenDatalariGetir();
    void MnuOgrSil_Click();

private:
    void spread_RightClick(int c, int r);

    GridTable* m_spread;
    GridView* m_view;
    QMenu* m_menu;
    QAction* m_MnuOgrSil;
    QPushButton* m_cmdDershaneyeAktar;
};
