#pragma once

// Keys as the user presses them: each key goes through the window system to the window and from
// there to whatever has the focus at that moment, its release likewise, so an editor that opens
// or closes between the two sees what it would see on a real keyboard.

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

// The window shown and made the active one, as the user brings it up. A dialog over a window
// that still has the focus already counts as active to the window system, so the wait is for the
// application to take it as its active window, where keys and the focus go.
inline void etkinlestir(QWidget* pencere)
{
    pencere->show();
    pencere->activateWindow();
    QVERIFY(QTest::qWaitFor([pencere] { return QApplication::activeWindow() == pencere; }));
}

// Shows the window active and puts the focus on the control.
inline void odakla(QWidget* pencere, QWidget* kontrol)
{
    etkinlestir(pencere);
    kontrol->setFocus();
    QCOMPARE(QApplication::focusWidget(), kontrol);
}

inline void tusaBas(QWidget* pencere, Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier)
{
    QTest::keyClick(pencere->windowHandle(), tus, degistirici);
}

// Ctrl with a letter key, carrying the control character a keyboard sends with it (1 for Ctrl+A),
// so that a box taking only some characters does not see a typed letter.
inline void ctrlIle(QWidget* pencere, Qt::Key harf)
{
    QTest::sendKeyEvent(QTest::Click, pencere->windowHandle(), harf, QString(QChar(harf - Qt::Key_A + 1)),
                        Qt::ControlModifier);
}

// Each character as one key click, Turkish letters included (a letter outside the ASCII set goes
// with the key of its capital, as a Turkish keyboard sends it); a line break is the Enter key.
inline void klavyeyleYaz(QWidget* pencere, const QString& metin)
{
    for (QChar c : metin) {
        if (c == u'\n')
            QTest::keyClick(pencere->windowHandle(), Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(pencere->windowHandle(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pencere->windowHandle(), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Each character as one key event straight to the control, Turkish letters included.
inline void metinYaz(QWidget* kontrol, const QString& metin)
{
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::KeyAction::Click, kontrol, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The control given the focus as the user gives it: its window shown and active, a mouse click
// into the control. A user cannot click into a hidden or disabled control, so that fails the test.
inline void tiklayipOdakla(QWidget* kontrol)
{
    QWidget* pencere = kontrol->window();
    etkinlestir(pencere);
    QVERIFY2(kontrol->isVisible(), qPrintable(kontrol->objectName() + QStringLiteral(" is hidden")));
    QVERIFY2(kontrol->isEnabled(), qPrintable(kontrol->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(kontrol, Qt::LeftButton, {}, kontrol->rect().center());
    QVERIFY2(kontrol->hasFocus() || kontrol->isAncestorOf(QApplication::focusWidget()),
             qPrintable(kontrol->objectName() + QStringLiteral(" did not take the focus")));
}

// The box's value replaced as the user replaces it: a click into the box, everything in it
// selected with Ctrl+A, then the new text typed over it (Delete for an empty one).
inline void kutuyaYaz(QWidget* kutu, const QString& metin)
{
    tiklayipOdakla(kutu);
    QWidget* pencere = kutu->window();
    ctrlIle(pencere, Qt::Key_A);
    if (metin.isEmpty())
        tusaBas(pencere, Qt::Key_Delete);
    else
        klavyeyleYaz(pencere, metin);
}

// The item of a list box chosen as the user chooses it: a mouse click on the closed list opens it,
// the arrow keys go from its top down to the item, Enter takes it. The window may refuse the
// choice (secenekSec checks that it took it).
inline void secenegeGit(QComboBox* liste, int sira)
{
    QVERIFY2(sira >= 0 && sira < liste->count(), qPrintable(liste->objectName() + QStringLiteral(" has no such item")));
    QWidget* pencere = liste->window();
    etkinlestir(pencere);
    QVERIFY2(liste->isEnabled(), qPrintable(liste->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->rect().center());
    QAbstractItemView* gorunum = liste->view();
    QVERIFY2(gorunum->isVisible(), qPrintable(liste->objectName() + QStringLiteral(" did not open")));
    QWindow* acilan = gorunum->window()->windowHandle();
    QTest::keyClick(acilan, Qt::Key_Home);
    for (int i = 0; i < sira; ++i)
        QTest::keyClick(acilan, Qt::Key_Down);
    QTest::keyClick(acilan, Qt::Key_Return);
    QVERIFY(!gorunum->isVisible());
}

inline void secenekSec(QComboBox* liste, int sira)
{
    secenegeGit(liste, sira);
    QCOMPARE(liste->currentIndex(), sira);
}

inline void secenekSec(QComboBox* liste, const QString& metin)
{
    const int sira = liste->findText(metin, Qt::MatchExactly);
    QVERIFY2(sira >= 0, qPrintable(liste->objectName() + QStringLiteral(" has no item ") + metin));
    secenekSec(liste, sira);
}

// The slider moved as the user moves it: a click on it gives it the focus, Home takes it to its
// start and the up arrow steps it to the value.
inline void kaydiriciyiGetir(QAbstractSlider* kaydirici, int deger)
{
    tiklayipOdakla(kaydirici);
    QWidget* pencere = kaydirici->window();
    tusaBas(pencere, Qt::Key_Home);
    for (int i = kaydirici->minimum(); i < deger; i += kaydirici->singleStep())
        tusaBas(pencere, Qt::Key_Up);
    QCOMPARE(kaydirici->value(), deger);
}

// The user begins a command of their own (a key pressed in a window of the program), so that a box
// told once a command is told again.
inline void yeniKomut()
{
    static QLineEdit* pencere = [] {
        auto* w = new QLineEdit;
        w->show();
        return w;
    }();
    QTest::keyClick(pencere, Qt::Key_A);
}
