#pragma once

#include "analysis/KonuAnalizi.h"
#include "core/window/GecikenKilit.h"

#include <QDialog>

#include <functional>
#include <memory>

class GridTable;
class GridView;
class IlerlemeKutusu;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace report { class Report; }

// "Öğrenci Konu Analizleri": the answer-key table of the working exam and its students, loaded
// once as the window opens, and the topic analyses that run on them.
class frm_konuanalizi : public QDialog {
    Q_OBJECT
public:
    explicit frm_konuanalizi(QWidget* sahip = nullptr);
    ~frm_konuanalizi() override;

    GridTable& spread() { return *m_spread; }
    GridTable& ogrenciler() { return *m_ogrenciler; }
    GridTable& sprExcel() { return *m_sprExcel; }
    // The per-student results of the last run (or of the last scan).
    const OgrenciKonuTablosu& konular() const { return m_konular; }
    // The class analysis.
    const QVector<SinifKonuSatiri>& konularX() const { return m_konularX; }
    // The scan's selection.
    const OgrenciKonuTablosu& netkonular() const { return m_netkonular; }
    // The layout last shown; it stays until the next print.
    report::Report* rapor() const { return m_rapor.get(); }

    // "Konu Analizi Y&azdır": counts and prints every student's topic results.
    void liste_al_Click();
    // Counts into konular.
    void Islem();
    // "Excel'e Bilgi Aktarımı".
    void Command5_Click();
    void Command1_Click();

    // The run's in-memory tables from the window's grids; errors reach the caller.
    KonuAnalizi analizHazirla() const;
    // Shows progress of student i of n in the wait panel and lets pending events run.
    void ilerle(int i, int n);

    // "&Sınıflara Göre Analiz": the classes of every course and topic ranked by net success.
    void cmd_dersler_Click();
    void SinifIslemi();

    // The topic success scan panel.
    void Command2_Click();
    void ComboyuDoldur();
    void cmdDersKonulariGetir_Click();
    void sp_konular_Click(int col, int row);
    void KonuIsaretleriniSil();
    void Command3_Click();
    void Command4_Click();
    void NetIslem();
    GridTable& sprDersler() { return *m_sprDersler; }
    GridTable& sp_konular() { return *m_spKonular; }

    void done(int sonuc) override;

private:
    // Shows a panel in front of the main panel, in the middle of the window.
    void oneGetir(QWidget* panel);
    // A count pressed for (its lock started): the students ordered by booklet, `say` run at the
    // window's pace, the list `listeYap` makes (none when there is nothing to list) shown, and
    // the key table sorted back; the window is opened again at the end.
    // Why a list came out empty, in words for the user.
    QString bosListeNedeni() const;
    void sayimiCalistir(const std::function<void()>& say,
                        const std::function<std::unique_ptr<report::Report>()>& listeYap);
    // Shows the run's list, modal; from its closing the window is locked until the run is over.
    void onizlemeyiGoster(report::Report& rapor);
    void taramaPaneliKur();
    TaramaSecimi taramaSecimi() const;
    QString analizIni() const;

    QWidget* Frame3;
    QFrame* Frame1;
    IlerlemeKutusu* Picture1;
    QLineEdit* txtSinavNo;
    QLineEdit* txtSinavTarih;
    QLineEdit* txtSinavAciklama;
    GridTable* m_spread;
    GridTable* m_ogrenciler;
    GridTable* m_sprExcel;
    OgrenciKonuTablosu m_konular;
    OgrenciKonuTablosu m_netkonular;
    QVector<SinifKonuSatiri> m_konularX;
    // The pace of the bar and of the events let through during a count, from the press; locks
    // the window from the first pass on.
    GecikenKilit m_calisma;

    QWidget* Frame2;
    GridTable* m_sprDersler;
    GridTable* m_spKonular;
    QPushButton* CmdTSecKonu;
    QLineEdit* altdeger;
    QLineEdit* txtsayi;
    QRadioButton* optdeger[2];
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    std::unique_ptr<report::Report> m_rapor;
};
