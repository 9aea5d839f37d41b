#pragma once

#include "messaging/PostaPenceresi.h"

class GridTable;
class GridView;
class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class clsSendMAilTLS;

// "Mail Gönderimi": mails the parents of the marked students of the working exam a plain-text
// result note each: number, name, total score and right and wrong answers per course. It lists
// the students who sat only: a student without a sheet has no result to send.
class Frm_MailGonderimi : public PostaPenceresi {
    Q_OBJECT
public:
    explicit Frm_MailGonderimi(QWidget* owner = nullptr);

    // The note of one grid row, every line ending with CR LF.
    static QString NotMetni(const GridTable& grid, int satir);

    GridTable& vaSpread1() { return *m_grid; }

protected:
    void changeEvent(QEvent* e) override;
    void ilkEtkinlesme() override;

private:
    void OgrencileriYukle();
    void mailMetni(int satir);
    void aliciKurali();
    void Cmd_Send_Click();
    void Gonder();
    bool SendEMail(const QString& kime, const QString& konu, const QString& metin, const QString& ek = {});

    void objMail_Status(const QString& Status);
    void objMail_SendFailed(const QString& Explanation);
    void objMail_SendSuccesful();

    clsSendMAilTLS* objMail;

    GridTable* m_grid;
    GridView* m_view;
    QLineEdit* Txt_Konu;
    QCheckBox* Check1;
    QPlainTextEdit* Txt_Mesaj;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command2;
    QPushButton* Cmd_Send;
    QPushButton* Cmd_Exit;
    AdresAlanlari m_adres;
    QFrame* Fra_Status;
    QListWidget* List1;
};
