#pragma once

// The working exam 2026/1 in a fresh data root: five/six-course family, booklets A and B in use,
// net divisor 3, no score constants, scripted message boxes that fail the test on a box it did not expect.

#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "support/TopluYazim.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QtTest>

struct SinavKoku : CoreTestRoot {
    ScriptedMessageBoxService kutular;
    QString sinav;
    TopluYazim yazim;

    SinavKoku()
    {
        puanlamaSifirla();
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        ctx().SinavNetDegeri = 3;
        ctx().BesDers = 1;
        ctx().AktifHesaplamaSekli = 2;
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
        sinav = sinavOlustur(QStringLiteral("2026"), 1);
        // Each test states the constants it relies on.
        const auto toplu = topluYaz();
        for (const char* tablo : {"DersSabitleri", "PuanSabitleri", "KisayolSabitleri", "OzelOkulDersSabitleri",
                                  "OzelOkulSabitleri"})
            sql(QStringLiteral("delete from %1").arg(QLatin1String(tablo)));
    }
    ~SinavKoku()
    {
        VeriDosyalariniKapat(TUM_DB);
        puanlamaSifirla();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // While the returned guard lives, sql() writes through one connection.
    [[nodiscard]] std::shared_ptr<void> topluYaz() const { return yazim.topluYaz(sinav); }
    void sql(const QString& komut, const QVariantList& degerler = {}) const { yazim.sql(sinav, komut, degerler); }
    QVariant deger(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return CoreTestRoot::tekDeger(sinav, sorgu, degerler);
    }

    // The courses of the exam: code -> (name, question count); every other code 0 questions.
    void dersler(const QMap<int, std::pair<QString, int>>& tablo) const
    {
        const auto toplu = topluYaz();
        sql(QStringLiteral("delete from SoruSayilari"));
        for (int kod = 1; kod <= 10; ++kod) {
            const auto d = tablo.value(kod, {QStringLiteral("Ders%1").arg(kod), 0});
            sql(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"), {kod, d.first, d.second, kod});
        }
    }
};
