#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class DosyaPaneli;
class GridTable;
class GridView;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

// "Cevap Anahtarı Giriş ve Basımı": the answer key of the working exam, one grid row per
// question, with its places and letters per booklet, its topic and its learning outcomes.
class frm_cevapanahtari : public QDialog {
    Q_OBJECT
public:
    // Loads the grid from the working exam (Form_Load).
    explicit frm_cevapanahtari(QWidget* parent = nullptr);
    ~frm_cevapanahtari() override;

    // The topic picker of the curriculum catalogue: true when the user confirmed a topic, whose
    // code and name are then in the two texts. Until one is installed, F12 shows the common
    // not-available box and a search with several matches takes the first.
    using KonuSecici = std::function<bool(QWidget* sahip, const QString& dersKodu, const QString& dersAdi,
                                          QString& konuKodu, QString& konuAdi)>;
    // The learning-outcome picker: preselects the given GUID list and gives the chosen list when
    // confirmed ("Aktar"), nothing otherwise. Until one is installed, the outcome cell shows the
    // common not-available box and the stored outcomes are kept.
    using KazanimSecici = std::function<std::optional<QString>(QWidget* sahip, const QString& guidler)>;
    static KonuSecici konuSecici;
    static KazanimSecici kazanimSecici;
    // The topic-comment window, shown modally over this one; until one is installed its button
    // shows the common not-available box.
    static std::function<void(QWidget* sahip)> konuYorumPenceresi;
    // The window while it is loaded (the topic picker refreshes it after topic changes).
    static frm_cevapanahtari* yukluPencere();

    GridTable* grid() const { return m_grid; }
    bool DegisiklikVar = false;
    bool KonuDolduruluyor = false;

    void SoruSayBul();
    void cevapGetir();
    void CevapAnahtariniYukle();
    void KullanilmayanKitapciklariGizle();
    void Command1_Click();

    // Key imports ("Cevap Anahtarı İşleme").
    void CmdCevapAktar_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmd_SoruBank_Click();
    void cmd_Tamam_Click();
    void cmd_iptal_Click();
    void SoruBankasiDosyasiOku(const QString& dosyaAdi);

    // Key print (" Cevap Anahtarı Basımı"): a booklet picture chooses and prints at once.
    void cevap_Click(int kitapcik);
    void liste_al_Click();
    int CevapAnahtariKitapKolonu = 5;

    void cmd_kaydet_Click();
    bool KaydetmeKontrolu();
    bool BosCevapKontrolu();
    // False, after the common error report, when the key could not be stored (nothing changed).
    bool form_post();
    void cmd_sil_Click();
    void cmd_cikis_Click();

    void DigerKitapcikCevaplariniGuncelle(int row, int column);
    void KitapcikSirasiniIsle(int column, int row);

    void KonuAra(const QString& dersKodu, const QString& metin, bool tam);
    bool KonuAdiIleBul(const QString& dersKodu, const QString& metin, bool tam);
    bool KonuKoduIleBul(const QString& dersKodu, const QString& metin, bool tam);
    void KonuEkle(int row);
    // Errors reach the caller.
    void CevapAnahtariGuncelle();
    QString KonuKoduGetir(const QString& dersKodu, const QString& konuAdi);
    void KonuOlustur(const QString& dersKodu, const QString& dersAdi, const QString& konuAdi);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The exam's courses were read when the grid was last built (a failure was told then).
    bool m_derslerOkundu = false;
    void hucreDegisti(int c, int r);
    void cevapAKontrol(int r, int c);
    void siraKontrol(int r, int c);
    // Refuses a booklet place that is no whole number and puts the earlier one back.
    void kesirliSira(int r, int c, const QString& yazilan);
    void tusBasildi(int& key);
    void tusBirakildi(int key);
    void konuTamamla(int c, int r);
    bool eskiKonulariCagir();
    void konuSeciciF12();
    bool konuBul(const QString& dersKodu, const QString& metin, bool tam, bool adla);
    void konuYaz(int r, const QString& kod, const QString& ad);
    // Writes a cell that the save stores; a new value marks the key as changed.
    void saklananYaz(int r, int c, const QString& deger);
    void sagOkGonder();
    // The line editor of the topic cell being edited, if one is open.
    QLineEdit* acikKonuKutusu() const;
    // The topic text of a row as the user sees it: the open editor's while the row is edited.
    QString konuMetni(int r) const;
    void kazanimSec(int r);
    void help_Click();
    void kapat_Click();
    void cmdKonuTanimlama_Click();
    QString hucre(int r, int c) const;
    QWidget* aktarimCerceveleriniKur();
    // An import tried on a copy of the grid first: true when the booklet places it leaves fit;
    // otherwise the user learns which do not, and the grid stays as it was.
    bool aktarilanSiralarUyuyor(const std::function<void(GridTable&)>& aktar);

    GridTable* m_grid;
    GridView* m_spread;
    QWidget* m_frame1;
    QWidget* m_yardim;
    QPushButton* m_listeAl;
    QWidget* m_kitapcikResmi[5] = {};
    QWidget* m_kitapcikEtiketi[5] = {};
    QCheckBox* m_kitapcikSecimi[5] = {};
    QWidget* m_soruBankasiPaneli = nullptr;
    DosyaPaneli* m_soruBankasiDosyalari = nullptr;
    int m_duzenlemeOncekiDeger = 0;
    int m_sonTus = 0;
};
