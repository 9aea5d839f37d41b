#pragma once

// The working exam 2026/1 of the student windows, with the write right and booklets A and B.

#include "support/SinavKurucu.h"

struct OgrenciKoku : TestSinavi {
    OgrenciKoku() : TestSinavi(1)
    {
        ctx().YazmaYetkisi = true;
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
    }
    ~OgrenciKoku()
    {
        VeriDosyalariniKapat(TUM_DB);
        dogrula();
    }

    // A whole key to mark with: Türkçe the only course, two questions keyed "A" in booklets A and B.
    void turkceAnahtari() const
    {
        sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = case Sr_DersKodu when 1 then 2 else 0 end"));
        sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                           "k_cevap_B) values (1, 4, 1, 1, 1, 'A', 'A'), (1, 4, 2, 2, 2, 'A', 'A')"));
    }

    void ogrenci(int no, const QString& ad, const QString& sinif = QStringLiteral("8"), const QVariantMap& alanlar = {}) const
    {
        ogrenciEkle(1, no, ad, sinif, alanlar);
    }
};
