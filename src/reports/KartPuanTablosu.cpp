#include "reports/KartPuanTablosu.h"

#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Report.h"
#include "reports/KarneBicimleri.h"

namespace {

enum Satir { Soru, Dogru, Yanlis, Bos, Net, Yuzde };

// List columns of a course code's right answers; the wrong ones follow.
int dogruSutunu(int kod)
{
    return kod == 10 ? 37 : 2 * kod + 2;
}

QString netYaz(double net)
{
    return net != 0 ? IkiOndalik(net) : QStringLiteral("-");
}

} // namespace

QString PuanTablosuDuzeni::alan(size_t sutun, int satir) const
{
    if (sutun < sutunlar.size() && sutunlar[sutun].onek.isEmpty())
        return sutunlar[sutun].adlar[size_t(satir)];
    const QString& onek = sutun < sutunlar.size() ? sutunlar[sutun].onek : toplamOnek;
    if (onek.isEmpty())
        return {};
    const QString& sonek = sonekler[size_t(satir)];
    return onek.contains(QLatin1Char('#')) ? QString(onek).replace(QLatin1Char('#'), sonek) : onek + sonek;
}

report::Control& KartKutusu(report::Section& bolum, const QString& ad, QRectF yer, const QString& metin,
                            const QString& yazi, double punto, bool kalin, bool cerceve)
{
    report::Control& c = bolum.addLabel(ad, yer, metin);
    c.setFont(yazi, punto, kalin);
    if (cerceve)
        c.border.width = 10;
    c.alignment = Qt::AlignCenter;
    return c;
}

void PuanTablosuYerlestir(report::Section& bolum, const PuanTablosuDuzeni& duzen, const PuanTablosuYeri& yer)
{
    const double ustKose = yer.baslikUst;
    KartKutusu(bolum, yer.koseAdi, {yer.etiketSol, ustKose, yer.etiketGenislik, yer.baslikYukseklik}, {}, yer.yazi,
               yer.punto);
    for (qsizetype i = 0; i < yer.baslikAdlari.size(); ++i)
        KartKutusu(bolum, yer.baslikAdlari[i], {yer.sollar[size_t(i)], ustKose, yer.genislikler[size_t(i)], yer.baslikYukseklik},
                   yer.basliklar[i], yer.yazi, yer.punto, true);
    for (int s = 0; s < 6; ++s) {
        const double ust = yer.ilkSatir + yer.satirAraligi * s;
        KartKutusu(bolum, yer.satirAdlari[s], {yer.etiketSol, ust, yer.etiketGenislik, yer.hucreYukseklik},
                   yer.satirBasliklari[s], yer.yazi, yer.punto, true)
            .alignment = Qt::AlignLeft | Qt::AlignVCenter;
        for (size_t c = 0; c <= duzen.sutunlar.size(); ++c) {
            report::Control& h = KartKutusu(bolum, duzen.alan(c, s), {yer.sollar[c], ust, yer.genislikler[c], yer.hucreYukseklik},
                                            {}, yer.yazi, yer.punto);
            h.kind = report::ControlKind::TextBox;
        }
    }
}

void PuanTablosunuDoldur(report::Report& kart, const PuanTablosuDuzeni& duzen, const GridTable& dersler,
                         const std::function<double(int)>& hucre)
{
    using T = PuanTablosuDuzeni::Toplam;
    const size_t n = duzen.sutunlar.size();
    // A cell the layout lacks is left out: it is written nowhere and reads as empty.
    const auto hucreAlani = [&](size_t c, int s) {
        const QString ad = duzen.alan(c, s);
        return ad.isEmpty() ? nullptr : kart.control(ad);
    };
    const auto yaz = [&](size_t c, int s, const QString& m) {
        if (report::Control* h = hucreAlani(c, s))
            h->text = m;
    };
    const auto metni = [&](size_t c, int s) {
        const report::Control* h = hucreAlani(c, s);
        return h ? h->text : QString();
    };
    const auto oku = [&](size_t c, int s) { return BastakiSayi(metni(c, s)); };
    const auto yuzde = [&](double deger) {
        return duzen.yuzdeOnde ? YuzdeYaz(deger) : YuzdeSonaYaz(deger);
    };
    const int k = ctx().SinavNetDegeri;
    const auto netOf = [k](double d, double y) { return k >= 1 ? d - y / k : d; };

    // Question counts: a single course passes its cell through unchanged.
    double soruToplami = 0;
    for (size_t c = 0; c < n; ++c) {
        const auto& kodlar = duzen.sutunlar[c].kodlar;
        if (kodlar.size() == 1) {
            yaz(c, Soru, SifirKontrol(dersler.cellText(1, kodlar.front())));
        } else {
            double toplam = 0;
            for (int kod : kodlar)
                toplam += N_TVALSayi(dersler.cellValue(1, kod));
            yaz(c, Soru, SifirKontrol(toplam));
        }
        soruToplami += oku(c, Soru);
    }
    yaz(n, Soru, QString::number(soruToplami));

    double dogruToplam = 0, yanlisToplam = 0, bosToplam = 0, netToplam = 0;
    for (size_t c = 0; c < n; ++c) {
        double d = 0, y = 0;
        for (int kod : duzen.sutunlar[c].kodlar) {
            d += hucre(dogruSutunu(kod));
            y += hucre(dogruSutunu(kod) + 1);
        }
        yaz(c, Dogru, SifirKontrol(d));
        yaz(c, Yanlis, SifirKontrol(y));
        const double net = netOf(d, y);
        yaz(c, Net, netYaz(net));
        const double soru = oku(c, Soru);
        const double basilanNet = N_TVALSayi(metni(c, Net));
        if (duzen.yuzdeYazilir)
            yaz(c, Yuzde, soru > 0 ? yuzde((duzen.yuzdeBasilanNettan ? basilanNet : net) * 100 / soru) : QString());
        const double bos = soru - (oku(c, Dogru) + oku(c, Yanlis));
        yaz(c, Bos, SifirKontrol(bos));
        dogruToplam += oku(c, Dogru);
        yanlisToplam += oku(c, Yanlis);
        bosToplam += oku(c, Bos);
        netToplam += basilanNet;
    }

    const auto sayi = [&](double v) { return duzen.toplam == T::SifirKontrollu ? SifirKontrol(v) : QString::number(v); };
    yaz(n, Dogru, sayi(dogruToplam));
    yaz(n, Yanlis, sayi(yanlisToplam));
    yaz(n, Bos, sayi(duzen.toplam == T::SifirKontrollu ? bosToplam : soruToplami - (yanlisToplam + dogruToplam)));
    const double net = duzen.toplam == T::NetlerToplami ? netToplam : netOf(dogruToplam, yanlisToplam);
    const bool sifirYazilir = duzen.toplam == T::NetlerToplami || duzen.toplamNetSifirYazilir;
    yaz(n, Net, duzen.toplamNetSifirYazilir && soruToplami <= 0 ? QString() : sifirYazilir ? IkiOndalik(net) : netYaz(net));
    const double basilanNet = N_TVALSayi(metni(n, Net));
    if (duzen.yuzdeYazilir)
        yaz(n, Yuzde, soruToplami > 0 ? yuzde((duzen.yuzdeBasilanNettan ? basilanNet : net) * 100 / soruToplami) : QString());
}
