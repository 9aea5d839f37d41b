#pragma once

#include <optional>

#include "reports/SonucListesi.h"

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>

class KarneRaporu;
class KartCercevesi;
class OgrenciAramaPaneli;
class QComboBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace report {
class Report;
}

// "Sınav Sonuç Belgeleri": selects students of the working exam by number range, class range
// and order, builds the working list of their results with each card press, and shows the
// report card of the button over it. The list and its side grids stay in the window for the
// layouts to print from.
class frm_sinav_sonuc_belgesi : public QDialog {
    Q_OBJECT
public:
    explicit frm_sinav_sonuc_belgesi(QWidget* parent = nullptr);
    ~frm_sinav_sonuc_belgesi() override;

    // The list build: every student for the averages, then the selection in the chosen order.
    void Command1_Click();
    // A card button: the list build, then its layout modally over this window.
    void Command3_Click();
    // Saves the base card of each student of the current selection as one PDF in `klasor`
    // (the list is built first). Returns the files written; nothing when a card could not be
    // made or written (told) or no list was built.
    std::optional<QStringList> OgrenciKarneleriniKaydet(const QString& klasor);
    // "Sonuç Belgelerini Velilere E-Posta İle Gönder": saves each student's card as a PDF in the
    // program's "TEMP" folder, writes each path into list column 35 and opens the bulk mail.
    void EMailGonder_Click();
    QString SinavTarihi() const;

    // The mail windows, which lie above this one: the bulk mail over this window's list and the
    // SMTP settings. Unset, the buttons show the common not-available box.
    static std::function<void(frm_sinav_sonuc_belgesi&)> topluEPostaPenceresi;
    static std::function<void(QWidget*)> ePostaOzellikleriPenceresi;

    KarneKaynagi& kaynak() { return m_kaynak; }
    bool ListeHazir() const { return m_listeHazir; }
    bool KttSinavi() const { return m_kttSinavi; }
    // The base card of the working exam's course family, made on first use.
    KarneRaporu& temelKarne();
    // The card layout of that name over this window's list, made on first use; nullptr for a
    // layout that is not available.
    KartCercevesi* kart(const QString& ad);
    // The cards the window prints for an exam of the five/six-course family or of the nine-course one.
    static QStringList kartAdlari(bool besDers);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void kartBasildi(const QString& dokuzDers, const QString& besDers, bool bosListeyle = false);
    void help_Click();
    void kapat_Click();
    OgrenciSecimi secim() const;
    KarneSirasi sira() const;

    KarneKaynagi m_kaynak;
    bool m_kttSinavi = false;
    bool m_listeHazir = false;
    bool m_anahtarUygun = false;   // the last list build found a key whose places fit
    std::unique_ptr<KarneRaporu> m_temelKarne;
    std::map<QString, std::unique_ptr<KartCercevesi>> m_kartlar;

    QFrame* Frame1;
    QLineEdit* txtSinavNo;
    QLineEdit* txtSinavTarih;
    QLineEdit* txtSinavAciklama;
    QRadioButton* Option1;
    QRadioButton* Option2;
    std::array<QLineEdit*, 2> text_1;
    QComboBox* cmb_sinifbas;
    QComboBox* cmb_sinifbit;
    std::array<QRadioButton*, 4> siralama;
    QProgressBar* bar;
    QFrame* yardim;
    OgrenciAramaPaneli* Frame6;
};
