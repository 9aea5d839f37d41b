#include "shell/Frm_SifreBelirle.h"

#include "core/window/KeyHelpers.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/input/TypingLimit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Passwords are at most ten characters, the users editor's limit.
constexpr int kPasswordLength = 10;

void warn(QWidget* owner, const QString& text)
{
    showBox(owner, text, QStringLiteral("Dikkat"), Icon::Exclamation);
}

} // namespace

Frm_SifreBelirle::Frm_SifreBelirle(const QString& kullaniciAdi, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_SifreBelirle"));
    setWindowTitle(QStringLiteral("Şifre Belirleme"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("< %1 > kullanıcısının şifresi henüz belirlenmemiş.\n"
                                           "Lütfen yeni şifreyi iki kez giriniz.").arg(kullaniciAdi), this);
    note->setObjectName(QStringLiteral("Lbl_Aciklama"));
    layout->addWidget(note);

    auto* form = new QFormLayout;
    Txt_YeniSifre = new QLineEdit(this);
    Txt_YeniSifre->setObjectName(QStringLiteral("Txt_YeniSifre"));
    Txt_SifreTekrar = new QLineEdit(this);
    Txt_SifreTekrar->setObjectName(QStringLiteral("Txt_SifreTekrar"));
    for (QLineEdit* box : {Txt_YeniSifre, Txt_SifreTekrar}) {
        box->setEchoMode(QLineEdit::Password);
        setTypingLimit(box, kPasswordLength);
        box->setAlignment(Qt::AlignCenter);
        VeriGirisKutusuYap(box);
    }
    form->addRow(QStringLiteral(" Yeni Şifre"), Txt_YeniSifre);
    form->addRow(QStringLiteral(" Yeni Şifre (Tekrar)"), Txt_SifreTekrar);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    Cmd_Ok = new QPushButton(QStringLiteral("&Tamam"), this);
    Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
    Cmd_Cancel = new QPushButton(QStringLiteral("&Vazgeç"), this);
    Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
    buttons->addWidget(Cmd_Ok);
    buttons->addWidget(Cmd_Cancel);
    layout->addLayout(buttons);
    connect(Cmd_Ok, &QPushButton::clicked, this, &Frm_SifreBelirle::Cmd_OK_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    FormuOrtala(this);
}

QString Frm_SifreBelirle::sifre() const
{
    return Txt_YeniSifre->text();
}

void Frm_SifreBelirle::Cmd_OK_Click()
{
    if (Txt_YeniSifre->text().trimmed().isEmpty()) {
        warn(this, QStringLiteral("Şifre boş bırakılamaz."));
        Txt_YeniSifre->setFocus();
        return;
    }
    if (Txt_YeniSifre->text() != Txt_SifreTekrar->text()) {
        warn(this, QStringLiteral("Girilen şifreler birbirinin aynısı değil."));
        Txt_SifreTekrar->setFocus();
        return;
    }
    accept();
}
