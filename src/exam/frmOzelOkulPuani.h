#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

// "Özel Okullar için Puan Hesaplama Katsayıları": the private-school score's method and constants
// of the working exam. Loading the window reads them (Form_Load).
class frmOzelOkulPuani : public QDialog {
    Q_OBJECT
public:
    explicit frmOzelOkulPuani(QWidget* parent = nullptr);

    void GetDersSabitleri();
    bool OzelOkulSabitleriKontrol();
    void cmdkaydet_Click();
    // Writes the group rows; false, after the common error report, when one could not be written.
    bool SetDersSabitleri();

private:
    void Form_Load();

    // Columns of the group grid, each with five boxes (group - 1).
    enum Sutun { AritOrt, StdSap, Carpim, Toplam, Katsayi1, SutunSayisi };
    std::array<std::array<QLineEdit*, 5>, SutunSayisi> m_kutu{};
    std::array<QLineEdit*, 6> m_kisayol{};
    QComboBox* m_hesaplamaSekli;
};
