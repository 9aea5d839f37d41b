#include "scoring/OrtalamaSapma.h"

#include "core/WorkingContext.h"
#include "platform/codepage/CodePage.h"
#include "platform/fs/Fs.h"
#include "platform/regional/Regional.h"

#include <cmath>

std::array<OrtalamaSapma, 6> GrupOrtalamaSapmalari(const QVector<GrupSayilari>& ogrenciler, qint16 netDegeri)
{
    std::array<OrtalamaSapma, 6> sonuc{};
    if (ogrenciler.isEmpty())
        return sonuc;
    const double n = ogrenciler.size();
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g) {
        double toplam = 0, kareler = 0;
        for (const GrupSayilari& s : ogrenciler) {
            const double net = NetHesapla(s.dogru[g], s.yanlis[g], netDegeri);
            toplam += net;
            kareler += net * net;
        }
        const double ortalama = toplam / n;
        sonuc[g] = {ortalama, std::sqrt(std::max(0.0, kareler / n - ortalama * ortalama))};
    }
    return sonuc;
}

QStringList ZklParSatirlari(const std::array<OrtalamaSapma, 6>& degerler)
{
    const QString adlar[] = {QString(), QStringLiteral("Türkçe"), QStringLiteral("Matematik"), QStringLiteral("Fen"),
                             QStringLiteral("Sosyal"), QStringLiteral("Y.Dil")};
    const QString kalip = QStringLiteral("00.000");
    QStringList satirlar;
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g)
        satirlar << (adlar[g] + QStringLiteral(" A.Ort")).leftJustified(15) + QStringLiteral(": ")
                        + Regional::format(degerler[g].ortalama, kalip) + QStringLiteral(" / ")
                        + (adlar[g] + QStringLiteral(" S.Sp")).leftJustified(14) + QStringLiteral(": ")
                        + Regional::format(degerler[g].sapma, kalip);
    return satirlar;
}

void OrtalamaSapmaHesapla(const QVector<GrupSayilari>& ogrenciler, PuanlamaAyarlari& ayarlar)
{
    const auto degerler = GrupOrtalamaSapmalari(ogrenciler, ayarlar.netDegeri);
    for (DersSabiti& d : ayarlar.dersSabitleri)
        if (d.DersKod >= grup::Turkce && d.DersKod <= grup::YabanciDil) {
            d.Deger[1] = degerler[d.DersKod].ortalama;
            d.Deger[2] = degerler[d.DersKod].sapma;
        }
    const QString metin = ZklParSatirlari(degerler).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    Fs::writeFileAtomic(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\ZKLPar.txt")), codepage::encode1254(metin));
}
