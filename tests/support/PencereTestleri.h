#pragma once

// What the window tests share: scripted message boxes and file dialogs that fail the test on a
// box or dialog it did not expect, and finding and clicking controls by objectName.

#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QAbstractButton>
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

inline void tikla(QWidget* pencere, const QString& ad)
{
    kontrol<QAbstractButton>(pencere, ad)->click();
}

// The button pressed with the mouse, as the user presses it: the window shown, the focus moving
// to the button with the press.
inline void fareyleTikla(QWidget* pencere, const QString& ad)
{
    auto* dugme = kontrol<QAbstractButton>(pencere, ad);
    if (!pencere->isVisible()) {
        pencere->show();
        QVERIFY(QTest::qWaitForWindowExposed(pencere));
    }
    QTest::mouseClick(dugme, Qt::LeftButton);
}

// The common error report of a routine, answered with OK so the program goes on.
inline ExpectedBox genelHata(const QString& rutin)
{
    return ExpectedBox{.textContains = QStringLiteral("Rutin Adi      : ") + rutin, .title = QStringLiteral("Genel HATA")};
}
