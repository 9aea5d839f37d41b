#include "scoring/PuanFormulleri.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/regional/Regional.h"
#include "scoring/KatsayiYukleme.h"

#include <algorithm>
#include <cmath>

namespace {

double grupNeti(const GrupSayilari& s, int g, qint16 k)
{
    return NetHesapla(s.dogru[g], s.yanlis[g], k);
}

struct AgirlikSatiri {
    const char16_t* ad;
    int grupNo;
    double carpan;
};

// The weighted score finds its rows by these names, stored exactly so.
constexpr AgirlikSatiri agirlikSatirlari[] = {
    {u"Türkçe", grup::Turkce, 20},          {u"Matematik", grup::Matematik, 20},
    {u"Fen Bilgisi", grup::Fen, 20},        {u"Sosyal Bilgiler", grup::Sosyal, 10},
    {u"Yabancı Dil", grup::YabanciDil, 10}, {u"Din Kültürü", grup::DinKulturu, 10},
};

const AgirlikSatiri* agirlikSatiri(const QString& dersAd)
{
    const QString ad = dersAd.trimmed();
    for (const AgirlikSatiri& s : agirlikSatirlari)
        if (ad == QStringView(s.ad))
            return &s;
    return nullptr;
}

struct GrupAdi {
    const char16_t* ad;
    const char16_t* onEk;
};
constexpr GrupAdi grupAdlari[] = {
    {u"", u""}, {u"TÜRKÇE", u"tur_"}, {u"MATEMATİK", u"mat_"}, {u"FEN", u"fen_"}, {u"SOSYAL", u"sos_"},
    {u"YABANCI DİL", u"dil_"},
};

} // namespace

double NetHesapla(double dogru, double yanlis, qint16 netDegeri)
{
    return netDegeri >= 1 ? dogru - yanlis / netDegeri : dogru;
}

double PuanYuvarla(double puan)
{
    // Away from a half, rounding the binary value gives the digits of rounding its decimal text;
    // only near a half does the decimal text decide.
    const double binler = puan * 1000;
    if (std::abs(binler) < 1e12 && std::abs(binler - std::floor(binler) - 0.5) > 1e-6)
        return std::round(binler) / 1000;
    return Regional::roundHalfEven(puan, 3);
}

QList<int> GrupDersKodlari(int grupNo)
{
    switch (grupNo) {
    case grup::Turkce: return {1};
    case grup::Matematik: return {2, 3};
    case grup::Fen: return {4, 5, 6};
    case grup::Sosyal: return {7, 8};
    case grup::YabanciDil: return {9};
    case grup::DinKulturu: return {10};
    default: return {};
    }
}

double GrupSoruSayisi(int grupNo, const QList<DersKaydi>& dersler)
{
    const QList<int> kodlar = GrupDersKodlari(grupNo);
    double toplam = 0;
    for (const DersKaydi& d : dersler)
        if (kodlar.contains(d.DersKodu) && d.DersAdi.trimmed() != QLatin1String("GENEL"))
            toplam += d.SoruSayisi;
    return toplam;
}

PuanlamaAyarlari CalismaAyarlari(bool kttSinavi)
{
    const auto& c = ctx();
    const auto& p = puanlama();
    PuanlamaAyarlari a;
    a.netDegeri = c.SinavNetDegeri;
    a.hesaplamaSekli = c.AktifHesaplamaSekli;
    a.ozelOkulPuanSekli = c.OzelOkulPuanSekli;
    a.sinavSekli = c.SinavSekli;
    a.ktt = kttSinavi;
    for (int g = 1; g <= grup::Sayisi; ++g)
        a.grupSoruSayisi[g] = GrupSoruSayisi(g, c.SinavDersleri);
    a.dersSabitleri = p.DersSabitleri;
    a.ozelOkulDersSabitleri = p.OzelOkulDersSabitleri;
    a.kisayolTM = p.KisayolTM;
    a.kisayolFM = p.KisayolFM;
    a.ozelOkulKisayol.Ek = c.OzelOkulEkPuan;
    a.ozelOkulKisayol.Carpan = {0, c.OzelOkulTrkCarpan, c.OzelOkulMatCarpan, c.OzelOkulFenCarpan,
                                c.OzelOkulSosCarpan, c.OzelOkulDilCarpan};
    a.enBuyukTM = p.ENBUYUK_TM;
    a.enKucukTM = p.ENKUCUK_TM;
    a.enBuyukFM = p.ENBUYUK_FM;
    a.enKucukFM = p.ENKUCUK_FM;
    return a;
}

double AgirlikliPuan(const GrupSayilari& s, const PuanlamaAyarlari& a)
{
    double puan = 0;
    for (const DersSabiti& d : a.dersSabitleri) {
        const AgirlikSatiri* satir = agirlikSatiri(d.DersAd);
        if (!satir)
            continue;
        const double soru = a.grupSoruSayisi[satir->grupNo];
        if (soru <= 0)
            continue;
        puan += grupNeti(s, satir->grupNo, a.netDegeri) * d.Deger[5] * satir->carpan / soru;
    }
    return PuanYuvarla(std::clamp(puan + 191, 100.0, 500.0));
}

