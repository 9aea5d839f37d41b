#include "reports/ar_karne.h"

#include "core/WorkingContext.h"
#include "platform/report/Section.h"
#include "reports/KarneBicimleri.h"
#include "reports/SonucListesi.h"

namespace {

// Course columns by course code 1 to 9, then the total (index 10).
const char* const Dersler[] = {nullptr, "Trk", "Mat", "Geo", "Fiz", "Kim", "Biy", "Tar", "Cog", "Dil", "Top"};
constexpr int ToplamSutun = 10;

QString alan(int ders, const char* satir)
{
    return QStringLiteral("Fld") + QLatin1String(Dersler[ders]) + QLatin1String(satir);
}

CevapTablosuDuzeni duzen()
{
    CevapTablosuDuzeni d;
    d.alanlar = {{{"FldSNoBir", "FldCvBir", "FldYaBir", "FldDersBir", "FldKonuBir", "FldIsaretBir"},
                  {"FldSNoIki", "FldCvIki", "FldYaIki", "FldDersIki", "FldKonuIki", "FldIsaretIki"}}};
    d.dersler = {{{1, 2, 3}, {4, 5, 6, 7, 8, 9}}};
    d.kisaAdlar = {QString(), "TRKÇ", "MATM", "GEOM", "FİZİK", "KİMYA", "BİYO", "TARİH", "COĞR", "Y.DİL", QString()};
    d.yazimUzunlugu = 50;
    return d;
}

} // namespace

