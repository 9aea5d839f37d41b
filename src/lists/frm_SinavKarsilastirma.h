#pragma once

#include "lists/SinavOrtalamalari.h"

#include <QDialog>
#include <QList>

#include <memory>

class GridTable;
class OgrenciAramaPaneli;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
namespace report {
class Report;
}

// "Yapılan Sınavların Ortalamalarına Göre Listeler": every student's sums and score average over
// the ticked exams of the working year, or the first ticked exam beside the last three, printed
// as a list. The window only reads.
class frm_SinavKarsilastirma : public QDialog {
    Q_OBJECT
public:
    explicit frm_SinavKarsilastirma(QWidget* sahip = nullptr);
    ~frm_SinavKarsilastirma() override;

    GridTable& sprsinavno() { return *m_sprsinavno; }
    GridTable& spogr() { return *m_spogr; }
    GridTable& spogr1() { return *m_spogr1; }
    // The layout last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }

    OrtalamaSecimi secim() const;
    OrtalamaSirasi sira() const;
    void liste_al_Click();

    void done(int sonuc) override;

private:
    QWidget* Frame1;
    QLineEdit* text_1[2];
    QComboBox* cmb_sinifbas;
    QComboBox* cmb_sinifbit;
    QCheckBox* chkGelisim;
    QCheckBox* chkSinavaGirmeyen;
    QProgressBar* Picture1;
    QRadioButton* OpSadeceNumara;
    QRadioButton* OpNumaraAdiSoyadi;
    QRadioButton* optnumara;
    QRadioButton* optadsoyad;
    QRadioButton* optpuan;
    QRadioButton* optNet;
    QPushButton* liste_al;
    QWidget* sinavGorunumu;
    QPushButton* cmdisaret;
    OgrenciAramaPaneli* Frame6;
    // Every control that starts a list or steers what it reads.
    QList<QWidget*> m_baslaticilar;
    GridTable* m_sprsinavno;
    GridTable* m_spogr;
    GridTable* m_spogr1;
    std::unique_ptr<report::Report> m_rapor;
};
