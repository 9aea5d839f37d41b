#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Program Bağlantısı": links the working exam to an institution and year of the
// course-management program.
class frmProgramBaglantisi : public QDialog {
    Q_OBJECT
public:
    explicit frmProgramBaglantisi(QWidget* sahip = nullptr);

    void SinavNoListesiniDoldur();
    void IsaretAyariniOku();
    void IsaretAyariniYaz();

protected:
    void reject() override;

private:
    void DersaneStartupAc(const QString& klasor);
    void cmdAra_Click();
    void cmdKaydet_Click();
    void sprkurum_Click(int satir);
    void sprkurum_KeyUp();
    void cmdCikis_Click();

    QCheckBox *chkBaglanti, *chkIsaret, *chkAdSoyad;
    QLineEdit* txtBaglantiYolu;
    GridTable* sprkurumTablo;
    GridView* sprkurum;
    QLabel* lblKurumSecimi;
    QComboBox* cmbAktarilacakSinavNo;
    QPushButton *cmdAra, *cmdIptal, *cmdKaydet, *cmdCikis;
};
