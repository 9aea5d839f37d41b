#pragma once

// What the window tests share: scripted message boxes and file dialogs that fail the test on a
// box or dialog it did not expect, and finding controls by objectName and pressing them with the mouse.

#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <QtTest>

struct SahteDiyaloglar {
    ScriptedMessageBoxService kutular;
    ScriptedFileDialogService dosyalar;

    void dogrula() const
    {
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QVERIFY2(dosyalar.verifyDone(), qPrintable(dosyalar.report()));
    }
};

template <typename T = QWidget>
T* kontrol(QWidget* pencere, const QString& ad)
{
    T* w = pencere->findChild<T*>(ad);
    if (!w)
        qFatal("control %s not found", qPrintable(ad));
    return w;
}

// Where a user puts the mouse to press the button: on the box or circle of a check box or radio
// button (a click beside its text does nothing), in the middle of any other button.
inline QPoint basilacakYer(QAbstractButton* dugme)
{
    QStyle::SubElement isaret;
    if (qobject_cast<QCheckBox*>(dugme))
        isaret = QStyle::SE_CheckBoxIndicator;
    else if (qobject_cast<QRadioButton*>(dugme))
        isaret = QStyle::SE_RadioButtonIndicator;
    else
        return dugme->rect().center();
    QStyleOptionButton secenek;
    secenek.initFrom(dugme);
    return dugme->style()->subElementRect(isaret, &secenek, dugme).center();
}

// The button pressed with the mouse, as the user presses it: its window shown first, the focus
// moving to the button with the press (so the box the user leaves checks its value). A user
// cannot press a hidden or disabled button, so pressing one fails the test. A window the test
// has not shown is shown here without running the event loop, so that a timer the test set for
// the dialog this press opens still finds that dialog; a test that types into the window shows
// it and waits for it itself.
inline void fareyleBas(QAbstractButton* dugme)
{
    if (QWidget* pencere = dugme->window(); !pencere->isVisible())
        pencere->show();
    QVERIFY2(dugme->isVisible(), qPrintable(dugme->objectName() + QStringLiteral(" is hidden")));
    QVERIFY2(dugme->isEnabled(), qPrintable(dugme->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(dugme, Qt::LeftButton, {}, basilacakYer(dugme));
}

// The window's close box pressed (or Alt+F4): the window system asks the window to close.
inline void kapatmaKutusunaBas(QWidget* pencere)
{
    QVERIFY2(pencere->isVisible() && pencere->windowHandle(), qPrintable(pencere->objectName() + QStringLiteral(" is not shown")));
    pencere->windowHandle()->close();
}

inline void tikla(QWidget* pencere, const QString& ad)
{
    fareyleBas(kontrol<QAbstractButton>(pencere, ad));
}

// A check box brought to the state with the mouse, pressed only when it is not in it already
// (a radio button cannot be cleared so, which fails the test).
inline void isaretiAyarla(QAbstractButton* kutu, bool isaretli)
{
    if (kutu->isChecked() != isaretli)
        fareyleBas(kutu);
    QCOMPARE(kutu->isChecked(), isaretli);
}

// An entry of the open menu chosen with the mouse.
inline void menudenSec(QMenu* menu, QAction* eylem)
{
    QVERIFY2(menu->isVisible(), qPrintable(menu->objectName() + QStringLiteral(" is not open")));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(eylem).center());
}

// The common error report of a routine, answered with OK so the program goes on.
inline ExpectedBox genelHata(const QString& rutin)
{
    return ExpectedBox{.textContains = QStringLiteral("Rutin Adi      : ") + rutin, .title = QStringLiteral("Genel HATA")};
}
