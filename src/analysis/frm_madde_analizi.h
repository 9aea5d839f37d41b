#pragma once

#include "analysis/AyirtEtmeGucu.h"
#include "analysis/MaddeAnahtari.h"
#include "analysis/MaddeOgrencileri.h"

#include "core/window/GecikenKilit.h"
#include "core/window/SinavBasligi.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class GridTable;
class GridView;
class IlerlemeKutusu;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SinifPaneli;
class ar_madde_analizi;

// "Madde Analizleri": for one course and the ticked classes, how each option of each question
// was marked per booklet, its right, wrong and blank counts, its difficulty and discrimination,
// on screen and printed.
class frm_madde_analizi : public QDialog {
    Q_OBJECT
public:
    explicit frm_madde_analizi(QWidget* sahip = nullptr);
    ~frm_madde_analizi() override;

    // True when the working exam's distribution plan has rows (set as the window opens).
    bool DagitimPlaniVar = false;

    GridTable& Spread() { return *m_spread; }
    GridTable& vaSpread1() { return *m_vaSpread1; }
    const AyirtEtmeTablosu& sprAyirtEtme() const { return m_sprAyirtEtme; }
    SinifPaneli& siniflar() { return *m_siniflar; }
    QString txtbasari() const;
    QString txtAyirtEtmeGucu() const;
    // The caption of the course option whose index `Text1` keeps.
    QString dersBasligi() const;
    // The course code of the set option of the family shown; 0 when none is set.
    int DersKodu() const;
    // The layout last previewed.
    ar_madde_analizi* rapor() const;

    void SiniflariBul();
    void madde_analizi_Click();
    void CevapAnahtarBul();
    void OgrencininCevaplariniGetir();
    void PlanliOgrencininCevaplariniGetir();
    void AyirtEtmeGucuHesapla();
    void Command6_Click();

    void done(int sonuc) override;

protected:
    void changeEvent(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void op_ders_Click(int indeks);
    void ozetleriYaz(const QString& basari, const QString& ayirtEtme);
    void calistirmaAc();
    void panelGoster(QWidget* panel, bool goster);
    // Opens the exam database when it is closed. It stays open while the window is, so that a
    // run reads it without opening and checking it again; the window closes it as it closes.
    static void sinavDbAc();
    static void sinavDbKapat();
    void sonuclariYaz(const std::vector<struct SoruSayimi>& sayimlar, bool planli);
    const MaddeOgrencileri& ogrenciler();
    // Where the chosen course's questions start in an answer string, read once per run.
    int baslangic();
    // Draws the progress bar at question q of n.
    std::function<void(int, int)> ilerleme();

    QWidget* m_ana;
    SinavBaslikKutulari m_sinav;
    QGroupBox* frmSekizDers;
    QGroupBox* frmDortDers;
    QList<QRadioButton*> op_ders;  // index 0 to 15, 9 unused
    SinifPaneli* m_siniflar;
    QRadioButton* opt_soru;
    QRadioButton* opt_yuzde;
    GridTable* m_spread;
    GridView* m_spreadGorunumu;
    IlerlemeKutusu* Picture3;
    QPushButton* madde_analizi;
    QLineEdit* Text1;
    GridTable* m_vaSpread1;
    QGroupBox* frmyaz;
    QRadioButton* yatayA4;
    QRadioButton* dikA4;
    QGroupBox* yardim;
    QLabel* kapat;

    // The summaries as written (`txtbasari`, `txtAyirtEtmeGucu`): only the layouts print them.
    QString m_basari;
    QString m_ayirtEtme;
    MaddeAnahtari m_anahtar;
    AyirtEtmeTablosu m_sprAyirtEtme;
    std::optional<MaddeOgrencileri> m_ogrenciler;  // the rows of the run, read once
    std::optional<int> m_baslangic;
    // The pace of the run: the progress bar is drawn, and events are let through with the window
    // locked from the first time on, only as time passes, each on its own clock.
    OlayAraligi m_cubukAraligi;
    GecikenKilit m_calisma;
    std::unique_ptr<ar_madde_analizi> m_yatay;
    std::unique_ptr<ar_madde_analizi> m_dik;
    ar_madde_analizi* m_sonRapor = nullptr;
    bool m_anahtarUygun = false;  // the working key's places have been found fit
};
