#pragma once

#include "lists/DersNetListesi.h"

#include <QDialog>

#include <array>
#include <memory>

class GridTable;
class OgrenciAramaPaneli;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace report {
class Report;
}

// "Ders Bazında Net Listeleri": per ticked course, the students of the working exam against a
// threshold on their right answers, listed in general or per class, the classes' average nets
// as a list or a chart, or the students who meet the threshold in exactly the ticked courses.
// The window only reads.
class frm_DersNet_Listesi : public QDialog {
    Q_OBJECT
public:
    explicit frm_DersNet_Listesi(QWidget* sahip = nullptr);
    ~frm_DersNet_Listesi() override;

    GridTable& sprDersler() { return *m_sprDersler; }
    GridTable& sprOgrenci() { return *m_sprOgrenci; }
    GridTable& vaSpread1() { return *m_vaSpread1; }
    GridTable& sprDersKesisim() { return *m_sprDersKesisim; }
    OgrenciAramaPaneli& Frame6() { return *m_Frame6; }
    report::Report* rapor() const { return m_rapor.get(); }

    void liste_al_Click();
    void OgrenciGetir();
    void KesisimeGirenOgrencileriGetir();

    void done(int sonuc) override;

private:
    void DersleriGetir();
    QList<NetDersi> dersler();
    NetListesiSecimi secim() const;
    // The list came out empty: said, with why, instead of nothing.
    void bosListe();
    void goster(std::unique_ptr<report::Report> rapor);

    GridTable* m_sprDersler;
    GridTable* m_sprOgrenci;
    GridTable* m_vaSpread1;
    GridTable* m_sprDersKesisim;
    QComboBox* cmb_sinifbas;
    QComboBox* cmb_sinifbit;
    std::array<QLineEdit*, 2> text_1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QLineEdit* txtSinir;
    QRadioButton* optKucukDeger;
    QRadioButton* optBuyukDeger;
    QLineEdit* txtbaslik;
    QLineEdit* txtOgrenciSayisi;
    QCheckBox* chkKesisim;
    QCheckBox* chkYoklama;
    OgrenciAramaPaneli* m_Frame6;
    std::unique_ptr<report::Report> m_rapor;
};