ar_karne::ar_karne()
    : KarneRaporu(QStringLiteral("ar_karne"),
                  {.belgeAdi = QStringLiteral("Düz Form Konulu Karne 9 Ders"),
                   .grafikDersAdlari = {"TRK", "MAT", "GEO", "FZK", "KMY", "BİO", "TRH", "COĞ", "DİL"},
                   .option1Baslik = QStringLiteral("Label30"),
                   .option1Deger = QStringLiteral("FldFmPuan"),
                   .option2Baslik = QStringLiteral("Label31"),
                   .option2Deger = QStringLiteral("FldSbsPuan"),
                   .ozelDeger = QStringLiteral("FldOzelPuan"),
                   .option2Punto = 10,
                   .grafikGenisligi = 10305,
                   .cevapTablosu = duzen()})
{
    report::Section& g = grupBasligi();
    kutu(QStringLiteral("lbl2"), {5415, 30, 2340, 885});
    kutu(QStringLiteral("lbl20"), {7755, 30, 1320, 885}, QStringLiteral("Gnl.Sıra"), true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    kutu(QStringLiteral("lbl21"), {9075, 30, 1320, 885}, QStringLiteral("Snf. Sıra"), true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    struct Kontrol {
        const char *ad, *metin;
        double sol, ust, genislik;
        bool alanMi, gorunur;
    };
    const Kontrol kontroller[] = {
        {"Label91", "Öz.Ok. PUAN", 5415, 60, 1140, false, false}, {"FldOzelPuan", "", 6570, 60, 1170, true, false},
        {"Label30", "FM PUANI", 5415, 165, 1140, false, false},   {"FldFmPuan", "", 6570, 165, 1170, true, false},
        {"Label31", "LGS PUANI", 5415, 360, 1140, false, true},   {"FldSbsPuan", "", 6570, 360, 1170, true, true},
        {"dersaneFM", "", 7785, 345, 1245, true, false},          {"sinifFM", "", 9105, 345, 1245, true, false},
        {"dersaneTM", "", 7785, 405, 1245, true, true},           {"sinifTM", "", 9105, 405, 1245, true, true},
    };
    for (const Kontrol& k : kontroller) {
        report::Control& c = k.alanMi ? g.addTextBox(QString::fromLatin1(k.ad), {k.sol, k.ust, k.genislik, 285})
                                       : g.addLabel(QString::fromLatin1(k.ad), {k.sol, k.ust, k.genislik, 285},
                                                    QString::fromUtf8(k.metin));
        c.setFont(QStringLiteral("Arial"), 9);
        c.visible = k.gorunur;
        if (k.alanMi)
            c.alignment = Qt::AlignCenter;
    }

    // Course table: a header per course, one row per quantity.
    kutu(QStringLiteral("Label78"), {0, 990, 1380, 285});
    const char* basliklar[][2] = {{nullptr, nullptr}, {"lbl3", "Türkçe"}, {"lbl4", "Mat."},   {"lbl5", "Geometri"},
                                  {"lbl6", "Fizik"},  {"lbl7", "Kimya"},  {"lbl8", "Biyoloji"}, {"lbl9", "Tarih"},
                                  {"lbl10", "Coğrafya"}, {"LblYDil", "Y.Dil"}, {"lbl11", "Toplam"}};
    const auto sol = [](int ders) { return ders == ToplamSutun ? 9495.0 : 1365.0 + 900.0 * (ders - 1); };
    for (int d = 1; d <= ToplamSutun; ++d)
        kutu(QString::fromLatin1(basliklar[d][0]), {sol(d), 990, 900, 285}, QString::fromUtf8(basliklar[d][1]), true);
    const char* satirlar[][3] = {{"lbl12", "Soru Sayısı", "Soru"}, {"lbl13", "Doğru Sayısı", "Dogru"},
                                 {"lbl14", "Yanlış Sayısı", "Yanlis"}, {"lbl15", "Boş Cevap", "Bos"},
                                 {"lbl16", "Net", "Net"}, {"lbl17", "Başarı Yüzdesi", "Yuzde"}};
    for (int s = 0; s < 6; ++s) {
        const double ust = 1290 + 270.0 * s;
        kutu(QString::fromLatin1(satirlar[s][0]), {0, ust, 1380, 285}, QString::fromUtf8(satirlar[s][1]), true).alignment =
            Qt::AlignLeft | Qt::AlignVCenter;
        for (int d = 1; d <= ToplamSutun; ++d)
            kutu(alan(d, satirlar[s][2]), {sol(d), ust, 900, 285});
    }

    auto& no = g.addTextBox(QStringLiteral("f_no"), {6345, 3015, 4020, 285});
    no.dataField = QStringLiteral("f_no");
    no.visible = false;
}

void ar_karne::kartiDoldur()
{
    ogrenciBlogu();
    puanlarVeSiralar();

    const GridTable& dersler = m_kaynak->dersler;
    double soruToplami = 0;
    for (int c = 1; c <= 9; ++c) {
        text(alan(c, "Soru"), SifirKontrol(dersler.cellText(1, c)));
        soruToplami += BastakiSayi(dersler.cellValue(1, c));
    }
    text(alan(ToplamSutun, "Soru"), QString::number(soruToplami));

    double dogruToplam = 0, yanlisToplam = 0, bosToplam = 0;
    for (int c = 1; c <= 9; ++c) {
        text(alan(c, "Dogru"), SifirKontrol(metin(2 * c + 2)));
        text(alan(c, "Yanlis"), SifirKontrol(metin(2 * c + 3)));
        dogruToplam += BastakiSayi(text(alan(c, "Dogru")));
        yanlisToplam += BastakiSayi(text(alan(c, "Yanlis")));
    }
    text(alan(ToplamSutun, "Dogru"), SifirKontrol(dogruToplam));
    text(alan(ToplamSutun, "Yanlis"), SifirKontrol(yanlisToplam));
    for (int c = 1; c <= 9; ++c) {
        const double bos = BastakiSayi(text(alan(c, "Soru"))) -
                           (BastakiSayi(text(alan(c, "Yanlis"))) + BastakiSayi(text(alan(c, "Dogru"))));
        text(alan(c, "Bos"), SifirKontrol(bos));
        bosToplam += BastakiSayi(text(alan(c, "Bos")));
    }
    text(alan(ToplamSutun, "Bos"), SifirKontrol(bosToplam));

    const int k = ctx().SinavNetDegeri;
    for (int c = 1; c <= ToplamSutun; ++c) {
        const double d = BastakiSayi(text(alan(c, "Dogru")));
        const double y = BastakiSayi(text(alan(c, "Yanlis")));
        const double net = k >= 1 ? d - y / k : d;
        text(alan(c, "Net"), net != 0 ? IkiOndalik(net) : QStringLiteral("-"));
        const double soru = BastakiSayi(text(alan(c, "Soru")));
        text(alan(c, "Yuzde"), soru > 0 ? YuzdeYaz(net * 100 / soru) : QString());
    }
}

QString ar_karne::grafikSoru(int k) const
{
    return text(alan(k, "Soru"));
}

QString ar_karne::grafikNet(int k) const
{
    return text(alan(k, "Net"));
}

double ar_karne::grafikKurum(int k) const
{
    return kurumOrtalamasi(k);
}
