#include "shell/Frm_Password.h"

#include "core/ErrorReport.h"

#include "core/Databases.h"
#include "core/ProgramSettings.h"
#include "core/WorkingContext.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/ProcessExit.h"
#include "shell/Frm_SifreBelirle.h"
#include "shell/UserRights.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void Frm_Password::GirisYap(QWidget* anaform)
{
    Frm_Password window(anaform);
    window.exec();
}

Frm_Password::Frm_Password(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_Password"));
    setWindowTitle(QStringLiteral("  "));

    auto* grid = new QGridLayout;
    Lbl_UserName = new QLabel(QStringLiteral(" Kullanıcı Adı"), this);
    Lbl_UserName->setObjectName(QStringLiteral("Lbl_UserName"));
    Txt_UserName = new QLineEdit(this);
    Txt_UserName->setObjectName(QStringLiteral("Txt_UserName"));
    Lbl_Password = new QLabel(QStringLiteral(" Kullanıcı Şifresi"), this);
    Lbl_Password->setObjectName(QStringLiteral("Lbl_Password"));
    Txt_Password = new QLineEdit(this);
    Txt_Password->setObjectName(QStringLiteral("Txt_Password"));
    Txt_Password->setEchoMode(QLineEdit::Password);
    Lbl_Year = new QLabel(QStringLiteral(" Öğretim Yılı"), this);
    Lbl_Year->setObjectName(QStringLiteral("Lbl_Year"));
    Com_Year = new QComboBox(this);
    Com_Year->setObjectName(QStringLiteral("Com_Year"));
    for (QLineEdit* box : {Txt_UserName, Txt_Password})
        box->setAlignment(Qt::AlignCenter);
    grid->addWidget(Lbl_UserName, 0, 0);
    grid->addWidget(Txt_UserName, 0, 1);
    grid->addWidget(Lbl_Password, 1, 0);
    grid->addWidget(Txt_Password, 1, 1);
    grid->addWidget(Lbl_Year, 2, 0);
    grid->addWidget(Com_Year, 2, 1);

    Cmd_Ok = new QPushButton(QStringLiteral("&Tamam"), this);
    Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
    Cmd_Cancel = new QPushButton(QStringLiteral("Çı&kış"), this);
    Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Cmd_Ok);
    buttons->addWidget(Cmd_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setTabOrder(Txt_UserName, Txt_Password);
    setTabOrder(Txt_Password, Com_Year);
    setTabOrder(Com_Year, Cmd_Ok);
    setTabOrder(Cmd_Ok, Cmd_Cancel);

    for (QWidget* control : {static_cast<QWidget*>(Txt_UserName), static_cast<QWidget*>(Txt_Password),
                             static_cast<QWidget*>(Com_Year)})
        control->installEventFilter(this);
    connect(Cmd_Ok, &QPushButton::clicked, this, &Frm_Password::Cmd_OK_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &Frm_Password::Cmd_Cancel_Click);

    setFixedSize(sizeHint());
    Form_Load();
}

void Frm_Password::Form_Load()
{
    FormuOrtala(this);
    VeriDosyalariniAc(STARTUP_DB);
    Com_Year->clear();
    try {
        const OgretimYiliListesi years = OgretimYillariOku(startupDb(), QDate::currentDate());
        Com_Year->addItems(years.yillar);
        Com_Year->setCurrentIndex(years.secili);
    } catch (const PlatformError& error) {
        // Without the stored years the running school year is still offered.
        Com_Year->addItem(OgretimYiliMetni(GuncelOgretimYili(QDate::currentDate())));
        // A damaged or unreadable database is told in words, naming its file.
        if (!DepolamaHatasiniGoster(error))
            showBox(this,
                    QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1) %2").arg(error.number()).arg(error.description()),
                    windowTitle(), Icon::Critical);
    }
}

void Frm_Password::Cmd_OK_Click()
{
    WorkingContext& c = ctx();
    try {
        const QString typedPassword = Txt_Password->text();
        const KullaniciKaydi user = KullaniciOku(startupDb(), Txt_UserName->text());
        c.KullaniciAdi.clear();
        c.YazmaYetkileri = user.YazmaYetkileri;
        c.OkumaYetkileri = user.OkumaYetkileri;
        c.KullaniciAdi = user.ad;
        c.AktifYil = Com_Year->currentText().left(4);

        switch (GirisDegerlendir(user, typedPassword)) {
        case GirisSonucu::Basarili:
            c.KullaniciSifresi = typedPassword;
            girisBasarili();
            return;
        case GirisSonucu::SifreBelirlenmeli: {
            Frm_SifreBelirle newPassword(user.ad, this);
            if (newPassword.exec() != QDialog::Accepted)
                return;
            KullaniciSifresiBelirle(startupDb(), user.ad, newPassword.sifre());
            c.KullaniciSifresi = newPassword.sifre();
            girisBasarili();
            return;
        }
        case GirisSonucu::HataliSifre:
            showBox(this, QStringLiteral("Hatalı Kullanıcı Şifresi Girişi"), QStringLiteral("Dikkat"), Icon::Critical);
            Txt_Password->setFocus();
            TumunuSec(Txt_Password);
            return;
        case GirisSonucu::HataliKullanici:
            showBox(this, QStringLiteral("Hatalı Kullanıcı Girişi"), QStringLiteral("Dikkat"), Icon::Critical);
            Txt_UserName->setFocus();
            TumunuSec(Txt_UserName);
            return;
        }
    } catch (const PlatformError& error) {
        ImlecNormal();
        if (!DepolamaHatasiniGoster(error))
            showBox(this,
                    QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1) %2").arg(error.number()).arg(error.description()),
                    windowTitle(), Icon::None);
    }
}

void Frm_Password::girisBasarili()
{
    if (parentWidget())
        if (QWidget* statusBar = parentWidget()->findChild<QWidget*>(QStringLiteral("StatusBar1")))
            statusBar->setEnabled(true);
    accept();
}

void Frm_Password::Cmd_Cancel_Click()
{
    VeriDosyalariniKapat(TUM_DB);
    ProcessExit::endProgram(0);
}

void Frm_Password::reject()
{
    // Esc is the exit button; there is no other way out of the login.
    Cmd_Cancel_Click();
}

void Frm_Password::done(int result)
{
    VeriDosyalariniKapat(STARTUP_DB);
    QDialog::done(result);
}

bool Frm_Password::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            TumunuSec(box);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            TusIleTabGec(key->key());
            return true;
        }
        if (key->key() == Qt::Key_B && key->modifiers() == Qt::ControlModifier) {
            if (watched == Txt_UserName || watched == Txt_Password) {
                static_cast<QLineEdit*>(watched)->setText(GirisKisayolMetni());
                (watched == Txt_UserName ? static_cast<QWidget*>(Txt_Password) : Com_Year)->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
