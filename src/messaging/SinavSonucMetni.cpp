#include "messaging/SinavSonucMetni.h"

#include "core/GridHelpers.h"
#include "core/PersonNames.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/PuanlamaDegerleri.h"

namespace {

struct DersSatiri {
    int dogruSutunu;
    const char* uzunEtiket;
    const char* kisaEtiket;
};

// The courses in the order of the message, with the right-answer cell (the wrong one follows).
constexpr DersSatiri dersler[6] = {
    {11, " Türkçe testinden D:", " TURK D:"},   {13, " Matematik testinden D:", " MAT D:"},
    {15, " Fen testinden D:", " FEN D:"},       {17, " Sosyal testinden D:", " TRH D:"},
    {19, " Yabancı Dil testinden D:", " DİL D:"}, {21, " Din Kültürü testinden D:", " DİN için D:"},
};

qint32 tamSayi(GridTable& liste, int satir, int sutun)
{
    return Regional::clng(N_TVALSayi(GetSprText(liste, satir, sutun)));
}

} // namespace

SinavSonucBilgileri CalismaSinavSonucBilgileri()
{
    SinavSonucBilgileri b;
    for (int g = 1; g <= grup::Sayisi; ++g)
        b.soruSayilari[size_t(g - 1)] = qint32(GrupSoruSayisi(g, ctx().SinavDersleri));
    b.netDegeri = ctx().SinavNetDegeri;
    b.sinavTarihi = ctx().AktifSinavTarihi;
    return b;
}

QString SinavSonucMetni(GridTable& liste, int satir, SmsMesajStili stil, const SinavSonucBilgileri& bilgi)
{
    const QString ad = GetSprText(liste, satir, 4);
    const auto hucre = [&](int sutun) { return GetSprText(liste, satir, sutun).trimmed(); };
    switch (stil) {
    case SmsMesajStili::TumPuanlar:
    case SmsMesajStili::DersDY:
    case SmsMesajStili::PuanVeDersDY: {
        const QString acilis = stil == SmsMesajStili::PuanVeDersDY
                                   ? ad.trimmed()
                                   : IyelikEkiEkle(ad).trimmed() + QStringLiteral(" sınav sonucu ");
        QString ozet;
        for (int c = 7; c <= liste.maxCols(); ++c)
            if (const QString parca = hucre(c); !parca.isEmpty())
                ozet += parca + QLatin1Char(' ');
        return ozet.isEmpty() ? QString() : acilis + QLatin1Char(' ') + ozet.trimmed();
    }
    default: break;
    }
    QString metin = QStringLiteral("Öğrencimiz ") + ad.trimmed() + QLatin1Char(' ') + bilgi.sinavTarihi +
                    QStringLiteral(" tarihli LGS'de");
    if (stil == SmsMesajStili::Detaysiz)
        return metin + QStringLiteral(" kurum/sınıf sırasında ") + hucre(8) + QStringLiteral(" olarak ") + hucre(7) +
               QStringLiteral(" puan almıştır.");
    const bool uzun = stil == SmsMesajStili::Detayli1;
    for (size_t i = 0; i < 6; ++i) {
        const DersSatiri& d = dersler[i];
        const qint32 dogru = tamSayi(liste, satir, d.dogruSutunu);
        const qint32 yanlis = tamSayi(liste, satir, d.dogruSutunu + 1);
        const double net = NetHesapla(dogru, yanlis, bilgi.netDegeri);
        metin += QString::fromUtf8(uzun ? d.uzunEtiket : d.kisaEtiket) + QString::number(dogru) + QStringLiteral(" Y:") +
                 QString::number(yanlis);
        if (uzun)
            metin += QStringLiteral(" B:") + QString::number(bilgi.soruSayilari[i] - (dogru + yanlis));
        metin += QStringLiteral(" N:") + Regional::str(net) + QStringLiteral("\r\n");
    }
    return uzun ? metin + hucre(7) + QStringLiteral(" puan almıştır.")
                : metin + QStringLiteral("TOPLAM PUANI:") + hucre(7) + QStringLiteral(" DIR.");
}
