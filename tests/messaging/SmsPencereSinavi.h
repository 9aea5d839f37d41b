#pragma once

// The working exam of the SMS window tests: numbers sent as "0090" and ten digits, a school name,
// the write right, and three students: Ali Veli (30, 8A, his own phone), Ayşe Kaya (7, 8A, her
// parent's phone, a score, ranks and counts) and Can Er (12, 8B, no phone).

#include "core/Databases.h"
#include "support/IzgaraFaresi.h"
#include "support/SinavKurucu.h"

struct SmsPencereSinavi : TestSinavi {
    SmsPencereSinavi() : TestSinavi(1)
    {
        auto& c = ctx();
        c.OkulIsmi = QStringLiteral("Atatürk Ortaokulu");
        c.AktifSinavTarihi = QStringLiteral("05.03.2026");
        c.UlkeKodu = QStringLiteral("90");
        c.GsmOnEkUzunlugu = 3;
        c.GsmNumaraUzunlugu = 7;
        c.YazmaYetkisi = true;
        ogrenciEkle(1, 30, QStringLiteral("Ali Veli"), QStringLiteral("8A"), {{"Telefon", "0532 111 22 33"}});
        ogrenciEkle(1, 7, QStringLiteral("Ayşe Kaya"), QStringLiteral("8A"),
                    {{"VeliTelefon", "(0533) 444 55 66"}, {"Toplampuan", 412.5}, {"cev_der_top", 12},
                     {"cev_sin_top", 3}, {"tur_d", 15}, {"tur_y", 3}, {"mat_d", 12}, {"mat_y", 6}});
        ogrenciEkle(1, 12, QStringLiteral("Can Er"), QStringLiteral("8B"));
    }

    // The checks every test ends with: the boxes as scripted, the exam database closed.
    void bitir() const
    {
        dogrula();
        QVERIFY(!ctx().SinavDbAcik);
    }
};

inline GridView* gorunum(QWidget* w, const char* ad)
{
    return kontrol<GridView>(w, QString::fromLatin1(ad));
}
