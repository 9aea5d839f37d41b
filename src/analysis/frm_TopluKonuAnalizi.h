#pragma once

#include "analysis/BasariRaporu.h"

#include <QDialog>

#include <memory>

class GridTable;
class IlerlemeKutusu;
class QLineEdit;
class QRadioButton;
class SinifPaneli;
namespace report { class Report; }

// "Genel Başarı Analizleri": the success of the ticked classes by course, topic and class, and
// the feedback report per class, computed on the question and student grids of the working exam.
class frm_TopluKonuAnalizi : public QDialog {
    Q_OBJECT
public:
    explicit frm_TopluKonuAnalizi(QWidget* sahip = nullptr);
    ~frm_TopluKonuAnalizi() override;

    GridTable& spread() { return *m_spread; }
    GridTable& ogrenciler() { return *m_ogrenciler; }
    GridTable& konular() { return *m_konular; }
    GridTable& sprgrafik() { return *m_sprgrafik; }
    SinifPaneli& siniflar() { return *m_siniflar; }
    // The list last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }

    // "Konu Analizi Y&azdır".
    void liste_al_Click();
    // Refills the student grid with the students of the ticked classes, or of the one class named.
    void OgrenciGetir(const QString& sinif);
    void GenelBasariHesapla();
    void DersSinifBasariHesapla();
    void GeriBeslemeCalistir();

    void done(int sonuc) override;

private:
    void SinifGetir();
    // The question grid and its key; a key that does not fit the questions is offered for deletion.
    void SoruVeAnahtarYukle();
    BasariRaporBilgisi raporBilgisi() const;
    void ilerle(int j, int n);
    void raporuGoster(std::unique_ptr<report::Report> rapor);

    QLineEdit* txtSinavNo;
    QLineEdit* txtSinavTarih;
    QLineEdit* txtSinavAciklama;
    QLineEdit* txtbaslik;
    QLineEdit* txtders;
    SinifPaneli* m_siniflar;
    IlerlemeKutusu* Picture3;
    QRadioButton* opdersbazinda;
    QRadioButton* op_konubazinda;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QRadioButton* Option5;
    QRadioButton* Option8;
    QRadioButton* op_GeriBesleme;
    GridTable* m_spread;
    GridTable* m_ogrenciler;
    GridTable* m_konular;
    GridTable* m_sprgrafik;
    std::unique_ptr<report::Report> m_rapor;
};
