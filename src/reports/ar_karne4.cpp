#include "reports/ar_karne4.h"

#include "core/WorkingContext.h"
#include "platform/report/Section.h"
#include "reports/KarneBicimleri.h"
#include "reports/SonucListesi.h"

namespace {

struct Grup {
    const char* baslik;
    const char* anahtar; // karne.ini key
    std::vector<int> kodlar;
};
const Grup Gruplar[6] = {
    {"Türkçe", "Türkçe", {1}},           {"Matematik", "Matematik", {2, 3}}, {"Fen", "Fen", {4, 5, 6}},
    {"Sosyal", "Sosyal", {7, 8}},        {"Yabancı Dil", "Y.Dil", {9}},      {"Din Kültürü", "Din K.", {10}},
};

// List columns of a course code's right answers; the wrong ones follow.
int dogruSutunu(int kod) { return kod == 10 ? 37 : 2 * kod + 2; }

QString alan(int satirHanesi, int c) { return QStringLiteral("Field%1%2").arg(satirHanesi < 0 ? QString() : QString::number(satirHanesi)).arg(c); }
QString toplam(int satirHanesi) { return QStringLiteral("field%1%2").arg(satirHanesi < 0 ? QString() : QString::number(satirHanesi)).arg(9); }

constexpr int Soru = -1, Dogru = 1, Yanlis = 2, Net = 3, Yuzde = 4, Bos = 5;

CevapTablosuDuzeni duzen()
{
    CevapTablosuDuzeni d;
    d.alanlar = {{{"Field60", "Field61", "Field62", "ders1", "Field63", "isaret1"},
                  {"Field64", "Field65", "Field66", "ders2", "Field67", "isaret2"}}};
    d.dersler = {{{1, 2, 3, 4}, {7, 8, 9, 10}}};
    d.kisaAdlar = {QString(), "TRKÇ", "MATM", "GEOM", "FEN", "KİMYA", "BİYO", "SOS.", "COĞR", "Y.DİL", "DİN K."};
    d.konuUzunlugu = 40;
    return d;
}

} // namespace

