#include "analysis/MaddeSayimi.h"

#include "analysis/MaddeAnahtari.h"
#include "platform/regional/Regional.h"
#include "analysis/IsaretTablosu.h"

#include <cmath>

namespace {

// The option A to D of a mark (a lower-case letter as its capital), -1 for any other.
int secenek(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'D')
        return u - u'A';
    if (u >= u'a' && u <= u'd')
        return u - u'a';
    return -1;
}

struct SayilacakSoru {
    int soru;  // index into the result
    int konum; // 0-based index into the answer text
    int tablo; // index into the marking tables
};

} // namespace

qint32 SoruSayimi::dogru() const
{
    qint32 t = 0;
    for (int b = 1; b <= 4; ++b)
        t += kitap[b].dogru;
    return t;
}

qint32 SoruSayimi::yanlis() const
{
    qint32 t = 0;
    for (int b = 1; b <= 4; ++b)
        t += kitap[b].yanlis;
    return t;
}

qint32 SoruSayimi::bos() const
{
    qint32 t = 0;
    for (int b = 1; b <= 4; ++b)
        t += kitap[b].bos;
    return t;
}

int SoruSayimi::p() const
{
    return YuzdeYuvarla(dogru(), dogru() + yanlis() + bos());
}

int YuzdeYuvarla(qint32 pay, qint32 payda)
{
    return payda > 0 ? int(std::nearbyint(100.0 * pay / payda)) : 0;
}

std::vector<SoruSayimi> MaddeleriSay(const MaddeAnahtari& anahtar, int baslangic,
                                     const std::vector<MaddeOgrencisi>& ogrenciler)
{
    const int soruSayisi = anahtar.yerSayisi;
    std::vector<SoruSayimi> sonuc(soruSayisi);
    std::vector<IsaretTablosu> tablolar;
    std::array<std::vector<SayilacakSoru>, 5> kitapSorulari;
    for (int q = 1; q <= soruSayisi; ++q)
        sonuc[q - 1].soru = q;
    for (int b = 1; b <= 4; ++b) {
        if (!anahtar.kullaniliyor(b))
            continue;
        for (int q = 1; q <= soruSayisi; ++q) {
            const int p = anahtar.yer(b, q);
            if (p <= 0)
                continue;
            KitapSayimi& k = sonuc[q - 1].kitap[b];
            k.yer = p;
            k.anahtar = anahtar.harf(b, p);
            IsaretTablosu t(k.anahtar);
            if (!t.sayilir())
                continue;
            tablolar.push_back(t);
            kitapSorulari[b].push_back({q - 1, baslangic + p - 2, int(tablolar.size()) - 1});
        }
    }
    for (const MaddeOgrencisi& o : ogrenciler) {
        if (o.kitap < 1 || o.kitap > 4)
            continue;
        const QChar* cevap = o.cevap.constData();
        const int uzunluk = int(o.cevap.size());
        for (const SayilacakSoru& s : kitapSorulari[o.kitap]) {
            KitapSayimi& k = sonuc[s.soru].kitap[o.kitap];
            switch (tablolar[s.tablo].isaretle(o.cevap, s.konum)) {
            case Isaret::Dogru: ++k.dogru; break;
            case Isaret::Yanlis: ++k.yanlis; break;
            case Isaret::Bos: ++k.bos; break;
            case Isaret::Sayilmaz: break;
            }
            if (const int h = s.konum >= 0 && s.konum < uzunluk ? secenek(cevap[s.konum]) : -1; h >= 0)
                ++k.secenek[h];
        }
    }
    return sonuc;
}

int ZorlukBandi(int p)
{
    if (p <= 5)
        return 0;
    if (p <= 20)
        return 1;
    if (p <= 50)
        return 2;
    if (p <= 80)
        return 3;
    if (p <= 95)
        return 4;
    return 5;
}

QString ZorlukMetni(int bant)
{
    static const QStringList metinler{QStringLiteral("Çok Zor"),   QStringLiteral("Zor"),
                                      QStringLiteral("Orta Üstü"), QStringLiteral("Orta Altı"),
                                      QStringLiteral("Kolay"),     QStringLiteral("Çok Kolay")};
    return metinler.value(bant);
}

QString ZorlukOzeti(const std::array<QStringList, 6>& listeler)
{
    static const std::array<std::pair<const char*, const char*>, 6> satirlar{{{"%0 - %5 : ", " (Çok Zor)"},
                                                                             {"%6- %20 : ", " (Zor)"},
                                                                             {"%21- %50 : ", " (Orta Üstü)"},
                                                                             {"%51- %80 : ", " (Orta Altı)"},
                                                                             {"%80- %95 : ", " (Kolay)"},
                                                                             {"%96- %100: ", " (Çok kolay)"}}};
    QStringList ozet;
    for (int i = 0; i < 6; ++i)
        ozet << QString::fromUtf8(satirlar[i].first) + listeler[i].join(QLatin1Char(',')) +
                    QString::fromUtf8(satirlar[i].second);
    return ozet.join(QStringLiteral("\r\n"));
}

double ZorlukSiraAnahtari(int p)
{
    return 9999 - p;
}
