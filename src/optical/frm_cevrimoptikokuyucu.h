#pragma once

#include "core/window/CalismaKilidi.h"
#include "optical/KimlikKaynaklari.h"
#include "optical/OkunanKagit.h"
#include "optical/SinavTepsisi.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class DorvakOkuyucu;
class KayitTepsisi;
class GridTable;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SekonicOkuyucu;

// "Optik Form Okuma ve Değerlendirme": answer sheets read live from an optical reader into the
// working exam. The Dorvak reader is polled (KagitOkumaDongusu), the Sekonic reader raises one
// event per sheet; both hand every record to OkunanKagidiIsle. Pages: reading, results, the lines
// of rejected sheets and the fields of a test sheet.
class frm_cevrimoptikokuyucu : public QDialog {
    Q_OBJECT
public:
    explicit frm_cevrimoptikokuyucu(QWidget* parent = nullptr);
    ~frm_cevrimoptikokuyucu() override;

    // How a run gets its readers, given the stack of sheets in the tray; tests install scripted
    // ones. Without a record file named by ayarlar.ini [AYARLAR] OkuyucuKayitDosyasi the default
    // ones, which replay that file, cannot be created (PlatformError).
    static std::function<std::unique_ptr<DorvakOkuyucu>(std::shared_ptr<KayitTepsisi>)> dorvakYap;
    static std::function<std::unique_ptr<SekonicOkuyucu>(std::shared_ptr<KayitTepsisi>)> sekonicYap;

    QString AktifFormKodu;
    QString OkumaModu;
    bool OkumaDurdur = false;
    bool OnKayitliVar = false;
    QString OnKayitliSinif;
    int OkunanKagitSayisi = 0;
    std::unique_ptr<DorvakOkuyucu> DorvakOkuyucuNesnesi;
    const QString& OkunanNumaralar() const;

    void OptikIniDosyasiKontrol();
    int SiraBul(qint32 numara);
    void KlasikKontrolEt();
    QString KlasikKontrol(qint32 numara);
    bool OncekiOkumaVarMi();
    bool KagitOkumaDongusu();
    void OkunanKagidiIsle(const QString& kayit);

    GridTable& spread() const { return *m_spread; }
    GridTable& sprTest() const { return *m_sprTest; }
    bool okumaSuruyor() const { return CalismaKilidi::suruyor(this); }

    void done(int sonuc) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kur();
    QWidget* kurOkumaSayfasi();
    void yukle();
    void ayarlariKaydet();
    void calisiyor(bool evet);
    void sonuclariGetir();
    bool puanSinirlariVar();
    // The stored key's booklet places fit the question counts; else they are named and nothing is read.
    bool anahtarSiralariUyuyor();
    bool formuYukle();
    bool hazirlikYukle();
    void okumaSonrasi();
    void sekonicBaslat(bool test);
    // The stack a run reads from: a test read passes the top sheet and the school puts it back,
    // so it reads from a copy.
    std::shared_ptr<KayitTepsisi> okunacakTepsi(bool test) const;
    // The exam's stack, read from its database at the first need; false when it could not be (told).
    bool tepsiHazir();
    // A sheet that a reading which only saves the records wrote to `dosya` left the exam's stack.
    bool metneAlindi(const QString& kayit, const QString& dosya);
    // At the first empty tray of a run: the sheets of the record file the other kind of reading
    // took, which this one cannot read, are named with where they went.
    void tepsiBosNedeni(bool metneKaydeden);

    void CmdOkut_Click();
    void Command2_Click();
    void Command7_Click();
    void Command9_Click();
    // Shows the students whose booklet the exam does not use in the frame "frmTanimsizKitap" and
    // returns true, or returns false when there are none.
    bool tanimsizKitapciklariGoster();
    // After a reading: the students it cannot rank for a booklet the exam does not use, in the
    // frame when a calculation was asked of a reading that ran to its end, else in the error list.
    // True when there are any.
    bool siralanamayanlariBildir(bool hesaplamaIstendi);
    void cmdTanimsizKitap_Click();

    QTabWidget* m_SSTab1 = nullptr;
    QRadioButton *m_optSeco = nullptr, *m_optDorvak = nullptr, *m_optMdb = nullptr, *m_optFmt = nullptr,
                 *m_optTxt = nullptr;
    QComboBox* m_cmbForm = nullptr;
    QCheckBox* m_Check1[5] = {};
    QCheckBox* m_chk_BosNumara = nullptr;
    QLineEdit *m_txtbaslangicNo = nullptr, *m_sinavtarihi = nullptr;
    QPushButton *m_CmdOkut = nullptr, *m_Command2 = nullptr, *m_Command7 = nullptr, *m_Command9 = nullptr;
    QPlainTextEdit* m_txtHatalar = nullptr;
    QFrame* m_frmTanimsizKitap = nullptr;
    QPlainTextEdit* m_txtTanimsizKitap = nullptr;
    GridTable* m_spread;
    GridTable* m_sprTest;

    KimlikKaynaklari m_kimlik;
    OkuyucuFormu m_form;
    // The exam's stack of sheets and numbers read, as its database keeps it; empty again only
    // when the earlier reading is deleted.
    std::optional<SinavTepsisi> m_tepsi;
    std::optional<OkumaHazirligi> m_hazirlik;
    std::unique_ptr<SekonicOkuyucu> m_sekonic;
    // Held while a reading and what follows it run.
    std::optional<CalismaKilidi> m_kilit;
};