HamPuanlar StandartHamPuanlar(const GrupSayilari& s, const PuanlamaAyarlari& a)
{
    HamPuanlar ham;
    for (const DersSabiti& d : a.dersSabitleri) {
        if (d.DersKod < grup::Turkce || d.DersKod > grup::YabanciDil || d.Deger[2] <= 0)
            continue;
        const double standart = (grupNeti(s, d.DersKod, a.netDegeri) - d.Deger[1]) / d.Deger[2] * d.Deger[3] + d.Deger[4];
        ham.tm += PuanYuvarla(standart * d.Deger[5]);
        ham.fm += PuanYuvarla(standart * d.Deger[6]);
    }
    return ham;
}

double PuanOlcekle(double ham, double enBuyuk, double enKucuk)
{
    // Equal limits leave no scale: the lowest score rather than a division by zero.
    if (enBuyuk <= enKucuk)
        return 100;
    return PuanYuvarla(std::clamp(100 + 400 * (ham - enKucuk) / (enBuyuk - enKucuk), 100.0, 500.0));
}

double KisayolPuani(const GrupSayilari& s, const KisayolKatsayilari& k, qint16 netDegeri)
{
    double puan = k.Ek;
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g)
        puan += grupNeti(s, g, netDegeri) * k.Carpan[g];
    return PuanYuvarla(puan);
}

double OzelOkulPuani(const GrupSayilari& s, const PuanlamaAyarlari& a)
{
    if (a.ozelOkulPuanSekli == 1)
        return KisayolPuani(s, a.ozelOkulKisayol, a.netDegeri);
    double puan = 0;
    for (const DersSabiti& d : a.ozelOkulDersSabitleri) {
        if (d.DersKod < grup::Turkce || d.DersKod > grup::YabanciDil || d.Deger[2] <= 0)
            continue;
        puan += d.Deger[5] * (d.Deger[4] + d.Deger[3] * (grupNeti(s, d.DersKod, a.netDegeri) - d.Deger[1]) / d.Deger[2]);
    }
    return PuanYuvarla(puan);
}

int AktifDersGrubu(const GrupSayilari& s)
{
    int son = 0;
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g)
        if (s.dogru[g] + s.yanlis[g] > 0)
            son = g;
    return son;
}

int KttDersGrubu(const GrupSayilari& s, const PuanlamaAyarlari& a)
{
    int ilk = 0, son = 0;
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g) {
        if (a.grupSoruSayisi[g] <= 0)
            continue;
        if (!ilk)
            ilk = g;
        if (s.dogru[g] + s.yanlis[g] > 0)
            son = g;
    }
    return son ? son : ilk;
}

double KttPuani(const GrupSayilari& s, int grupNo, const PuanlamaAyarlari& a)
{
    if (grupNo == 0 || a.grupSoruSayisi[grupNo] <= 0)
        return 0;
    return PuanYuvarla(grupNeti(s, grupNo, a.netDegeri) * 100 / a.grupSoruSayisi[grupNo]);
}

double BirinciPuan(const GrupSayilari& s, const PuanlamaAyarlari& a, const HamPuanlar& ham)
{
    switch (a.hesaplamaSekli) {
    case 2: return AgirlikliPuan(s, a);
    case 1: return KisayolPuani(s, a.kisayolTM, a.netDegeri);
    default: return PuanOlcekle(ham.tm, a.enBuyukTM, a.enKucukTM);
    }
}

double IkinciPuan(const GrupSayilari& s, const PuanlamaAyarlari& a, const HamPuanlar& ham)
{
    if (a.hesaplamaSekli == 1)
        return KisayolPuani(s, a.kisayolFM, a.netDegeri);
    return PuanOlcekle(ham.fm, a.enBuyukFM, a.enKucukFM);
}

OgrenciPuanlari OgrenciPuanla(const GrupSayilari& s, const PuanlamaAyarlari& a)
{
    OgrenciPuanlari p;
    p.ozel = OzelOkulPuani(s, a);
    if (a.ktt) {
        const int g = KttDersGrubu(s, a);
        p.aktifGrup = g;
        p.ktt = KttPuani(s, g, a);
        p.kttDogru = g ? s.dogru[g] : 0;
        p.kttYanlis = g ? s.yanlis[g] : 0;
        return p;
    }
    p.aktifGrup = AktifDersGrubu(s);
    if (a.sinavSekli == 2)
        return p;
    const HamPuanlar ham = a.hesaplamaSekli == 1 ? HamPuanlar{} : StandartHamPuanlar(s, a);
    p.tm = BirinciPuan(s, a, ham);
    p.fm = IkinciPuan(s, a, ham);
    return p;
}

void AktifDersiYaz(int grupNo, const PuanlamaAyarlari& a)
{
    if (grupNo < grup::Turkce || grupNo > grup::YabanciDil)
        return;
    auto& p = puanlama();
    p.AktifDersAdi = QString::fromUtf16(grupAdlari[grupNo].ad);
    p.AktifDersOnEki = QString::fromUtf16(grupAdlari[grupNo].onEk);
    p.AktifDersSoruSayisi = a.grupSoruSayisi[grupNo];
}

void AgirlikliPuanHesapla()
{
    auto& p = puanlama();
    PuanlamaAyarlari a;
    a.netDegeri = ctx().SinavNetDegeri;
    for (int g = 1; g <= grup::Sayisi; ++g)
        a.grupSoruSayisi[g] = GrupSoruSayisi(g, ctx().SinavDersleri);
    a.dersSabitleri = DersSabitleriniOku(sinavDb(), QStringLiteral("DersSabitleri"));
    p.YeniPuan = AgirlikliPuan(p.grupSayilari(), a);
}
