#include "messaging/PostaPenceresi.h"

#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "exam/WindowParts.h"
#include "messaging/AdresDefteri.h"
#include "messaging/Frm_EMailProperties.h"
#include "messaging/SmtpHesabi.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/fs/FileState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

PostaPenceresi::PostaPenceresi(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void PostaPenceresi::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_etkinlesti) {
        m_etkinlesti = true;
        QMetaObject::invokeMethod(this, [this] { ilkEtkinlesme(); }, Qt::QueuedConnection);
    }
}

PostaPenceresi::AdresAlanlari PostaPenceresi::adresAlanlariYap(QWidget* sahip)
{
    AdresAlanlari a;
    a.Com_AdSoyad = new QComboBox(sahip);
    a.Com_AdSoyad->setObjectName(QStringLiteral("Com_AdSoyad"));
    a.Com_AdSoyad->setEditable(true);
    a.Com_AdSoyad->setInsertPolicy(QComboBox::NoInsert);
    a.Txt_Kime = metinKutusu(sahip, QStringLiteral("Txt_Kime"));
    a.Txt_Dosya = metinKutusu(sahip, QStringLiteral("Txt_Dosya"));
    a.Command1 = DugmeYap(sahip, QStringLiteral("Command1"), QStringLiteral("..."));
    VeriGirisKutusuYap(a.Txt_Kime);
    VeriGirisKutusuYap(a.Txt_Dosya);
    connect(a.Com_AdSoyad->lineEdit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(a.Com_AdSoyad, &QComboBox::activated, this,
            [a](int i) { a.Txt_Kime->setText(AdresDefteriAdresi(a.Com_AdSoyad->itemText(i))); });
    connect(a.Command1, &QPushButton::clicked, this, [this, a] {
        FileRequest istek;
        istek.owner = this;
        istek.title = QStringLiteral("Dosya Seçiniz");
        const QString secilen = FileDialogService::instance().openFile(istek);
        if (!secilen.isEmpty())
            a.Txt_Dosya->setText(secilen);
    });
    return a;
}

bool PostaPenceresi::adresDefteriniYukle(const AdresAlanlari& alanlar)
{
    alanlar.Com_AdSoyad->clear();
    alanlar.Com_AdSoyad->addItems(AdresDefteriAdlari());
    if (!sunucuVar()) {
        ImlecNormal();
        kapat();
        return false;
    }
    const QString adres = EPostaAyari(QStringLiteral("E-Mail"));
    alanlar.Com_AdSoyad->setEditText(adres);
    alanlar.Txt_Kime->setText(adres);
    return true;
}

void PostaPenceresi::gonderDugmesiniAyarla(QPushButton* gonder, const QLineEdit* kime) const
{
    gonder->setEnabled(!gonderiyor() && kime->text().contains(QLatin1Char('@')));
}

void PostaPenceresi::ayarlariAc()
{
    Frm_EMailProperties ayarlar(this);
    ayarlar.exec();
}

QString PostaPenceresi::programBasligi()
{
    return QCoreApplication::applicationName();
}

void PostaPenceresi::gonderirken(const QList<QWidget*>& kilitli, const std::function<void()>& gonder)
{
    CalismaKilidi kilit(this, kilitli);
    if (kilit)
        gonder();
}

bool PostaPenceresi::gonderiyor() const
{
    return CalismaKilidi::suruyor(this);
}

void PostaPenceresi::kapat()
{
    CalismaKilidi::kapat(this);
}

std::optional<QString> PostaPenceresi::ekDosyasi(const QString& dosya)
{
    if (dosya.isEmpty())
        return QString();
    const FileState ek = FileState::of(dosya);
    if (ek.missing())
        return QString();
    if (ek.readable())
        return dosya;
    showBox(this, ek.message() + QStringLiteral("\r\nE-posta gönderilmedi."), programBasligi(), Icon::Exclamation);
    return std::nullopt;
}

bool PostaPenceresi::hesabiTamamla(SmtpHesabi& hesap)
{
    hesap = SmtpHesabiOku();
    if (!hesap.tamam()) {
        ayarlariAc();
        hesap = SmtpHesabiOku();
    }
    return hesap.tamam();
}

bool PostaPenceresi::sunucuVar()
{
    if (!EPostaAyari(QStringLiteral("SMTP")).isEmpty())
        return true;
    ayarlariAc();
    return !EPostaAyari(QStringLiteral("SMTP")).isEmpty();
}

void PostaPenceresi::gunlukleGonder(QWidget* kutu, QListWidget* gunluk, const std::function<void()>& gonder)
{
    kutu->show();
    kutu->raise();
    gunluk->clear();
    QCoreApplication::processEvents();
    gonder();
    kutu->hide();
}

void PostaPenceresi::durumEkle(QListWidget* liste, const QString& satir)
{
    liste->addItem(satir);
    liste->setCurrentRow(liste->count() - 1);
}

void PostaPenceresi::basariBildir(QListWidget* liste)
{
    durumEkle(liste, QStringLiteral("BİLGİLERİNİZ GÖNDERİLMİŞTİR."));
    showBox(this, QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"), programBasligi(), Icon::Exclamation);
}

void PostaPenceresi::hataBildir(QListWidget* liste, const QString& aciklama, int araSatirlar)
{
    durumEkle(liste, aciklama);
    durumEkle(liste, QStringLiteral("MAİL GÖNDERİLEMEDİ."));
    showBox(this, QStringLiteral(" MAİL GÖNDERİLEMEDİ. ") + QStringLiteral("\r\n").repeated(araSatirlar) + aciklama,
            programBasligi(), Icon::None);
}
