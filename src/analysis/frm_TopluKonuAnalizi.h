#pragma once

#include "analysis/BasariRaporu.h"
#include "core/window/GecikenKilit.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class BasariOgrencisi;
struct BasariToplami;
class GridTable;
class IlerlemeKutusu;
class QLineEdit;
class QRadioButton;
class SinifPaneli;
namespace report { class Report; }

// "Genel Başarı Analizleri": the success of the ticked classes by course, topic and class, and
// the feedback report per class, computed on the question grid and the students of the working exam.
class frm_TopluKonuAnalizi : public QDialog {
    Q_OBJECT
public:
    explicit frm_TopluKonuAnalizi(QWidget* sahip = nullptr);
    ~frm_TopluKonuAnalizi() override;

    GridTable& spread() { return *m_spread; }
    GridTable& konular() { return *m_konular; }
    GridTable& sprgrafik() { return *m_sprgrafik; }
    SinifPaneli& siniflar() { return *m_siniflar; }
    // The list last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }
    // The course charts of the topic success by class, from element 1 on; element 0 stays empty.
    const QList<QImage>& Cw() const { return m_Cw; }
    // Draws the colours of the charts' class groups.
    std::mt19937& renkUreteci() { return m_renk; }

    // "Konu Analizi Y&azdır".
    void liste_al_Click();
    // The students of the ticked classes, by class where `siniflaSirali`; none after a failure,
    // which is reported.
    QVector<BasariOgrencisi> OgrenciGetir(bool siniflaSirali);
    void GenelBasariHesapla(const QVector<BasariOgrencisi>& ogrenciler);
    // The same over the ticked classes' students, marked as they are read: whether there were
    // any; nothing after a failure to read them, which is reported.
    std::optional<bool> GenelBasariSay();
    // False after a failure, which is reported.
    bool DersSinifBasariHesapla();
    void KonuSinifBasariHesapla();
    // A list that came out empty: said, with why, instead of nothing.
    void bosListe(const QString& neden);
    void GeriBeslemeCalistir();

    void done(int sonuc) override;

private:
    void SinifGetir();
    // The question grid and its key; a key that does not fit the questions is offered for deletion.
    void SoruVeAnahtarYukle();
    BasariRaporBilgisi raporBilgisi() const;
    // Lets pending events through at the run's pace, with the bar moved to step j of n when j is
    // not negative; from the first time on the window is locked and the bar shown.
    void olaylariGecir(int j = -1, int n = 0);
    // Shows a run's result, modal; from its closing the window is locked until the run is over.
    void onizlemeyiGoster(report::Report& rapor, QWidget* sahip);
    // Empties the result tables, then hands each ticked class's full name, in box order, to
    // `hesapla` with the class's counts (all students read and marked at once). False after a
    // failure, which is reported.
    bool sinifSinifHesapla(const std::function<void(const QString& sinif, const BasariToplami& toplam)>& hesapla);
    void BasariGrafigiCiz();
    void raporuGoster(std::unique_ptr<report::Report> rapor);

    QLineEdit* txtSinavNo;
    QLineEdit* txtSinavTarih;
    QLineEdit* txtSinavAciklama;
    QLineEdit* txtbaslik;
    QLineEdit* txtders;
    SinifPaneli* m_siniflar;
    IlerlemeKutusu* Picture3;
    int m_cizilenYuzde = -1;  // the percentage the bar shows, -1 before a run draws it
    // Paces the passes of events and the bar's drawing; locks the window from the first pass on.
    GecikenKilit m_calisma;
    QRadioButton* opdersbazinda;
    QRadioButton* op_konubazinda;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QRadioButton* Option5;
    QRadioButton* Option8;
    QRadioButton* op_GeriBesleme;
    GridTable* m_spread;
    GridTable* m_konular;
    GridTable* m_sprgrafik;
    std::unique_ptr<report::Report> m_rapor;
    QList<QImage> m_Cw{QImage()};
    std::mt19937 m_renk{std::random_device{}()};
};
