#include "messaging/Frm_Email.h"

#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "exam/WindowParts.h"
#include "messaging/AdresDefteri.h"
#include "messaging/Frm_EMailProperties.h"
#include "messaging/SmtpHesabi.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/mail/vbSendMail.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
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

    Com_AdSoyad = new QComboBox(this);
    Com_AdSoyad->setObjectName(QStringLiteral("Com_AdSoyad"));
    Com_AdSoyad->setEditable(true);
    Com_AdSoyad->setInsertPolicy(QComboBox::NoInsert);
    Txt_Kime = metinKutusu(this, QStringLiteral("Txt_Kime"));
    Txt_Konu = metinKutusu(this, QStringLiteral("Txt_Konu"));
    Txt_Dosya = metinKutusu(this, QStringLiteral("Txt_Dosya"));
    auto* Command1 = DugmeYap(this, QStringLiteral("Command1"), QStringLiteral("..."));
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
    satirEkle(form, 0, QStringLiteral("Gönderen (e-mail)"), Com_AdSoyad);
    satirEkle(form, 1, QStringLiteral("Kime (e-mail)"), Txt_Kime);
    satirEkle(form, 2, QStringLiteral("Konu"), Txt_Konu);
    satirEkle(form, 3, QStringLiteral("Dosya Adı"), Txt_Dosya);
    form->addWidget(Command1, 3, 2);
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
    for (QLineEdit* k : {Txt_Kime, Txt_Konu, Txt_Dosya})
        VeriGirisKutusuYap(k);
    // In the name combo the arrows pick names: only Enter moves on.
    connect(Com_AdSoyad->lineEdit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    const QList<QWidget*> sira{Com_AdSoyad, Txt_Kime, Txt_Konu, Txt_Dosya, Command1, Txt_Mesaj, Command2, Cmd_Send, Cmd_Exit};
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);

    connect(Com_AdSoyad, &QComboBox::activated, this,
            [this](int i) { Txt_Kime->setText(AdresDefteriAdresi(Com_AdSoyad->itemText(i))); });
    connect(Txt_Kime, &QLineEdit::textChanged, this, &Frm_Email::aliciKurali);
    connect(Command1, &QPushButton::clicked, this, &Frm_Email::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] {
        Frm_EMailProperties ayarlar(this);
        ayarlar.exec();
    });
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

void Frm_Email::changeEvent(QEvent* e)
{
    PostaPenceresi::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_ilkEtkinlesme) {
        m_ilkEtkinlesme = false;
        // After the activation has been handled: the settings window may open, or this one close.
        QMetaObject::invokeMethod(this, &Frm_Email::ilkEtkinlesme, Qt::QueuedConnection);
    }
}

void Frm_Email::ilkEtkinlesme()
{
    try {
        EMailListe();
    } catch (const std::exception& hata) {
        GenelHataGoster(0, QString::fromLocal8Bit(hata.what()), QStringLiteral("Form_Activate"), true);
    }
}

void Frm_Email::EMailListe()
{
    Com_AdSoyad->clear();
    Com_AdSoyad->addItems(AdresDefteriAdlari());
    if (!sunucuVar()) {
        ImlecNormal();
        kapat();
        return;
    }
    const QString adres = EPostaAyari(QStringLiteral("E-Mail"));
    Com_AdSoyad->setEditText(adres);
    // No support address is ours to offer: the recipient starts as the account's own address.
    Txt_Kime->setText(adres);
    aliciKurali();
}

void Frm_Email::aliciKurali()
{
    const QString kime = Txt_Kime->text();
    Cmd_Send->setEnabled(!gonderiyor() && !kime.isEmpty() && kime.contains(QLatin1Char('@')));
}

void Frm_Email::Command1_Click()
{
    FileRequest istek;
    istek.owner = this;
    istek.title = QStringLiteral("Dosya Seçiniz");
    const QString secilen = FileDialogService::instance().openFile(istek);
    if (!secilen.isEmpty())
        Txt_Dosya->setText(secilen);
}

void Frm_Email::Cmd_Send_Click()
{
    ImlecBekle();
    // The window may have closed by the time the send returns: the entry uses the texts kept now.
    const QString ad = Com_AdSoyad->currentText();
    const QString kime = Txt_Kime->text();
    const QString dosya = Txt_Dosya->text();
    const bool ekVar = !dosya.isEmpty() && DosyaVarMi(dosya);
    gonderirken({Cmd_Send, Cmd_Exit, Command2}, [&] {
        SendEMail(kime, Txt_Konu->text(), Txt_Mesaj->toPlainText(), ekVar ? dosya : QString());
    });
    AdresDefterineYaz(ad, kime);
    ImlecNormal();
}

bool Frm_Email::SendEMail(const QString& kime, const QString& konu, const QString& metin, const QString& ek)
{
    SmtpHesabi hesap;
    if (!hesabiTamamla(hesap))
        return false;
    try {
        objMail->Recipient = kime;
        objMail->RecipientDisplayName.clear();
        objMail->CcRecipient.clear();
        objMail->CcDisplayName.clear();
        objMail->BccRecipient.clear();
        objMail->ReplyToAddress.clear();
        objMail->Subject = konu;
        objMail->Message = metin;
        objMail->Attachment = !ek.isEmpty() && DosyaVarMi(ek) ? ek : QString();
        objMail->AsHTML = false;
        objMail->ContentBase.clear();
        objMail->EncodeType = 0;
        objMail->Priority = 3;
        objMail->Receipt = false;
        BilesenAyarla(*objMail, hesap, 25, !hesap.kullanici.trimmed().isEmpty());
        Fra_Status->show();
        Fra_Status->raise();
        List1->clear();
        QCoreApplication::processEvents();
        objMail->Send();
    } catch (const std::exception&) {
        return false;
    }
    Fra_Status->hide();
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
