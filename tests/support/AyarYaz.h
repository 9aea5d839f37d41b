#pragma once

#include "core/IniAccess.h"

#include <QtTest>

// A settings entry a test sets up; a file that does not take it fails the test.
inline void ayarYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger)
{
    QVERIFY2(IniYaz(dosya, bolum, anahtar, deger), qPrintable(dosya));
}
