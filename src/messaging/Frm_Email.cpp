#include "messaging/Frm_Email.h"

#include "core/ErrorReport.h"
#include "platform/error/PlatformError.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "exam/WindowParts.h"
#include "messaging/AdresDefteri.h"
#include "messaging/SmtpHesabi.h"
#include "platform/mail/vbSendMail.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

Frm_Email::Frm_Email(QWidget* owner) : PostaPenceresi(owner)
{
    setObjectName(QStringLiteral("Frm_Email"));
    setWindowTitle(QStringLiteral("Elektronik Posta (e-mail)  Gönderme"));

    m_adres = adresAlanlariYap(this);
    Txt_Konu = metinKutusu(this, QStringLiteral("Txt_Konu"));
    VeriGirisKutusuYap(Txt_Konu);
    Txt_Mesaj = new QPlainTextEdit(this);
    Txt_Mesaj->setObjectName(QStringLiteral("Txt_Mesaj"));
    Txt_Mesaj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_Mesaj->setTabChangesFocus(true);
    Command2 = DugmeYap(this, QStringLiteral("Command2"), QStringLiteral("&E-MAIL Ayarları"));
    Cmd_Send = DugmeYap(this, QStringLiteral("Cmd_Send"), QStringLiteral("&Gönder"));
    Cmd_Send->setEnabled(false);
    Cmd_Exit = DugmeYap(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış (ESC)"));

    Fra_Status = new QFrame(this);
    Fra_Status->setObjectName(QStringLiteral("Fra_Status"));
    List1 = new QListWidget(Fra_Status);
    List1->setObjectName(QStringLiteral("List1"));
    (new QVBoxLayout(Fra_Status))->addWidget(List1);

    auto* form = new QGridLayout;
    satirEkle(form, 0, QStringLiteral("Gönderen (e-mail)"), m_adres.Com_AdSoyad);
    satirEkle(form, 1, QStringLiteral("Kime (e-mail)"), m_adres.Txt_Kime);
    satirEkle(form, 2, QStringLiteral("Konu"), Txt_Konu);
    satirEkle(form, 3, QStringLiteral("Dosya Adı"), m_adres.Txt_Dosya);
    form->addWidget(m_adres.Command1, 3, 2);
    // The log lies over the message text while a message is being sent.
    auto* mesajYeri = new QStackedLayout;
    mesajYeri->setStackingMode(QStackedLayout::StackAll);
    mesajYeri->addWidget(Fra_Status);
    mesajYeri->addWidget(Txt_Mesaj);
    Fra_Status->hide();
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {Command2, Cmd_Send, Cmd_Exit})
        dugmeler->addWidget(d);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addLayout(mesajYeri);
    duzen->addLayout(dugmeler);
    const QList<QWidget*> sira{m_adres.Com_AdSoyad, m_adres.Txt_Kime, Txt_Konu, m_adres.Txt_Dosya, m_adres.Command1,
                               Txt_Mesaj, Command2, Cmd_Send, Cmd_Exit};
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);

    connect(m_adres.Txt_Kime, &QLineEdit::textChanged, this, &Frm_Email::aliciKurali);
    connect(Command2, &QPushButton::clicked, this, &Frm_Email::ayarlariAc);
    connect(Cmd_Send, &QPushButton::clicked, this, &Frm_Email::Cmd_Send_Click);
    connect(Cmd_Exit, &QPushButton::clicked, this, &Frm_Email::kapat);

    resize(520, 420);
    setFixedSize(size());
    FormuOrtala(this);
    objMail = new mail::vbSendMail(this);
    connect(objMail, &mail::vbSendMail::Status, this, &Frm_Email::objMail_Status);
    connect(objMail, &mail::vbSendMail::SendFailed, this, &Frm_Email::objMail_SendFailed);
    connect(objMail, &mail::vbSendMail::SendSuccesful, this, &Frm_Email::objMail_SendSuccesful);
}

void Frm_Email::ilkEtkinlesme()
{
    try {
        if (adresDefteriniYukle(m_adres))
            aliciKurali();
    } catch (const PlatformError& e) {
        // A database that cannot be read is told by its cause, as in every other window.
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Form_Activate"), true);
    } catch (const std::exception& hata) {
        GenelHataGoster(0, QString::fromLocal8Bit(hata.what()), QStringLiteral("Form_Activate"), true);
    }
}

void Frm_Email::aliciKurali()
{
    gonderDugmesiniAyarla(Cmd_Send, m_adres.Txt_Kime);
}

void Frm_Email::Cmd_Send_Click()
{
    ImlecBekle();
    // The window may have closed by the time the send returns: the entry uses the texts kept now.
    const QString ad = m_adres.Com_AdSoyad->currentText();
    const QString kime = m_adres.Txt_Kime->text();
    const std::optional<QString> ek = ekDosyasi(m_adres.Txt_Dosya->text());
    if (!ek) {
        ImlecNormal();
        return;
    }
    gonderirken({Cmd_Send, Cmd_Exit, Command2}, [&] { SendEMail(kime, Txt_Konu->text(), Txt_Mesaj->toPlainText(), *ek); });
    AdresDefterineYaz(ad, kime);
    ImlecNormal();
}

bool Frm_Email::SendEMail(const QString& kime, const QString& konu, const QString& metin, const QString& ek)
{
    SmtpHesabi hesap;
    if (!hesabiTamamla(hesap))
        return false;
    try {
        IletiAyarla(*objMail, kime, QString(), konu, metin, ek);
        BilesenAyarla(*objMail, hesap, 25, !hesap.kullanici.trimmed().isEmpty());
        gunlukleGonder(Fra_Status, List1, [this] { objMail->Send(); });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void Frm_Email::objMail_Status(const QString& Status)
{
    durumEkle(List1, Status);
}

void Frm_Email::objMail_SendFailed(const QString& Explanation)
{
    hataBildir(List1, Explanation, 2);
    kapat();
}

void Frm_Email::objMail_SendSuccesful()
{
    basariBildir(List1);
    kapat();
}
