#pragma once

// The working exam 2026/1, linked to the course-management program's exam 5, with the linked
// database in <root>/dersane built on request.

#include "core/Databases.h"
#include "support/AyarYaz.h"
#include "core/IniAccess.h"
#include "scoring/PuanlamaDegerleri.h"
#include "support/BagliProgramKurucu.h"
#include "support/SinavKurucu.h"

struct AktarimKoku : TestSinavi {
    AktarimKoku() : TestSinavi(1)
    {
        auto& c = ctx();
        c.DersaneBaglantisi = true;
        c.DersaneYolu = kok.yol(QStringLiteral("dersane"));
        c.DersaneSinavNo = 5;
        c.YazmaYetkisi = true;
        c.AktifSinavAciklamasi = QStringLiteral(" Deneme 1 ");
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        c.SinavNetDegeri = 3;
        c.SinavSekli = 0;
        c.SinavDersleriniBosalt();
        puanlamaSifirla();
    }
    ~AktarimKoku()
    {
        VeriDosyalariniKapat(TUM_DB);
        dogrula();
    }

    void ogrenci(int no, const QString& ad, const QString& sinif, const QVariantMap& alanlar = {},
                 const QString& cevap = QString(100, QLatin1Char('A'))) const
    {
        ogrenciEkle(1, no, ad, sinif, alanlar, cevap);
    }

    QString dosya() const { return ctx().DersaneYolu + QStringLiteral("/dersane.mdb"); }
    bagli::BagliVeritabaniKurucu dersane() const { return bagli::BagliVeritabaniKurucu(ctx().DersaneYolu, QStringLiteral("dersane.mdb")); }
    QList<QVariantMap> notlar() const { return bagli::BagliVeritabaniKurucu::oku(dosya(), QStringLiteral("Notlar"), QStringLiteral("N_Ogr_Numarasi")); }
    QList<QVariantMap> konuTarama() const { return bagli::BagliVeritabaniKurucu::oku(dosya(), QStringLiteral("KonuTarama"), QStringLiteral("K_Ogr_no")); }

    QString sinavBilgisi() const
    {
        return IniOkuYaz(QStringLiteral("GET"), ctx().DersaneYolu + QStringLiteral("\\Sinavbilgi.ini"),
                         QStringLiteral("SINAV BILGISI"), QStringLiteral("SBSPATH"));
    }

    // A topic-scan exam of the Türkçe course: the only course with questions.
    void ktt(const QString& deger = QStringLiteral("1")) const
    {
        ayarYaz(ctx().VeriYolu + QStringLiteral("\\KTT.ini"), QStringLiteral("ACIKLAMA"),
                  QString::number(ctx().AktifSinavNo), deger);
        sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi=0 where Sr_DersKodu<>1"));
        // As this exam's evaluation leaves them.
        puanlama().AktifDersAdi = QStringLiteral("TÜRKÇE");
        puanlama().AktifDersOnEki = QStringLiteral("tur_");
    }

    // The missing-database box.
    void dosyaYok()
    {
        kutular.expect({.textContains = ctx().DersaneYolu + QStringLiteral("\\dersane.mdb bulunamadı. Bağlantı yolunu Sabit "
                                                                           "Bilgilerden kontrol ediniz."),
                        .title = QStringLiteral("Dikkat '"), .icon = Icon::Critical});
    }
};
