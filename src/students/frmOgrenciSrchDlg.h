#pragma once

#include <QDialog>

class GridTable;
class GridView;
class IlerlemeKutusu;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct OgrenciSorgusu;

// "Öğrenci Arama İşlemleri": lists the working exam's students, narrows them to a range of numbers
// or names, and hands back the number of the one chosen.
class frmOgrenciSrchDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmOgrenciSrchDlg(QWidget* sahip = nullptr);

    // Shows the picker modally over `sahip`; true with the chosen number in `numara`.
    static bool FormOpen(QWidget* sahip, QString& numara);

    bool Secildi = false;
    QString SecilenNumara;
    bool DurdurIstendi = false;

    GridTable& spr() const { return *m_spr; }
    // False after the error box, which also closes the window.
    bool TumOgrencileriYukle();

protected:
    void reject() override { cmd_cikis_Click(); }

private:
    void doldur(const OgrenciSorgusu& sorgu);
    void doldurmaBitti();
    void islemde(bool evet);
    void cmdAra_Click();
    void CmdDurdur_Click() { DurdurIstendi = true; }
    void cmdTamam_Click();
    void cmd_cikis_Click();

    GridTable* m_spr;
    GridView* m_sprView;
    QGroupBox *m_frmSiralama, *m_frmIslemler;
    QRadioButton* m_OpSiralama[2];
    QLineEdit *m_txtBas, *m_txtSon;
    QFrame* m_FrmStatus;
    QLabel* m_lblCaption;
    IlerlemeKutusu* m_picstat;
    QPushButton* m_cmdDurdur;
    bool m_dolduruyor = false;
};
