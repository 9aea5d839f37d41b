#include "analysis/MaddeSayimi.h"

#include "analysis/MaddeAnahtari.h"
#include "platform/regional/Regional.h"
#include "core/TurkishLetters.h"

#include <algorithm>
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

// Where a mark is counted, one histogram bucket per mark below 128, one for a mark missing from
// a short answer text; other marks are kept aside and marked one by one.
constexpr int Eksik = 128;
constexpr int Kova = 129;

struct SayilacakSoru {
    int soru;  // index into the result
    int konum; // 0-based index into the answer text
};

} // namespace

Isaret MaddeIsaretle(const QString& anahtar, QChar isaret)
{
    if (const Isaret i = SoruIsaretle(anahtar, isaret); i != Isaret::Sayilmaz)
        return i;
    // A question the key does not score (cancelled "I" or "İ", or no letter) is still counted:
    // the key letter or "X" is right, a blank blank, and any other mark wrong, except under "I",
    // where nothing is wrong. A mark missing from a short text reads as no letter.
    const QChar k = anahtar.size() == 1 ? anahtar[0] : QChar();
    const QChar c = isaret.isNull() ? QChar() : TurkceBuyukHarfi(isaret);
    if (c.isNull() ? k.isNull() : (c == k || c == u'X'))
        return Isaret::Dogru;
    if (c == u' ')
        return Isaret::Bos;
    return k == u'I' ? Isaret::Sayilmaz : Isaret::Yanlis;
}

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
                                     const std::vector<MaddeOgrencisi>& ogrenciler,
                                     const std::function<void(int q, int n)>& ilerle)
{
    const int soruSayisi = anahtar.yerSayisi;
    std::vector<SoruSayimi> sonuc(soruSayisi);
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
            kitapSorulari[b].push_back({q - 1, baslangic + p - 2});
        }
    }

    // Each mark goes into its question's histogram; the rule is asked once per distinct mark.
    std::array<std::vector<qint32>, 5> kovalar;
    for (int b = 1; b <= 4; ++b)
        kovalar[b].assign(kitapSorulari[b].size() * Kova, 0);
    struct Diger {
        int kitap, sira;
        QChar isaret;
    };
    std::vector<Diger> digerleri;
    // The bar moves a question's share for each like share of the students.
    const size_t adim = std::max<size_t>(1, ogrenciler.size() / size_t(std::max(1, soruSayisi)));
    int gosterilen = 0;
    for (size_t sira = 0; sira < ogrenciler.size(); ++sira) {
        if (ilerle && sira % adim == 0 && gosterilen < soruSayisi)
            ilerle(++gosterilen, soruSayisi);
        const MaddeOgrencisi& o = ogrenciler[sira];
        if (o.kitap < 1 || o.kitap > 4)
            continue;
        const std::vector<SayilacakSoru>& sorular = kitapSorulari[o.kitap];
        qint32* kova = kovalar[o.kitap].data();
        const char16_t* cevap = reinterpret_cast<const char16_t*>(o.cevap.constData());
        const unsigned uzunluk = unsigned(o.cevap.size());
        for (size_t i = 0; i < sorular.size(); ++i, kova += Kova) {
            const unsigned konum = unsigned(sorular[i].konum);  // a negative place is past the end
            if (konum >= uzunluk) {
                ++kova[Eksik];
            } else if (const char16_t c = cevap[konum]; c < 128) {
                ++kova[c];
            } else {
                digerleri.push_back({o.kitap, int(i), QChar(c)});
            }
        }
    }

    if (ilerle && soruSayisi > 0)
        ilerle(soruSayisi, soruSayisi);
    const auto ekle = [](KitapSayimi& k, Isaret i, int h, qint32 n) {
        switch (i) {
        case Isaret::Dogru: k.dogru += n; break;
        case Isaret::Yanlis: k.yanlis += n; break;
        case Isaret::Bos: k.bos += n; break;
        case Isaret::Sayilmaz: break;
        }
        if (h >= 0)
            k.secenek[h] += n;
    };
    for (int b = 1; b <= 4; ++b)
        for (size_t i = 0; i < kitapSorulari[b].size(); ++i) {
            KitapSayimi& k = sonuc[kitapSorulari[b][i].soru].kitap[b];
            const qint32* kova = kovalar[b].data() + i * Kova;
            for (int c = 0; c < Kova; ++c)
                if (kova[c] > 0) {
                    const QChar isaret = c == Eksik ? QChar() : QChar(char16_t(c));
                    ekle(k, MaddeIsaretle(k.anahtar, isaret), c == Eksik ? -1 : secenek(isaret), kova[c]);
                }
        }
    for (const Diger& d : digerleri) {
        KitapSayimi& k = sonuc[kitapSorulari[d.kitap][d.sira].soru].kitap[d.kitap];
        ekle(k, MaddeIsaretle(k.anahtar, d.isaret), secenek(d.isaret), 1);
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
