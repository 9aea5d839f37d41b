#pragma once

#include "core/window/GecikenKilit.h"
#include "optical/KimlikKaynaklari.h"

#include <QDialog>
#include <QStringList>

class GridTable;
class GridView;
class IlerlemeKutusu;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace db { class Database; }

// "Optik Data Dosyası ile Sınav Değerlendirme": the working exam evaluated from an optical
// reader's data file. Panels laid over each other: the data-file choice, the conversion options,
// the control list with its corrections, and the lists the evaluation leaves behind.
class frm_Newcevrim : public QDialog {
    Q_OBJECT
public:
    explicit frm_Newcevrim(QWidget* parent = nullptr);
    ~frm_Newcevrim() override;

    // What the evaluation run reads and writes.
    GridTable& spr_ilk() const { return *m_sprIlk; }
    GridTable& spread() const { return *m_spread; }
    GridTable& cevaplar() const { return *m_cevaplar; }
    GridTable& sorusay() const { return *m_sorusay; }
    GridTable& sprhatalar() const { return *m_sprHatalar; }
    GridTable& spr_kontrol() const { return *m_sprKontrol; }
    bool ChkSil() const;
    bool chk_Aktarma() const;
    bool param_hesap() const;
    QString txtSinavTarih() const;

    bool KttSinavi = false;
    bool IsaretKontrolu = false;
    QString SeciliDizin;
    bool ParametreVar = false;
    bool BosNumaraModu = false;
    int AramaSiralamaYonu = 0;
    KimlikKaynaklari kimlik;
    bool KlasikKayitVar() const { return kimlik.KlasikKayitVar; }

    // Control-list marks: F3, F4 and the two checks before an evaluation.
    void SonrakiHataliBilgi();
    void OncekiHataliBilgi();
    bool HataliNumaraYokMu();
    bool HataliKitapcikYokMu();

    // The booklet keys into `cevaplar`, read through `sinavDb` when the caller holds the exam
    // database for its run, else in a session of their own; false after the error report when
    // they could not be read.
    bool Cevapanahtarbul(db::Database* sinavDb = nullptr);
    void ParamGetir();
    qint16 SoruSayisiNe(const QString& dersAdi) const;
    QString AdCevir(const QString& adSoyad) const;
    void KlasikKontrolEt();
    QString KlasikKontrol(qint32 no);
    QString CevaplardanKitapcikBul(const QString& cevaplarMetni) const;
    qint16 AnahtarSayisi(const QString& kitap, quint8 grup) const;
    void SonucListesiDoldur();
    // False, after naming it, when the start box holds no student number.
    bool OtomatikNumaraVer(GridTable& grid, int sutun, bool hataliMod);

    // "&Hesapla ve Kaydet".
    void CevaplariDegerlendir();
    // The evaluation's stores, the old conversion replaced when asked; false when the results
    // were not stored (the list then is as it was before).
    bool SonuclariKaydet(bool oncekiniSil);

    // The data-file handling of the panels.
    void YolOku();
    void DosyaListesiniYenile();
    void OgrenciBilgisiOku();
    void DershanedenOgrenciGetir(int mod, int kutu);

    // The window unloads: the exam database is closed.
    void done(int sonuc) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    QFrame* panel(const QString& ad, const QString& baslik);
    void kur();
    void kurVeriSecimi();
    void kurCevrim();
    void kurKontrolListesi();
    void kurOgrenciArama();
    void kurSonuclar();
    void kurHatalar();
    void kurArama();
    void yukle();
    void one(QWidget* panel);

    // Data-file panel.
    void cmdTamam_Click();
    void Command5_Click();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();
    void sprdatDoldur(const QString& klasor);

    // Conversion panel.
    void Cevir_Click();
    void parametre_Click();

    // Control list.
    void spr_ilk_Change(int c, int r);
    void spr_ilk_Click(int c, int r);
    void spr_ilk_RightClick(int c, int r);
    void spr_ilk_KeyDown(int& tus, int shift);
    void sprogr_DblClick(int c, int r);
    void sprogr_Click(int c, int r);
    void numaraDugmesi(bool bosNumara);
    void TxtBasla_Enter();
    void Command13_Click();
    void Command14_Click();
    void TxtArama_GotFocus(int i);
    void TxtArama_Change(int i);
    void hesaplamaDugmeleri(bool acik);

    // Search in the list.
    void aramaKutusuDegisti(QLineEdit* kutu, int sutun);
    void aramaKutusuOdak(QLineEdit* kutu);
    void Command8_Click();
    void Command9_Click();
    void aramayiAc();

    // After the evaluation.
    void Command15_Click();
    // The evaluation's last step: the results into the linked course-management program.
    void DersaneyeAktar();
    void Command16_Click();
    void Command17_Click();
    void cmdgeridon_Click();

    GridTable* m_sprIlk;
    GridTable* m_spread;
    GridTable* m_cevaplar;
    GridTable* m_sorusay;
    GridTable* m_sprHatalar;
    GridTable* m_sprKontrol;
    GridTable* m_sprdat;
    GridTable* m_sprogr;
    GridView* m_sprIlkView = nullptr;
    GridView* m_sprdatView = nullptr;

    QFrame *m_Frame9 = nullptr, *m_soruframe = nullptr, *m_Frame10 = nullptr, *m_frmdevam = nullptr,
           *m_frmsonuc = nullptr, *m_frmhatalar = nullptr, *m_frm_arama = nullptr, *m_Frame6 = nullptr,
           *m_yardim = nullptr;
    QLineEdit *m_yol = nullptr, *m_txtSinavNo = nullptr, *m_txtSinavTarih = nullptr, *m_txtSinavAciklama = nullptr,
              *m_TxtBasla = nullptr, *m_txtokunan = nullptr, *m_txt_arama_no = nullptr, *m_txt_arama_sinif = nullptr,
              *m_txt_arama_ad = nullptr;
    QLineEdit* m_TxtArama[4] = {};
    QFrame* m_frmbekle = nullptr;
    QLabel* m_lblbekle = nullptr;
    QLabel *m_lblyol = nullptr, *m_Label12 = nullptr, *m_Label13 = nullptr, *m_kapat = nullptr;
    QComboBox* m_Combo1 = nullptr;
    QCheckBox *m_ChkSil = nullptr, *m_chk_Aktarma = nullptr, *m_chk_DersanedenGetir = nullptr,
              *m_param_hesap = nullptr, *m_Chk_AdSoyad = nullptr;
    QPushButton *m_Cevir = nullptr, *m_Command3 = nullptr, *m_Command10 = nullptr, *m_Command11 = nullptr,
                *m_Command13 = nullptr, *m_Command17 = nullptr, *m_cmdgeridon = nullptr;
    IlerlemeKutusu* m_pic1 = nullptr;

    // The file-list control: folder, pattern and the names it lists.
    QString m_fileKlasor;
    QString m_fileDesen;
    QStringList m_fileAdlari;

    // The reading of a data file: no start, change of the list or close while it runs.
    GecikenKilit m_okuma;
};
