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

namespace {

// Each course's answers in code order, one for each question booklet A's key asks of it, in the
// places CevaplardanKitapcikBul compares them.
QString kitapcikCevaplari(const AnahtarTablosu& anahtarlar, const std::function<QString(int)>& dersCevabi)
{
    QString cevaplar;
    for (int kod = 1; kod <= 10; ++kod) {
        const QVector<QString>& harfler = anahtarlar.satirlar[size_t(kod)];
        if (harfler.isEmpty())
            continue;
        const QString ders = dersCevabi(kod);
        for (qsizetype soru = 0; soru < harfler.size(); ++soru)
            if (!harfler[soru].isEmpty())
                cevaplar += soru < ders.size() ? ders.at(soru) : QLatin1Char(' ');
    }
    return cevaplar;
}

} // namespace

KagitKitapcigi KagitKitapcigiBul(bool alanVar, const QString& okunan, const AnahtarTablosu& anahtarlar,
                                 const std::function<QString(int)>& dersCevabi)
{
    if (!alanVar)
        return {QStringLiteral("A"), false};
    if (!okunan.trimmed().isEmpty())
        return {okunan, false};
    const QString tahmin = CevaplardanKitapcikBul(anahtarlar, kitapcikCevaplari(anahtarlar, dersCevabi));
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
    KagitKitapcigi k =
        KagitKitapcigiBul(alanVar, okunan, anahtarlar, [&liste, r](int kod) { return liste.metin(r, CevapSutunu(kod)); });
    liste.yaz(r, kitapSutunu, k.harf);
    return k;
}
