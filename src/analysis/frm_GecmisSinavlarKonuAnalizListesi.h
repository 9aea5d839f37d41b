#pragma once

#include "core/window/OlayAraligi.h"

#include <QDialog>

#include <memory>

class GridTable;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace report { class Report; }

// "Konu Analiz Listesi": chosen students' results in chosen topics added up over ticked exams of
// the working year, each exam's database read only, once per tick and once per run.
class frm_GecmisSinavlarKonuAnalizListesi : public QDialog {
    Q_OBJECT
public:
    explicit frm_GecmisSinavlarKonuAnalizListesi(QWidget* sahip = nullptr);
    ~frm_GecmisSinavlarKonuAnalizListesi() override;

    GridTable& SpSinavlar() { return *m_spSinavlar; }
    GridTable& SpDerslerKonular() { return *m_spDerslerKonular; }
    GridTable& SpOgrenciler() { return *m_spOgrenciler; }
    GridTable& SpYazdir() { return *m_spYazdir; }
    // The report last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }

    void CmdGoster_Click();
    void CmdYazdir_Click();

    // The window closes only through its own buttons.
    void reject() override {}
    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void sinavIsaretiDegisti(int satir);
    // The list rows of the ticked students, counted over the ticked exams and tidied.
    void listeyiKur();
    void SinavlariIsle();
    // Lets pending events run at the run's pace; true when the user asked to stop.
    bool durdurulduMu();
    void listeDuzenle();

    GridTable* m_spSinavlar;
    GridTable* m_spDerslerKonular;
    GridTable* m_spOgrenciler;
    GridTable* m_spYazdir;
    QWidget* FrmAna;
    QWidget* FrmYazdir;
    QWidget* FrmBekle;
    QLabel* LblDurum;
    QLineEdit* txtSinir;
    QLineEdit* TxtKacYanlis;
    QRadioButton* optKucukDeger;
    QRadioButton* opOgrenci;
    QRadioButton* opSinif;
    bool m_durdurIstendi = false;
    OlayAraligi m_olaylar;
    std::unique_ptr<report::Report> m_rapor;
};