ar_karne4::ar_karne4()
    : KarneRaporu(QStringLiteral("ar_karne4"),
                  {.belgeAdi = QStringLiteral("Düz Form Konulu Karne 5 Ders"),
                   .grafikDersAdlari = {"TRK", "MAT", "FEN", "SOS", "DİL", "DİN"},
                   .option1Baslik = QStringLiteral("Label30"),
                   .option1Deger = QStringLiteral("puan"),
                   .option2Baslik = QStringLiteral("Label31"),
                   .option2Deger = QStringLiteral("puan2"),
                   .ozelDeger = QStringLiteral("puan3"),
                   .option2Punto = 9,
                   .grafikGenisligi = 10290,
                   .cevapTablosu = duzen()})
{
    report::Section& g = grupBasligi();
    // Score block: the score frame and the two rank boxes with their headings at the top.
    kutu(QStringLiteral("lbl2"), {5415, 30, 2340, 885});
    kutu(QStringLiteral("lbl14"), {7755, 30, 1320, 885}, QStringLiteral("Gnl.Sıra"), true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    kutu(QStringLiteral("lbl15"), {9075, 30, 1320, 885}, QStringLiteral("Snf. Sıra"), true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    struct Puan {
        const char *baslik, *metin, *puan, *genel, *sinif;
        double ust, baslikSol, baslikGenislik;
        bool gorunur;
    };
    const Puan puanlar[] = {
        {"Label91", "Öz.Ok. PUAN", "puan3", nullptr, nullptr, 60, 5415, 1140, false},
        {"Label30", "FM PUANI", "puan", "dersaneFM", "sinifFM", 345, 5415, 1140, false},
        {"Label31", "LGS PUANI", "puan2", "dersaneTM", "sinifTM", 360, 5430, 1336, true},
    };
    for (const Puan& p : puanlar) {
        QList<report::Control*> satir{
            &g.addLabel(QString::fromLatin1(p.baslik), {p.baslikSol, p.ust, p.baslikGenislik, 285}, QString::fromUtf8(p.metin)),
            &g.addTextBox(QString::fromLatin1(p.puan), {6570, p.ust, 1170, 285})};
        if (p.genel) {
            satir << &g.addTextBox(QString::fromLatin1(p.genel), {7785, p.ust, 1245, 285})
                  << &g.addTextBox(QString::fromLatin1(p.sinif), {9105, p.ust, 1245, 285});
        }
        for (report::Control* c : satir) {
            c->setFont(QStringLiteral("Arial"), 9);
            c->visible = p.gorunur;
            if (c != satir.first())
                c->alignment = Qt::AlignCenter;
        }
    }

    // Course table.
    kutu(QStringLiteral("Label78"), {0, 990, 1380, 285});
    const char* basliklar[] = {"lbl3", "lbl4", "lbl5", "lbl6", "lbl16", "lbl17"};
    const double sollar[] = {1365, 2615, 3865, 5115, 6365, 7615};
    for (int c = 1; c <= 6; ++c)
        kutu(QString::fromLatin1(basliklar[c - 1]), {sollar[c - 1], 990, 1250, 285}, QString::fromUtf8(Gruplar[c - 1].baslik), true);
    kutu(QStringLiteral("lbl7"), {8895, 990, 1500, 285}, QStringLiteral("Toplam"), true);
    struct Satir {
        const char *ad, *baslik;
        int hane;
        double ust;
    };
    const Satir satirlar[] = {
        {"lbl8", "Soru Sayısı", Soru, 1290}, {"lbl9", "Doğru Sayısı", Dogru, 1560}, {"lbl10", "Yanlış Sayısı", Yanlis, 1830},
        {"lbl11", "Boş Cevap", Bos, 2100},   {"lbl12", "Net", Net, 2370},           {"lbl13", "Başarı Yüzdesi", Yuzde, 2640},
    };
    for (const Satir& s : satirlar) {
        kutu(QString::fromLatin1(s.ad), {0, s.ust, 1380, 285}, QString::fromUtf8(s.baslik), true).alignment =
            Qt::AlignLeft | Qt::AlignVCenter;
        for (int c = 1; c <= 6; ++c)
            kutu(alan(s.hane, c), {sollar[c - 1], s.ust, 1250, 285});
        kutu(toplam(s.hane), {8895, s.ust, 1500, 285});
    }

    g.addTextBox(QStringLiteral("aciklama"), {30, 5115, 10350, 30}).setFont(QStringLiteral("Arial"), 8);
    control(QStringLiteral("aciklama"))->canGrow = true;
    auto& no = g.addTextBox(QStringLiteral("f_no"), {6345, 2790, 4020, 285});
    no.dataField = QStringLiteral("f_no");
    no.visible = false;
}

void ar_karne4::reportStart()
{
    KarneRaporu::reportStart();
    m_aciklamalar = KarneAciklamalari::okuYaDaSoyle();
}

void ar_karne4::KarneAlanlariHazirla()
{
    QStringList adlar{"field9", "field19", "field29", "field39", "field49", "field59", "numara", "adsoyad", "snf",
                      "snvKod", "ktp", "Label78", "puan", "puan2", "puan3", "dersaneFM", "sinifFM", "dersaneTM", "sinifTM"};
    for (int onluk = 0; onluk <= 50; onluk += 10)
        for (int k = 1; k <= 6; ++k)
            adlar << QStringLiteral("field%1").arg(onluk + k);
    for (int k = 1; k <= 17; ++k)
        adlar << QStringLiteral("lbl%1").arg(k);
    for (const QString& ad : adlar)
        if (report::Control* c = grupBasligi().control(ad))
            c->transparent = true;
}

void ar_karne4::kartiDoldur()
{
    ogrenciBlogu();
    puanlarVeSiralar();

    const GridTable& dersler = m_kaynak->dersler;
    const auto sorular = [&](int kod) { return BastakiSayi(dersler.cellValue(1, kod)); };
    text(alan(Soru, 1), SifirKontrol(dersler.cellText(1, 1)));
    for (int c = 2; c <= 6; ++c) {
        double toplamSoru = 0;
        for (int kod : Gruplar[c - 1].kodlar)
            toplamSoru += sorular(kod);
        text(alan(Soru, c), SifirKontrol(toplamSoru));
    }
    double soruToplami = 0;
    for (int c = 1; c <= 6; ++c)
        soruToplami += BastakiSayi(text(alan(Soru, c)));
    text(toplam(Soru), QString::number(soruToplami));

    const int k = ctx().SinavNetDegeri;
    const auto netOf = [k](double d, double y) { return k >= 1 ? d - y / k : d; };
    report::Control* aciklama = control(QStringLiteral("aciklama"));
    for (int c = 1; c <= 6; ++c) {
        double d = 0, y = 0;
        for (int kod : Gruplar[c - 1].kodlar) {
            d += deger(dogruSutunu(kod));
            y += deger(dogruSutunu(kod) + 1);
        }
        text(alan(Dogru, c), SifirKontrol(d));
        text(alan(Yanlis, c), SifirKontrol(y));
        const double net = netOf(d, y);
        text(alan(Net, c), net != 0 ? IkiOndalik(net) : QStringLiteral("-"));
        const double soru = BastakiSayi(text(alan(Soru, c)));
        if (soru > 0)
            text(alan(Yuzde, c), YuzdeYaz(net * 100 / soru));
        aciklama->text += m_aciklamalar.aciklama(QString::fromUtf8(Gruplar[c - 1].anahtar), net);
    }
    for (int c = 1; c <= 6; ++c) {
        const double bos = BastakiSayi(text(alan(Soru, c))) -
                           (BastakiSayi(text(alan(Dogru, c))) + BastakiSayi(text(alan(Yanlis, c))));
        text(alan(Bos, c), bos == 0 ? QStringLiteral("-") : QString::number(bos));
    }
    double rt = 0, wt = 0;
    for (int c = 1; c <= 6; ++c) {
        rt += BastakiSayi(text(alan(Dogru, c)));
        wt += BastakiSayi(text(alan(Yanlis, c)));
    }
    text(toplam(Dogru), QString::number(rt));
    text(toplam(Yanlis), QString::number(wt));
    text(toplam(Bos), QString::number(BastakiSayi(text(toplam(Soru))) - (wt + rt)));
    if (soruToplami > 0) {
        const double net = netOf(rt, wt);
        text(toplam(Yuzde), YuzdeYaz(net * 100 / soruToplami));
        text(toplam(Net), IkiOndalik(net));
    }
}

QString ar_karne4::grafikSoru(int k) const
{
    return text(alan(Soru, k));
}

QString ar_karne4::grafikNet(int k) const
{
    return text(alan(Net, k));
}

double ar_karne4::grafikKurum(int k) const
{
    double toplamOrtalama = 0;
    for (int kod : Gruplar[k - 1].kodlar)
        toplamOrtalama += kurumOrtalamasi(kod);
    return toplamOrtalama;
}
