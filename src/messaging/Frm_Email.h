#pragma once

#include "messaging/PostaPenceresi.h"

class QFrame;
class QListWidget;
class QPlainTextEdit;
namespace mail { class vbSendMail; }

// "Elektronik Posta (e-mail)  Gönderme": one message with at most one attached file, and the
// address book it keeps. Closes after the outcome of a send, or at once when no server is set.
class Frm_Email : public PostaPenceresi {
    Q_OBJECT
public:
    explicit Frm_Email(QWidget* owner = nullptr);

    // True when the component's Send was called and returned.
    bool SendEMail(const QString& kime, const QString& konu, const QString& metin, const QString& ek = {});

protected:
    void ilkEtkinlesme() override;

private:
    void aliciKurali();
    void Cmd_Send_Click();

    void objMail_Status(const QString& Status);
    void objMail_SendFailed(const QString& Explanation);
    void objMail_SendSuccesful();

    mail::vbSendMail* objMail;
    AdresAlanlari m_adres;
    QLineEdit* Txt_Konu;
    QPlainTextEdit* Txt_Mesaj;
    QPushButton* Cmd_Send;
    QPushButton* Cmd_Exit;
    QPushButton* Command2;
    QFrame* Fra_Status;
    QListWidget* List1;
};
