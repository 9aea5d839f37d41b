#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "SMS Bilgileri": the SMS account, the phone-number lengths and the batch size of the working
// school year.
class frmSmsSabitleri : public QDialog {
    Q_OBJECT
public:
    explicit frmSmsSabitleri(QWidget* sahip = nullptr);

    // The provider's page with the account's coded name and password (percent-encoded).
    static QString SaglayiciAdresi();

private:
    void Form_Load();
    // False, with memory unchanged, when a digit count is refused.
    bool kutulariBellegeAl(bool ilkSecilenBasliktan);
    void cmdKaydet_Click();
    void cmdMarunMessagingService_Click();

    QLineEdit* m_numara;
    QLineEdit* m_onEk;
    QLineEdit* m_ulke;
    QLineEdit* m_kullanici;
    QLineEdit* m_sifre;
    QList<QRadioButton*> m_paketler;
};
