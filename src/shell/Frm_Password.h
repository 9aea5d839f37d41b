#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login: user name, password and the school year to work in. It returns only after a
// successful login; "Çı&kış" (and Esc) closes the databases and ends the program. A user whose
// stored password is empty sets a new one here before going on.
class Frm_Password : public QDialog {
    Q_OBJECT
public:
    // Shows the login modally over the main window. On return the user is logged in: the working
    // context holds the name, the password, the rights and the working year, and the owner's
    // status bar "StatusBar1" is enabled.
    static void GirisYap(QWidget* anaform);

    explicit Frm_Password(QWidget* owner = nullptr);

    void Cmd_OK_Click();
    void Cmd_Cancel_Click();

    void reject() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void girisBasarili();

    QLabel* Lbl_UserName;
    QLineEdit* Txt_UserName;
    QLabel* Lbl_Password;
    QLineEdit* Txt_Password;
    QLabel* Lbl_Year;
    QComboBox* Com_Year;
    QPushButton* Cmd_Ok;
    QPushButton* Cmd_Cancel;
};

