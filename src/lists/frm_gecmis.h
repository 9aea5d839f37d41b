#pragma once

#include "lists/GecmisSinavlar.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <memory>

class GridTable;
class GridView;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
namespace chart {
class XYChart;
class ChartViewer;
}
namespace report {
class Report;
}

// The chart of a student's scores in his past exams: a bar per exam (`NoValue` for none) over
// its date, in blue where the program's marker file asks for it, red else.
chart::XYChart GecmisSinavGrafigi(const QList<double>& puanlar, const QStringList& tarihler, bool mavi);

// "Geçmiş Sınavların Karşılaştırılması": one student's results in every exam of the ticked
// school years up to the working exam, as a table or a bar chart, printed for the student on
// screen or for every marked student. The window only reads.
class frm_gecmis : public QDialog {
    Q_OBJECT
public:
    explicit frm_gecmis(QWidget* sahip = nullptr);
    ~frm_gecmis() override;

    // As a click on the active row of the student list: a data row fetches its student, the
    // header row sorts the list on its first column. The student-records window finds the
    // student's row, makes it active and calls this before it shows the window.
    void spr_click();

    GridTable& sprS() { return *m_sprS; }
    GridTable& spr1() { return *m_spr1; }
    GridTable& sprSinavYillari() { return *m_sprSinavYillari; }
    GridTable& spr2() { return *m_spr2; }
    GridTable& VPuan() { return *m_VPuan; }
    GridTable& SPR_LISTE() { return *m_SPR_LISTE; }
    const QList<GecmisSinavKaydi>& GecmisSinavSonuclari() const { return m_sonuclar; }
    bool ListeGorunur = false;
    // The chart last drawn, as the chart page prints it.
    QImage grafikResmi() const;
    // The layout last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }

    void OgrenciGetir();
    void cmdGetir_Click();
    void CWDuzenle();
    void yazdir_Click();
    void CMD_YAZDIR_ISARETLI_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void ara(QLineEdit* kutu, int sutun);
    // Whether row `satir` of the year list is the working year's, which stays ticked.
    bool calismaYiliMi(int satir) const;
    void yilTikla(int satir);
    void sinavTikla(int satir);
    void tumunuIsaretle(QPushButton* dugme, GridTable& liste);
    void satirSil(int satir, int sutun);
    void panelGoster(bool liste);
    void raporGoster(std::unique_ptr<report::Report> rapor);
    // The list of past results built for printing: shown, or said to be empty with `bosNedeni`.
    void listeyiGoster(const QString& bosNedeni);

    QLineEdit* txtSinavNo;
    QLineEdit* txtSinavAciklama;
    QLineEdit* txtSinavTarih;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QLineEdit* txtNo;
    QLineEdit* txtAdSoyad;
    QPushButton* cmdYilSec;
    QPushButton* cmdSinavSec;
    QWidget* frmliste;
    QWidget* frmGrafik;
    chart::ChartViewer* CW;
    QProgressBar* ProgressBar1;
    QRadioButton* OpSadeceNumara;
    QRadioButton* OpNumaraAdiSoyadi;
    QPushButton* yazdir;
    GridTable* m_sprS;
    GridTable* m_spr1;
    GridTable* m_sprSinavYillari;
    GridTable* m_spr2;
    GridTable* m_VPuan;
    GridTable* m_SPR_LISTE;
    QList<GecmisSinavKaydi> m_sonuclar;
    std::unique_ptr<report::Report> m_rapor;
};
