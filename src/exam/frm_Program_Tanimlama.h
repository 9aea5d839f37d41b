#pragma once

#include <QDialog>

#include <functional>

class GridTable;
class GridView;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Bağlantılı Program Tanımlama": the working exam's linked programs, the databases of the
// other programs from which students are taken.
class frm_Program_Tanimlama : public QDialog {
    Q_OBJECT
public:
    explicit frm_Program_Tanimlama(QWidget* sahip = nullptr);

    // "Öğrenci Aktarma": the pre-registration window, installed at start-up by the folder that
    // holds it; unset, the button shows the common not-available box.
    static std::function<void(QWidget* sahip)> ogrenciAktarma;

    void ProgramDoldur();
    void ProgramKaydet();
    // The window's answer for one file: the student check, with its refusals told in a box.
    bool DataKontrolEt(const QString& yol);
    // Chooses the database file of a row (the double click on column 2 and the button of column 3).
    void DosyaSec(int satir);
    // A key in the grid: on the button column, checks the row's file and moves on.
    void IzgaraTusu();
    // Leaving the button cell of `satir`: refuses a row that repeats another.
    void TekrarKontrolu(int satir);
    void SatirSil(const QString& soru);
    void SatirEkle();
    void AraSatirEkle();

private:
    void satirHazirla(int satir);
    GridTable* spr_prgTablo;
    GridView* spr_prg;
    QGroupBox* aciklamalar;
    QLineEdit *txtSinavNo, *txtSinavTarih, *txtSinavAciklama;
};
