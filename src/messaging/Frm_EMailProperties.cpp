#include "messaging/Frm_EMailProperties.h"

#include "core/ErrorReport.h"
#include "core/window/Buttons.h"
#include "core/window/Pointer.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "exam/WindowParts.h"
#include "messaging/SmtpHesabi.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString isaret(QCheckBox* tik)
{
    return tik->isChecked() ? QStringLiteral("1 ") : QStringLiteral("0 ");
}

} // namespace

Frm_EMailProperties::Frm_EMailProperties(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_EMailProperties"));
    setWindowTitle(QStringLiteral("E-Mail Bilgileri"));

    Txt_Smtp = metinKutusu(this, QStringLiteral("Txt_Smtp"));
    Txt_Port = metinKutusu(this, QStringLiteral("Txt_Port"));
    Txt_AdSoyad = metinKutusu(this, QStringLiteral("Txt_AdSoyad"));
    Txt_EMail = metinKutusu(this, QStringLiteral("Txt_EMail"));
    Txt_UserName = metinKutusu(this, QStringLiteral("Txt_UserName"));
    Txt_User_Pass = metinKutusu(this, QStringLiteral("Txt_User_Pass"));
    Txt_User_Pass->setEchoMode(QLineEdit::Password);
    chkSMTPAuth = onayKutusu(this, QStringLiteral("chkSMTPAuth"), QStringLiteral("SMTP Kullanıcı Bilgi Kontrolü"));
    chkSSL = onayKutusu(this, QStringLiteral("chkSSL"), QStringLiteral("SSL Kullan"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("SMTP Server :"), Txt_Smtp);
    form->addRow(QStringLiteral("SMTP Port     :"), Txt_Port);
    form->addRow(QStringLiteral("Ad Soyad       :"), Txt_AdSoyad);
    form->addRow(QStringLiteral("E-Mail Adresi :"), Txt_EMail);
    form->addRow(QStringLiteral("Kullanıcı Adı   :"), Txt_UserName);
    form->addRow(QStringLiteral("Kullanıcı Şifre :"), Txt_User_Pass);

    Cmd_Ok = DugmeYap(this, QStringLiteral("Cmd_Ok"), QStringLiteral("&TAMAM"));
    Cmd_Cancel = DugmeYap(this, QStringLiteral("Cmd_Cancel"), QStringLiteral("İ&PTAL"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Cmd_Ok);
    dugmeler->addWidget(Cmd_Cancel);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(chkSMTPAuth);
    duzen->addWidget(chkSSL);
    duzen->addLayout(dugmeler);

    connect(Cmd_Ok, &QPushButton::clicked, this, &Frm_EMailProperties::Cmd_Ok_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
        ImlecNormal();
        done(Rejected);
    });

    Txt_Smtp->setText(varsayilanSunucu());
    Txt_Port->setText(QStringLiteral("25"));
    setFixedSize(sizeHint());
    FormuOrtala(this);
    ImlecNormal();
    Form_Load();
}

QString Frm_EMailProperties::varsayilanSunucu()
{
    return QStringLiteral("localhost");
}

// Neither Esc nor Enter closes the window: only its two buttons do.
void Frm_EMailProperties::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}

void Frm_EMailProperties::Form_Load()
{
    const QString sunucu = EPostaAyari(QStringLiteral("SMTP"));
    if (sunucu.isEmpty())
        return;
    Txt_Smtp->setText(sunucu);
    const QString port = EPostaAyari(QStringLiteral("Port"));
    Txt_Port->setText(SmtpPortu(port) ? port : QStringLiteral("587"));
    Txt_AdSoyad->setText(EPostaAyari(QStringLiteral("AdSoyad")));
    Txt_EMail->setText(EPostaAyari(QStringLiteral("E-Mail")));
    Txt_UserName->setText(EPostaAyari(QStringLiteral("UserName")));
    Txt_User_Pass->setText(EPostaAyari(QStringLiteral("UserPass")));
    chkSMTPAuth->setChecked(EPostaAyari(QStringLiteral("SMTPAuth")) == QLatin1String("1"));
    chkSSL->setChecked(EPostaAyari(QStringLiteral("SSLkullan")) == QLatin1String("1"));
}

void Frm_EMailProperties::Cmd_Ok_Click()
{
    const std::pair<QLineEdit*, QString> zorunlular[] = {
        {Txt_Smtp, QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Server adını doğru olarak girmeniz gerekir.")},
        {Txt_Port, QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Port numarasını doğru olarak girmeniz gerekir.")},
        {Txt_AdSoyad, QStringLiteral("E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz.")},
        {Txt_EMail, QStringLiteral("E-Mail'inizin yerine ulaşması için E-Mail adresinizi giriniz.")},
    };
    for (const auto& [k, mesaj] : zorunlular) {
        if (k->text().trimmed().isEmpty()) {
            showBox(this, mesaj, QStringLiteral("Marun"), Icon::Information);
            k->setFocus();
            return;
        }
    }
    // The port as the number it is: a stored "2.525" or "58,7" would be read later as no port.
    if (!SayiAlanlariUygun(this, {{Txt_Port, QStringLiteral("SMTP Port"), {1, 65535}}}))
        return;
    try {
    EPostaAyariYaz(QStringLiteral("SMTP"), Txt_Smtp->text());
    EPostaAyariYaz(QStringLiteral("Port"), QString::number(*AraliktakiSayi(Txt_Port->text(), {1, 65535})));
    EPostaAyariYaz(QStringLiteral("AdSoyad"), Txt_AdSoyad->text());
    EPostaAyariYaz(QStringLiteral("E-Mail"), Txt_EMail->text());
    EPostaAyariYaz(QStringLiteral("UserName"), Txt_UserName->text() + QLatin1Char(' '));
    EPostaAyariYaz(QStringLiteral("UserPass"), Txt_User_Pass->text());
    EPostaAyariYaz(QStringLiteral("SMTPAuth"), isaret(chkSMTPAuth));
    EPostaAyariYaz(QStringLiteral("SslKullan"), isaret(chkSSL));
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("Cmd_Kaydet_Click"), QStringLiteral("E-posta ayarları"));
        return;
    }
    done(Accepted);
}
