#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class BasariBantPaneli;
class GridTable;
class GridView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QWidget;
namespace chart {
class ChartModel;
class ChartWidget;
}
namespace report {
class Report;
}

// "Puan Bazında Sınıf Karşılaştırmalı Listeler": the classes of the working exam by the share
// of their students whose score lies in the pass band, as counts, a chart and a printed chart
// page. The band frame edits and stores the exam's success bands; nothing else is written.
class frm_siniflar_arasi_basari : public QDialog {
    Q_OBJECT
public:
    explicit frm_siniflar_arasi_basari(QWidget* sahip = nullptr);
    ~frm_siniflar_arasi_basari() override;

    // The pass band's limits, as loaded or last stored.
    double SinirAlt = 0;
    double SinirUst = 0;

    GridTable& spread() { return *m_spread; }
    GridTable& sprbasari();
    chart::ChartModel& Kart();
    // The pass band as the window shows it, "alt - üst".
    QString txt() const;
    QList<QCheckBox*> op_kurum() const { return m_kutular; }
    report::Report* rapor() const { return m_rapor.get(); }

    void Command1_Click();
    void liste_al_Click();

    void done(int sonuc) override;

private:
    void SinifKutulariniDoldur();
    void kutuBicimle(QCheckBox* kutu);
    void basarigetir();
    bool basariKaydet();
    void SinifBasariHesapla();
    void bantCercevesiniKapat(bool kaydet);
    void digerleriniKilitle(bool kilitli);

    QList<QWidget*> m_anaCerceveler;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* m_txt;
    QScrollArea* Picture1;
    QWidget* Picture2;
    QList<QCheckBox*> m_kutular;
    GridTable* m_spread;
    GridView* m_spreadGorunumu;
    chart::ChartWidget* m_kart;
    QGroupBox* m_basari;
    BasariBantPaneli* m_bantlar;
    QGroupBox* m_yardim;
    std::unique_ptr<report::Report> m_rapor;
};
