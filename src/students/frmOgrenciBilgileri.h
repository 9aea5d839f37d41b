#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Öğrenci Bilgileri": the working exam's students one at a time: finding one by number or
// through the picker, showing its counts, nets, score and ranks, entering, editing and deleting
// it, and handing it on to the answer editor, the number and name dialog and the report cards.
class frmOgrenciBilgileri : public QDialog {
    Q_OBJECT
public:
    explicit frmOgrenciBilgileri(QWidget* sahip = nullptr);

    quint8 YeniKayit = 0;
    QString AktifOgrenciNo;

    GridTable& sprOgrDersler() const { return *m_spr; }

    void OgrenciBilgileriGetir(const QString& numara);
    void OgrenciAlanlariTemizle(bool numaraDa);
    // The name box takes typing only for a new student, whose save stores it.
    void adKutusunuAyarla();
    bool OgrenciGirisKontrol();
    bool form_post();
    bool form_delete();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void reject() override;

private:
    void setCinsiyetAndKitapcikForCombo();
    void ButonDurumlari(int durum);
    bool YeniOncesiKaydet();
    // The student's fields as the user may change them, trimmed.
    QStringList girilenler() const;
    // The window holds a change not yet saved: a field differs from what was shown or saved last.
    bool kaydedilmemisDegisiklikVar() const;
    void kaydedilenleriAl();
    void ogrenciyiBosalt();
    // The number check as the focus leaves the number box; false refuses and keeps the focus.
    bool txtNo_Validate();
    // The check of the number box's text once per text: a command pressed while the number box
    // has the focus runs it first and is dropped when the number is refused.
    bool numaraKabul();
    void ara();
    void cmdYeni_Click();
    void cmdIptal_Click();
    void cmdKaydet_Click();
    void cmdSil_Click();
    void cmdCikis_Click();
    void cmdCevaplar_Click();
    void cmdGuncelle_Click();
    void karne(const QString& dugme);
    void subeleriDoldur();
    void subeyiGoster(const QString& sube);
    void yardim(bool ac);

    QGroupBox *m_Frame2, *m_frmSinav, *m_frmIslemler, *m_frmYardim;
    QLineEdit *m_txtNo, *m_txtAdSoyad, *m_txtSinif, *m_txtOgrCepTel, *m_txtVeliCepTel, *m_TxtVeliEMail;
    QComboBox* m_cmbKitapcik;
    // The branch of the student's class, where the exam's students stand in branches: empty for
    // the class's own; picked by the user where the class is held in several.
    QComboBox* m_cmbSube;
    bool m_subeSecildi = false;  // the user picked the branch since the student was shown
    // The booklet shown for the student loaded or saved: a save that leaves it keeps his stored
    // booklets.
    QString m_gosterilenKitapcik;
    // The fields as they were shown or saved last (girilenler).
    QStringList m_kaydedilenler;
    QLineEdit *m_TMPuan, *m_txtTmGenelSira, *m_txtTmGenelSiraTop, *m_txtTmSinifSira, *m_txtTmSinifSiraTop;
    QLabel* m_kapat;
    GridTable* m_spr;
    GridView* m_sprView;
    QPushButton *m_Command3, *m_cmdgrafik, *m_cmdCevaplar, *m_cmdGuncelle, *m_cmdYeni, *m_cmdIptal, *m_cmdSil, *m_cmdKaydet,
        *m_cmdCikis;
    bool m_denetlendi = false;   // the number box's text was checked since it last changed
    bool m_kabul = true;         // what that check gave
};
