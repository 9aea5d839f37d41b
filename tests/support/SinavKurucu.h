#pragma once

// The working exam 2026/<n> in a fresh data root that the tests of several folders start from:
// the working context pointing at it, scripted boxes and file dialogs, and rows written straight
// into its database.

#include "core/CoreTestRoot.h"
#include "core/WorkingContext.h"
#include "support/PencereTestleri.h"

#include <QStringList>
#include <QVariantMap>

struct TestSinavi : SahteDiyaloglar {
    CoreTestRoot kok;
    QString sinav;

    explicit TestSinavi(int sinavNo)
    {
        auto& c = ctx();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = sinavNo;
        c.BesDers = 1;
        sinav = kok.sinavOlustur(QStringLiteral("2026"), sinavNo);
    }

    void sql(const QString& komut, const QVariantList& degerler = {}) const { CoreTestRoot::sql(sinav, komut, degerler); }
    QVariant deger(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return CoreTestRoot::tekDeger(sinav, sorgu, degerler);
    }

    // One cevrim row of exam `sinavNo` with the columns given; with an answer string also its
    // OgrenciCevaplari row in booklet A. Columns not given stay Null.
    void ogrenciEkle(int sinavNo, int no, const QString& ad, const QString& sinif, const QVariantMap& alanlar = {},
                     const QString& cevap = QString(100, QLatin1Char('A'))) const
    {
        QStringList adlar{"cev_sinavno", "cev_ogrno", "cev_ogradsoyad", "cev_ogrsnf"};
        QVariantList degerler{sinavNo, no, ad, sinif};
        for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it) {
            adlar << it.key();
            degerler << it.value();
        }
        sql(QStringLiteral("insert into cevrim (%1) values (%2)")
                .arg(adlar.join(','), QStringList(adlar.size(), QStringLiteral("?")).join(',')),
            degerler);
        if (!cevap.isNull())
            sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')"),
                {no, cevap});
    }
};
