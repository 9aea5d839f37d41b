#pragma once

// Keys as the user presses them: each key goes through the window system to the window and from
// there to whatever has the focus at that moment, its release likewise, so an editor that opens
// or closes between the two sees what it would see on a real keyboard.

#include <QApplication>
#include <QWindow>
#include <QtTest>

// Shows the window active and puts the focus on the control.
inline void odakla(QWidget* pencere, QWidget* kontrol)
{
    pencere->show();
    pencere->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pencere));
    kontrol->setFocus();
    QCOMPARE(QApplication::focusWidget(), kontrol);
}

inline void tusaBas(QWidget* pencere, Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier)
{
    QTest::keyClick(pencere->windowHandle(), tus, degistirici);
}

// Each character as one key click (letters, digits and the characters of the ASCII set).
inline void klavyeyleYaz(QWidget* pencere, const QString& metin)
{
    for (QChar c : metin)
        QTest::keyClick(pencere->windowHandle(), c.toLatin1());
}

// Each character as one key event straight to the control, Turkish letters included.
inline void metinYaz(QWidget* kontrol, const QString& metin)
{
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::KeyAction::Click, kontrol, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
