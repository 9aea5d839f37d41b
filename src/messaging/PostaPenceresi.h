#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
struct SmtpHesabi;

// What the single, result and support mail windows share: a send that holds the window open
// until it has returned (a close asked for meanwhile, by the user or by an outcome event, takes
// effect afterwards), the send log and the outcome boxes.
class PostaPenceresi : public QDialog {
    Q_OBJECT
public:
    // The title of the outcome boxes.
    static QString programBasligi();

protected:
    explicit PostaPenceresi(QWidget* owner);

    // Runs once, after the window's first activation has been handled (so it may open the
    // settings window or close this one).
    virtual void ilkEtkinlesme() {}
    void changeEvent(QEvent* e) override;

    // The sender-name combo, the recipient and the attachment box with its "..." button of the
    // single and result mail windows: picking a name puts its address into the recipient, Enter
    // moves on (in the combo, whose arrows pick names, only Enter), "..." picks the file.
    struct AdresAlanlari {
        QComboBox* Com_AdSoyad;
        QLineEdit* Txt_Kime;
        QLineEdit* Txt_Dosya;
        QPushButton* Command1;
    };
    AdresAlanlari adresAlanlariYap(QWidget* sahip);
    // Lists the address book's names and makes sure a server is set; without one the window
    // closes and false comes back. Otherwise the combo and the recipient start as the account's
    // own address: no support address is ours to offer.
    bool adresDefteriniYukle(const AdresAlanlari& alanlar);
    // "&Gönder" is open exactly when the recipient holds an at sign and nothing is being sent.
    void gonderDugmesiniAyarla(QPushButton* gonder, const QLineEdit* kime) const;
    // The settings window over this one.
    void ayarlariAc();

    // Runs the send with the given controls disabled and enables them again afterwards; then
    // closes the window when a close was asked for while it ran.
    void gonderirken(const QList<QWidget*>& kilitli, const std::function<void()>& gonder);
    bool gonderiyor() const;
    // Closes the window now, or once the running send has returned.
    void kapat();

    // The attachment box's file for a send: an empty text when the box is empty or nothing lies at
    // its path (the mail goes without one); nothing, after a box naming the file and why, when a
    // file lies there that cannot be read (no read right, held, a folder of its name), so that no
    // mail goes out without the attachment the user chose.
    std::optional<QString> ekDosyasi(const QString& dosya);

    // Reads the account; when the server, the sender's name or address is missing, offers the
    // settings window over this one and reads again. True when the account is complete.
    bool hesabiTamamla(SmtpHesabi& hesap);
    // Makes sure a server is set, offering the settings window once; false when none is.
    bool sunucuVar();

    // Shows the log in front, empties it and lets it be drawn, then sends; the log hides once the
    // send has returned, and stays when it threw.
    void gunlukleGonder(QWidget* kutu, QListWidget* gunluk, const std::function<void()>& gonder);
    // The send log: the line appended and selected.
    static void durumEkle(QListWidget* liste, const QString& satir);
    // The outcome of a message: logged, then the box; `araSatirlar` line breaks stand between
    // the failure's heading and its explanation.
    void basariBildir(QListWidget* liste);
    void hataBildir(QListWidget* liste, const QString& aciklama, int araSatirlar);

private:
    bool m_etkinlesti = false;
};
