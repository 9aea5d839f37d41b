#pragma once

#include "exam/SettingsTextLimits.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Sabit Bilgiler": browses the defined exams, shows and saves the chosen exam's settings and
// deletes an exam. Choosing an exam makes it the working exam.
class frm_sabit_bilgiler : public QDialog {
    Q_OBJECT
public:
    explicit frm_sabit_bilgiler(QWidget* sahip = nullptr);

    bool DegisiklikVar = false;

    static QString kurumKodu(const QString& yol);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void reject() override;

private:
    void YilListesiniDoldur(int konum);
    void SinavNoDoldur(const QString& yil, const QString& sinavNo);
    void SabitGetir(const QString& yil, const QString& sinavNo);
    bool KayitKontrolu();
    // Stores the settings; false after the report of a failed write (nothing is stored then).
    bool SabitBilgileriKaydet();
    // The last save changed a setting that scores students already evaluated.
    bool m_hesaplamaGerekir = false;
    QString hesaplamaSatiri() const;
    // The buttons that work on the shown exam, disabled while no exam is shown: the window never
    // writes into an exam that its lists do not show.
    void DugmeleriAyarla(bool acik);
    // True when an exam is shown; otherwise false after saying that `islem` needs one.
    bool SinavGosteriliyor(const QString& islem);
    void BaglantiBilgisiGoster();
    void DersaneIniYaz();
    void temizle();
    std::array<QLineEdit*, AyarMetniSayisi> ayarKutulari() const;

    void cmbYil_Click();
    void cmbSinavNo_Click();
    void cmdkaydet_Click();
    void CmdSil_Click();
    void cmdCikis_Click();
    void cmbSinavSekli_Click();
    void cmdDershaneBaglanti_Click();

    QComboBox *cmbYil, *cmbSinavNo, *cmbHesaplamaSekli, *cmbSinavSekli;
    QLineEdit *txtSinavYil, *txtSinavNo, *mskSinavTarihi;
    std::array<QLineEdit*, 9> Text1{};
    QLabel *lblSinavKodu, *lblAciklama, *lblBaglanti;
    QCheckBox *chkTavan, *chkPuanDonustur, *chEskiKonu;
    std::array<QCheckBox*, 4> Chk_Kitapcik{};
    QPushButton *cmdCikis, *cmdKaydet, *cmdSil, *cmdSMSSettings, *cmdDershaneBaglanti;
    QPushButton *cmdKonular, *cmdKisayolSabitleri, *cmdHesaplamaSabitleri, *cmdBasariSinirlari, *cmdSoruSayilari,
        *cmdNetAciklamalari, *cmdOzelOkulSabitleri, *cmdSinavKodDegistir, *help;
    QGroupBox* anaCerceve;
    QGroupBox* yardim;
    QString OncekiMetin;
    bool yukleniyor = true;
    // A box typed in since the shown exam was loaded or saved, and the list entries of that exam:
    // choosing another year or exam asks first (yazilanlariBirak), and a save asked for that does
    // not run keeps the exam shown.
    bool m_yazildi = false;
    int m_gosterilenYil = -1, m_gosterilenSinav = -1;
    bool yazilanlariBirak();
    // The shown exam's stored form and calculation method: a value the lists do not offer is
    // written back as it was.
    int kayitliSinavSekli = 3;
    int kayitliHesaplamaSekli = 0;
    // What the columns of the shown exam and the start-up database hold.
    AyarMetniSinirlari metinSinirlari{};
};
