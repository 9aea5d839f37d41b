#include "messaging/PostaPenceresi.h"

#include "messaging/Frm_EMailProperties.h"
#include "messaging/SmtpHesabi.h"
#include "platform/dialogs/MessageBoxService.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QListWidget>

PostaPenceresi::PostaPenceresi(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

QString PostaPenceresi::programBasligi()
{
    return QCoreApplication::applicationName();
}

void PostaPenceresi::gonderirken(const QList<QWidget*>& kilitli, const std::function<void()>& gonder)
{
    QList<bool> acikti;
    for (QWidget* w : kilitli) {
        acikti << w->isEnabled();
        w->setEnabled(false);
    }
    m_gonderiyor = true;
    try {
        gonder();
    } catch (...) {
        m_gonderiyor = false;
        throw;
    }
    m_gonderiyor = false;
    for (qsizetype i = 0; i < kilitli.size(); ++i)
        kilitli[i]->setEnabled(acikti[i]);
    if (m_kapatIstendi)
        done(Rejected);
}

void PostaPenceresi::kapat()
{
    if (m_gonderiyor)
        m_kapatIstendi = true;
    else
        done(Rejected);
}

bool PostaPenceresi::hesabiTamamla(SmtpHesabi& hesap)
{
    hesap = SmtpHesabiOku();
    if (!hesap.tamam()) {
        Frm_EMailProperties ayarlar(this);
        ayarlar.exec();
        hesap = SmtpHesabiOku();
    }
    return hesap.tamam();
}

bool PostaPenceresi::sunucuVar()
{
    if (!EPostaAyari(QStringLiteral("SMTP")).isEmpty())
        return true;
    Frm_EMailProperties ayarlar(this);
    ayarlar.exec();
    return !EPostaAyari(QStringLiteral("SMTP")).isEmpty();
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

void PostaPenceresi::closeEvent(QCloseEvent* e)
{
    if (m_gonderiyor) {
        m_kapatIstendi = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void PostaPenceresi::reject()
{
    kapat();
}
