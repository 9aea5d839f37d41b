#pragma once

#include <QDialog>

#include <optional>

class GridTable;
class GridView;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
struct SmsAlicisi;

// "SMS Gönder": sends the recipient rows in batches by the sending method through the SMS
// service, logs every accepted batch and marks its rows ("1" in "Durum"). A run stops at the
// first batch that is not accepted; the next run sends the rows still unmarked. A batch whose
// answer never came may have gone: its rows show "?", it is logged as such, and it goes again
// only when the user says so at a next run, of this opening or a later one. A row whose whole
// message the log already holds as accepted goes again only when the user says so. While a run goes on the window stays
// open, the close box included.
class Frm_SendSms : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SendSms(QWidget* sahip = nullptr);

    // 1 one text to all numbers in one batch, 3 a text per row in batches of the account's
    // batch size, 5 one text per batch of twice that size.
    qint32 Method = 5;
    QString MesajTuru = QStringLiteral("DO");
    QString SMSKayitID;
    GridTable* ActiveSpread = nullptr;

    GridTable& liste() { return *m_liste; }
    // True once a batch of this window was accepted.
    bool gonderildi() const { return m_kabulEdildi; }

    void Cmd_SendSMS_Click();

    void done(int sonuc) override;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    enum class PaketSonucu { Kabul, Ret, Belirsiz };
    PaketSonucu SmsPaketGonder(const QString& numaralar, const QString& mesajlar, const QList<SmsAlicisi>& paket);
    // The recipient of a grid row, as a batch hands it on.
    SmsAlicisi alici(int satir) const;
    // Rows not yet sent here that may have gone before (their message in the log as accepted, a
    // batch without an answer, a log row keeping only the text's beginning) go again only when
    // the user says so, in one question naming how many of each (default: none); where some went
    // surely and others may not have, it offers to send only those of an unknown fate. Left out,
    // the surely sent are marked done and the others unknown ("?"). True when the rows of an
    // unknown result go in this run; nothing when the log cannot be read: the run sends nothing.
    std::optional<bool> oncekiGonderimleriSor();
    // Rows whose batch had no answer in time, or that may have gone before.
    int belirsizSayisi() const;
    void bekliyor(bool goster);
    void sayaclariYaz();

    GridTable* m_liste;
    GridView* m_gorunum;
    QPushButton* m_gonder;
    QPushButton* m_cikis;
    QFrame* m_bekleme;
    QFrame* m_kabul;
    QFrame* m_ret;
    QStatusBar* m_durum;
    QLabel* m_toplam;
    QLabel* m_islenen;
    QLabel* m_kalan;
    int m_islenenSayi = 0;
    bool m_ilkEtkinlesme = true;
    bool m_kabulEdildi = false;
};
