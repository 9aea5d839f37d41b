#pragma once

#include "lists/SiraliListeSorgusu.h"

#include "core/window/SinavBasligi.h"

#include <QDialog>
#include <QList>

#include <memory>

class GridTable;
class GridView;
class OgrenciAramaPaneli;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
namespace report {
class Report;
}

// "Genel Sıralı Listeler": the students of the working exam, narrowed by number, class and score
// ranges, put in one of nine orders and printed through a ranked-list layout. The window fills
// its hidden working list `spread` for the layout, which reads it while it prints.
class frm_Genel_sirali_liste : public QDialog {
    Q_OBJECT
public:
    explicit frm_Genel_sirali_liste(QWidget* sahip = nullptr);
    ~frm_Genel_sirali_liste() override;

    // The working exam is a topic-scan (KTT) exam.
    bool KttSinavi = false;

    GridTable& spread() { return *m_spread; }
    // The layout last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }

    void ComboDoldur();
    void TelefonSecimiGoster();
    // Builds the working list with the window's filters and sorts it in the chosen order.
    void Command1_Click();
    void liste_al_Click();
    void siralama_Click();
    int seciliSira() const;
    // The window's filters and options as the query takes them.
    SiraliListeSecimi secim() const;

    void done(int sonuc) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yardimGoster(bool goster);
    void kullanilamiyor();

    QWidget* Frame1;
    SinavBaslikKutulari m_sinav;
    QRadioButton* Option3[2];
    QRadioButton* Option1;
    QRadioButton* Option2;
    QList<QRadioButton*> siralama;
    QCheckBox* Check_genelsira;
    QLineEdit* text_1[2];
    QPushButton* Command2[2];
    OgrenciAramaPaneli* Frame6;
    QComboBox* cmb_sinifbas;
    QComboBox* cmb_sinifbit;
    QLineEdit* puan[2];
    QCheckBox* chkGnlSira;
    QCheckBox* chkSinavaGirmeyen;
    QCheckBox* chkaciklama;
    QComboBox* CmbTelefon;
    QLabel* LblTelefon;
    QCheckBox* check_ozel;
    QPushButton* Command1;
    QGroupBox* yardim;
    QLabel* kapat;
    QProgressBar* bar;
    GridTable* m_spread;
    GridView* m_spreadGorunumu;
    std::unique_ptr<report::Report> m_rapor;
};
