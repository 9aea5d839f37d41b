#pragma once

#include "messaging/PostaPenceresi.h"

class GridTable;
class GridView;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class YedekAnimasyonu;
namespace mail { class vbSendMail; }

// "MARUN'YA BİLGİ GÖNDERME": packs the working year's databases into the support archive and
// mails it to the support office the user picks. Closes after the outcome of the send.
class Frm_DuzovorBilgiGonder : public PostaPenceresi {
    Q_OBJECT
public:
    explicit Frm_DuzovorBilgiGonder(QWidget* owner = nullptr);

    void AdresSec(int satir);
    // Makes the support archive; false (after its box) when it could not be made.
    bool BilgileriHazirla();
    bool SendEMail();

    GridTable& vaSpread1() { return *m_grid; }

private:
    void Command1_Click();

    void objMail_Status(const QString& Status);
    void objMail_Progress(long lPercentCompete);
    void objMail_SendFailed(const QString& Explanation);
    void objMail_SendSuccesful();

    mail::vbSendMail* objMail;
    GridTable* m_grid;
    GridView* m_view;
    QLineEdit* m_gonderen;
    QLineEdit* m_alici;
    QPushButton* Cmd_Email;
    QPushButton* Command1;
    QPushButton* Command2;
    QFrame* Frame2;
    QFrame* Frame3;
    YedekAnimasyonu* Anim1;
    QLabel* Lbl_Yuzde;
    QLabel* Label3;
    QFrame* Fra_Status;
    QListWidget* List1;
};
