#include "scoring/KagitKitapcigi.h"

#include "scoring/AlanHaritasi.h"
#include "scoring/KontrolListesi.h"

QString CevaplardanKitapcikBul(const AnahtarTablosu& anahtarlar, QStringView cevaplar)
{
    int enIyi = 0;
    QString sonuc;
    for (int b = 0; b < 4; ++b) {
        qsizetype konum = 0;
        int dogru = 0;
        for (int r = 10 * b + 1; r <= 10 * b + 10; ++r)
            for (const QString& harf : anahtarlar.satirlar[size_t(r)]) {
                if (harf.isEmpty())
                    continue;
                ++konum;
                if (harf == QLatin1String("X") || (konum <= cevaplar.size() && harf == cevaplar.at(konum - 1)))
                    ++dogru;
            }
        if (dogru > enIyi) {
            enIyi = dogru;
            sonuc = QString(QLatin1Char("ABCD"[b]));
        }
    }
    return sonuc;
}

KagitKitapcigi KagitKitapcigiBul(bool alanVar, const QString& okunan, const AnahtarTablosu& anahtarlar,
                                 QStringView cevaplar)
{
    if (!alanVar)
        return {QStringLiteral("A"), false};
    if (!okunan.trimmed().isEmpty())
        return {okunan, false};
    const QString tahmin = CevaplardanKitapcikBul(anahtarlar, cevaplar);
    return {tahmin.isEmpty() ? QStringLiteral("A") : tahmin, true};
}

KagitKitapcigi SatirKitapcigiYaz(KontrolListesi& liste, int r, const AlanHaritasi& harita, const AnahtarTablosu& anahtarlar)
{
    constexpr int kitapSutunu = 5, kitapAlani = 4;
    const OptikAlan& alan = harita.alanlar[kitapAlani];
    const bool alanVar = alan.aktif && alan.uzunluk() > 0;
    const QString okunan = liste.metin(r, kitapSutunu);
    // A letter read stands as the cut left it (trimmed): nothing to write.
    if (alanVar && !okunan.trimmed().isEmpty())
        return {okunan, false};
    QString cevaplar;
    for (int kod = 1; kod <= 10; ++kod)
        cevaplar += liste.metin(r, CevapSutunu(kod));
    KagitKitapcigi k = KagitKitapcigiBul(alanVar, okunan, anahtarlar, cevaplar);
    liste.yaz(r, kitapSutunu, k.harf);
    return k;
}
