#pragma once

#include "exam/SettingsTextLimits.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Sınav Tanımlama": prepares a new exam in a working copy of the exam template and saves it.
class frmYeniSinav : public QDialog {
    Q_OBJECT
public:
    explicit frmYeniSinav(QWidget* sahip = nullptr);

    // Raised by the first copy from an earlier exam; kept until the window closes.
    bool SabitlerAktarildi = false;

    // The path the constant editors are given: the working copy while a new exam is being
    // prepared, else empty (the working exam).
    QString EditorYolu() const;

protected:
    void reject() override;

private:
    void YillariDoldur();
    void TanimliSinavlariDoldur(const QString& yil, const QString& seciliNo);
    void BosSinavNolariniDoldur(const QString& yil);
    void EkranDurumunuAyarla(int durum);
    void AlanlariEtkinlestir(bool acik);
    void AlanlariTemizle();
    void BosDurumaDon();
    void kitapcikDurumu(bool acik);
    // The controls that start or steer work; held while the free numbers refill.
    QList<QWidget*> baslaticilar() const;

    void cmbYil_Click();
    void cmbOgretimYili_Click();
    void cmdYeni_Click();
    void cmdTemizle_Click();
    void CmdSil_Click();
    void cmdkaydet_Click();
    void cmdSinavdanGetir_Click();
    void cmdSinavKodDegistir_Click();
    void Chk_Kitapcik_Click(int i);
    void cmbSinavSekli_Click();

    QPushButton *cmdYeni, *cmdKaydet, *cmdTemizle, *cmdSil, *cmdCikis;
    QPushButton *cmdSoruSayilari, *cmdHesapSabit, *cmdKisayolHesapSabit, *cmdKonular, *cmdNetAck, *cmdSms;
    QPushButton *cmdSinavdanGetir, *cmdSinavKodDegistir;
    QComboBox *cmbYil, *cmbTanimli, *cmbOgretimYili, *cmbYeni, *cmbHesaplamaSekli, *cmbSinavSekli;
    QLineEdit *txtKurum, *txtSehir, *txtIlce, *txtKurumMudur, *txtKurumMudurYardimci, *txtSinavAciklama;
    QLineEdit *mskSinavTarihi, *txtYanlis;
    QLabel *lblSinavKodu, *lblAciklama;
    std::array<QCheckBox*, 4> Chk_Kitapcik{};
    QCheckBox *chkTavan, *chk_isaret, *chkPuanDonustur;
    QGroupBox *frmKitapciklar, *frmktt;
    // What the columns of the working copy and the start-up database hold, read at Yeni.
    AyarMetniSinirlari metinSinirlari{};
};
