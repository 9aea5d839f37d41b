#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "E-Mail Bilgileri": edits the SMTP account in "emailsmtp.ini". Shown modally; a caller that
// needs the settings reads the file again once it has closed. Only its two buttons close it.
class Frm_EMailProperties : public QDialog {
    Q_OBJECT
public:
    explicit Frm_EMailProperties(QWidget* owner = nullptr);

    // The host the server box offers when no account is stored.
    static QString varsayilanSunucu();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void Cmd_Ok_Click();

    QLineEdit* Txt_Smtp;
    QLineEdit* Txt_Port;
    QLineEdit* Txt_AdSoyad;
    QLineEdit* Txt_EMail;
    QLineEdit* Txt_UserName;
    QLineEdit* Txt_User_Pass;
    QCheckBox* chkSMTPAuth;
    QCheckBox* chkSSL;
    QPushButton* Cmd_Ok;
    QPushButton* Cmd_Cancel;
};
