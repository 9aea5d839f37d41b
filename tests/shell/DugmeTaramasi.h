#pragma once

// The sweep over every button of a window, as a user who tries everything goes through it: each
// button pressed with the mouse in turn, and a window a press opens swept the same way before it
// is closed. The buttons come from the window itself, so a store added to any window is in the
// sweep without a word here.

#include "TaramaKoku.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "platform/dialogs/FileDialogService.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

// File dialogs answered as that user answers them: an optical data file where one is asked for,
// the data root's own `optik.dat`; any other dialog cancelled, so that nothing lands outside the
// data root. Installed while alive.
class TaramaDosyalari : public FileDialogService {
public:
    explicit TaramaDosyalari(QString veriDosyasi)
        : m_veriDosyasi(std::move(veriDosyasi)), m_onceki(FileDialogService::install(this))
    {
    }
    ~TaramaDosyalari() override { FileDialogService::install(m_onceki); }
    TaramaDosyalari(const TaramaDosyalari&) = delete;
    TaramaDosyalari& operator=(const TaramaDosyalari&) = delete;

    QString openFile(const FileRequest& istek) override
    {
        return istek.filter.contains(QLatin1String("*.dat")) ? m_veriDosyasi : QString();
    }
    QString saveFile(const FileRequest&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&) override { return {}; }

private:
    QString m_veriDosyasi;
    FileDialogService* m_onceki;
};

inline QString dugmeYazisi(const QAbstractButton* dugme)
{
    return QString(dugme->text()).remove(QLatin1Char('&')).trimmed();
}

// A button that leaves its window (or what the window is in the middle of).
inline bool birakanDugme(const QAbstractButton* dugme)
{
    static const QStringList birakanlar{QStringLiteral("Çıkış"), QStringLiteral("Kapat"),    QStringLiteral("İptal"),
                                        QStringLiteral("Iptal"), QStringLiteral("Geri Dön"), QStringLiteral("Vazgeç")};
    for (const QString& b : birakanlar)
        if (dugmeYazisi(dugme).startsWith(b, Qt::CaseInsensitive))
            return true;
    return false;
}

// The window's help, which covers the window until it is closed: nothing to sweep.
inline bool yardimDugmesi(const QAbstractButton* dugme)
{
    return dugmeYazisi(dugme).startsWith(QStringLiteral("Yardım"), Qt::CaseInsensitive);
}

// The window left as a user leaves it: its leaving buttons pressed, in rounds, until it has
// gone (a window may cancel its work first, then let the user out); one that stays is closed.
inline void pencereyiKapat(QWidget* pencere)
{
    for (int tur = 0; tur < 3 && pencere->isVisible(); ++tur) {
        QList<QPointer<QAbstractButton>> dugmeler;
        for (QAbstractButton* d : pencere->findChildren<QAbstractButton*>())
            if (d->window() == pencere && birakanDugme(d))
                dugmeler << d;
        for (const QPointer<QAbstractButton>& d : dugmeler)
            if (d && pencere->isVisible() && d->isVisible() && d->isEnabled())
                QTest::mouseClick(d, Qt::LeftButton, {}, d->rect().center());
    }
    if (!pencere->isVisible())
        return;
    if (auto* d = qobject_cast<QDialog*>(pencere))
        d->done(QDialog::Rejected);
    else
        pencere->close();
}

// What a user does with the mouse or the keys in the window, watched: a menu it pops up is
// closed, and each window it opens modally is handed to `acilan` while it is up, until `acilan`
// says it is done with it.
inline void izleyerek(QWidget* pencere, const std::function<void()>& eylem, const std::function<bool(QWidget*)>& acilan)
{
    QSet<QWidget*> biten;
    QTimer izci;
    izci.setInterval(0);
    QObject::connect(&izci, &QTimer::timeout, [&] {
        if (QWidget* acilir = QApplication::activePopupWidget()) {
            acilir->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != pencere && !biten.contains(w) && acilan(w))
            biten.insert(w);
    });
    izci.start();
    eylem();
    izci.stop();
}

// One press of a button with the mouse, watched as above.
inline void izleyerekBas(QWidget* pencere, QAbstractButton* dugme, const std::function<bool(QWidget*)>& acilan)
{
    izleyerek(pencere, [dugme] { QTest::mouseClick(dugme, Qt::LeftButton, {}, dugme->rect().center()); }, acilan);
}

// Every window of the program left as it is, then every database closed: what a sweep does
// after each window of the menu.
inline void hepsiniKapat()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    VeriDosyalariniKapat(TUM_DB);
    CloseKazanimMdb();
}

// What the sweep watches: the data root, and for each file of it the presses after which it
// differed from what it was just before.
struct DugmeGozcusu {
    QString kok;
    QMultiMap<QString, QString> yazanlar;
};

// Presses every button of `pencere` that is shown and enabled when its turn comes (a panel an
// earlier press showed included), but check boxes (view choices), help and the buttons that
// leave. A window a press opens is swept the same way, `derinlik` levels down, then left; a menu
// a press pops up is closed. After each press of this window the data root is compared with what it was
// just before, and the press is noted in `gozcu.yazanlar` under each file that differs.
inline void dugmeleriTara(QWidget* pencere, int derinlik, DugmeGozcusu& gozcu, const QString& yol)
{
    QList<QPointer<QAbstractButton>> dugmeler;
    for (QAbstractButton* d : pencere->findChildren<QAbstractButton*>())
        if (d->window() == pencere && !d->isCheckable() && !birakanDugme(d) && !yardimDugmesi(d))
            dugmeler << d;
    for (const QPointer<QAbstractButton>& d : dugmeler) {
        if (!d || !pencere->isVisible() || !d->isVisible() || !d->isEnabled())
            continue;
        const QString ad = yol + QStringLiteral(" > ") + (d->objectName().isEmpty() ? d->text() : d->objectName());
        const QMap<QString, QByteArray> once = durum(gozcu.kok);
        izleyerekBas(pencere, d, [&](QWidget* acilan) {
            QPointer<QWidget> tutamak(acilan);
            if (derinlik > 0)
                dugmeleriTara(acilan, derinlik - 1, gozcu, ad);
            if (tutamak && tutamak->isVisible())
                pencereyiKapat(tutamak);
            return true;
        });
        for (const QString& dosya : farklar(once, durum(gozcu.kok)))
            gozcu.yazanlar.insert(dosya, ad);
    }
}
