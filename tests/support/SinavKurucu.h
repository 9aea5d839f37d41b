#pragma once

// The working exam 2026/<n> in a fresh data root that the tests of several folders start from:
// the working context pointing at it, scripted boxes and file dialogs, and rows written straight
// into its database.

#include "core/CoreTestRoot.h"
#include "core/WorkingContext.h"
#include "support/OkunanCevap.h"
#include "support/PencereTestleri.h"

#include <QStringList>
#include <QVariantMap>

// One row of `tablo` in the database file, with the columns given.
inline void satirEkle(const QString& dosya, const QString& tablo, const QVariantMap& alanlar)
{
    QStringList adlar;
    QVariantList degerler;
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it) {
        adlar << it.key();
        degerler << it.value();
    }
    CoreTestRoot::sql(dosya, QStringLiteral("insert into %1 (%2) values (%3)")
                                 .arg(tablo, adlar.join(','), QStringList(adlar.size(), QStringLiteral("?")).join(',')),
                      degerler);
}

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
    // OgrenciCevaplari row in booklet A, the string fitted to the exam's counts (okunanCevap).
    // Columns not given stay Null.
    void ogrenciEkle(int sinavNo, int no, const QString& ad, const QString& sinif, const QVariantMap& alanlar = {},
                     const QString& cevap = QString(100, QLatin1Char('A'))) const
    {
        QVariantMap satir = alanlar;
        satir.insert({{"cev_sinavno", sinavNo}, {"cev_ogrno", no}, {"cev_ogradsoyad", ad}, {"cev_ogrsnf", sinif}});
        satirEkle(sinav, QStringLiteral("cevrim"), satir);
        if (!cevap.isNull())
            sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')"),
                {no, okunanCevap(sinav, cevap)});
    }
};
