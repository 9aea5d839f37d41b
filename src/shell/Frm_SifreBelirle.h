#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks a user who has no password yet for a new one, typed twice and shown as "*".
class Frm_SifreBelirle : public QDialog {
    Q_OBJECT
public:
    Frm_SifreBelirle(const QString& kullaniciAdi, QWidget* owner = nullptr);

    // The password once both boxes agree and are not empty.
    QString sifre() const;

    void Cmd_OK_Click();

private:
    QLineEdit* Txt_YeniSifre;
    QLineEdit* Txt_SifreTekrar;
    QPushButton* Cmd_Ok;
    QPushButton* Cmd_Cancel;
};
