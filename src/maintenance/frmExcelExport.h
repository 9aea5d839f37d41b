#pragma once

#include <QDialog>

class GridTable;
class GridView;
class IlerlemeKutusu;
class QPushButton;
class QRadioButton;

// "Excel'e Aktarım": writes the working exam's results of the ticked classes into an Excel
// file and opens it.
class frmExcelExport : public QDialog {
    Q_OBJECT
public:
    explicit frmExcelExport(QWidget* sahip = nullptr);

    GridTable& sprBilgiler() { return *m_sprBilgiler; }
    void cmdAktar_Click();

protected:
    // Esc presses "Aktar", the window's cancel button.
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void Form_Load();
    void cmdisaret_Click();

    GridTable* m_sprSiniflar;
    GridTable* m_sprBilgiler;
    QRadioButton* m_optFM;
    QRadioButton* m_optTM;
    QPushButton* m_cmdisaret;
    QPushButton* m_cmdAktar;
    QPushButton* m_cmdCikis;
    GridView* m_siniflarGorunumu;
    IlerlemeKutusu* m_ilerleme;
};
