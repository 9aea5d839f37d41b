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

    void ogrenci(int no, const QString& ad, const QString& sinif = QStringLiteral("8"), const QVariantMap& alanlar = {}) const
    {
        ogrenciEkle(1, no, ad, sinif, alanlar);
    }
};
