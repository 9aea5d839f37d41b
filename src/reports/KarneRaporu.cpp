#include "reports/KarneRaporu.h"

#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/report/Fonts.h"
#include "reports/KarneBicimleri.h"
#include "reports/NetGrafigi.h"
#include "reports/SonucListesi.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QFontMetricsF>

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Arial");

} // namespace

KarneRaporu::KarneRaporu(const QString& ad, Cerceve cerceve)
    : KartCercevesi(ad, {.belgeAdi = cerceve.belgeAdi,
                         .sol = 350,
                         .ust = 777,
                         .sag = 350,
                         .alt = 350,
                         .sinavSatiri = SinavSatiri::KurumTarih,
                         .vurguBaslik = cerceve.option2Baslik,
                         .vurguPunto = cerceve.option2Punto,
                         .vurguDeger = cerceve.option2Deger}),
      m_cevapTablosu(cerceve.cevapTablosu), m_cerceve(std::move(cerceve))
{
    printWidth = 10410;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 390)
        .addTextBox(QStringLiteral("fld_dersanead"), {0, 30, 10410, 285}, QStringLiteral("LGS SINAV SONUÇ BELGESİ"))
        .setFont(Yazi, 8, true);
    m_grup = &addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("f_no"), 5325, QStringLiteral("GroupFooter1"), 0);
    m_grup->newPage = report::NewPage::Before;
    // The question table's headings stand over its first lines and again at the top of every
    // page the table goes on to, so that a reader of that page knows its columns. The lines start
    // a little under the headings' frames, where the dot of "İ" keeps off them.
    report::Section& basliklar =
        addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("f_no"), 255, QStringLiteral("GroupFooter2"), 0);
    basliklar.repeatOnEveryPage = true;

    // Student block.
    kutu(QStringLiteral("lbl1"), {0, 30, 5310, 885});
    struct Satir {
        const char *baslik, *iki, *alan;
        double sol, ust, genislik, ikiSol, alanSol, alanGenislik;
        const char* metin;
    };
    const Satir satirlar[] = {
        {"Label1", "Label4", "adsoyad", 30, 60, 1110, 1140, 1260, 4020, "Adı Soyadı"},
        {"Label2", "Label5", "numara", 30, 345, 1110, 1140, 1260, 4020, "Numarası"},
        // The class ends a blank before the exam-code caption: a long class cut at its edge
        // never runs into it.
        {"Label3", "Label6", "snf", 30, 630, 1110, 1140, 1260, 750, "Sınıfı"},
        {"Label95", "Label96", "snvKod", 2055, 630, 1000, 3055, 3205, 875, "Sınav Kodu"},
        {"Label93", "Label94", "ktp", 4080, 630, 728, 4808, 4958, 322, "Kitapçık"},
    };
    for (const Satir& s : satirlar) {
        m_grup->addLabel(QString::fromLatin1(s.baslik), {s.sol, s.ust, s.genislik, 285}, QString::fromUtf8(s.metin))
            .setFont(Yazi, 9, true);
        m_grup->addLabel(QString::fromLatin1(s.iki), {s.ikiSol, s.ust, 120, 285}, QStringLiteral(":")).setFont(Yazi, 9, true);
        m_grup->addTextBox(QString::fromLatin1(s.alan), {s.alanSol, s.ust, s.alanGenislik, 285}).setFont(Yazi, 9);
    }
    control(QStringLiteral("numara"))->dataField = QStringLiteral("f_no");

    // Chart.
    kutu(QStringLiteral("Label92"), {30, 3000, 10350, 1971});
    m_kart = std::make_unique<RaporGrafigi>(this, *m_grup, QStringLiteral("kart"),
                                            QRectF(60, 3240, m_cerceve.grafikGenisligi, 1720), 3,
                                            int(m_cerceve.grafikDersAdlari.size()));
    // The caption is set on the frame's top side, which its white background breaks.
    report::Control& baslik = m_grup->addLabel(QStringLiteral("Label87"), {705, 2985, 7596, 285},
                                               QStringLiteral("Netlerinizin Karşılaştırılmalı Grafik Gösterimi"));
    baslik.setFont(Yazi, 9, true, false, true);
    baslik.transparent = false;

    // Question table: headings over both halves, and the fields of the detail.
    const char* satirBasliklari[] = {"SN", "CV", "Ya", " Ders    /  Konu Adı"};
    const double solBasliklar[] = {0, 285, 570, 855};
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 4; ++i)
            kutu(basliklar, QStringLiteral("Label%1").arg(79 + 4 * y + i),
                 {solBasliklar[i] + 5250 * y, 0, i == 3 ? 4290.0 : 285.0, 245}, QString::fromUtf8(satirBasliklari[i]), true);
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 405);
    m_detay = &detay;
    const double sollar[] = {0, 285, 570, 855, 1542, 4785};
    const double genislikler[] = {285, 285, 285, 687, 3225, 360};
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 6; ++i) {
            report::Control& c = detay.addTextBox(m_cerceve.cevapTablosu.alanlar[size_t(y)][size_t(i)],
                                                  {sollar[i] + 5250 * y, 0, genislikler[i], 200});
            c.setFont(Yazi, 6.5);
            c.alignment = i < 3 || i == 5 ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop);
        }
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 135);
    devamSatiriEkle(*m_grup, basliklar, QStringLiteral("adsoyad"), Yazi, 9);
    m_satirAraligi = QFontMetricsF(report::twipsFont(detay.controls().front()->font)).lineSpacing();
    // Every line of the question table has the same height: the fields grow by their line count,
    // and a table longer than the page goes on between two lines on the next page.
    for (const auto& c : detay.controls()) {
        c->canGrow = true;
        c->lineHeight = m_satirAraligi;
    }
    detay.keepTogether = false;
}

report::Control& KarneRaporu::kutu(const QString& ad, QRectF yer, const QString& metin, bool kalin)
{
    return kutu(*m_grup, ad, yer, metin, kalin);
}

report::Control& KarneRaporu::kutu(report::Section& bolum, const QString& ad, QRectF yer, const QString& metin, bool kalin)
{
    report::Control& c = bolum.addLabel(ad, yer, metin);
    c.setFont(Yazi, 8, kalin);
    c.border.width = 10;
    c.alignment = Qt::AlignCenter;
    return c;
}

void KarneRaporu::initialize()
{
    fields().add(QStringLiteral("f_no"));
}

void KarneRaporu::reportStart()
{
    KartCercevesi::reportStart();
    OncekiNumara = QStringLiteral("1");
    if (m_kaynak->Option1) {
        report::Control* b = control(m_cerceve.option1Baslik);
        b->font.setPointSizeF(10);
        b->font.setBold(true);
        b->font.setUnderline(true);
        control(m_cerceve.option1Deger)->font.setBold(true);
    }
    GrafikDersAdlari = QStringList{QString()} + m_cerceve.grafikDersAdlari;
    m_cevapTablosu.sifirla();
}

void KarneRaporu::fetchData(bool& eof)
{
    if (!sonrakiSatir()) {
        eof = true;
        return;
    }
    const QString numara = metin(1);
    if (numara != OncekiNumara) {
        OncekiNumara = numara;
        m_cevapTablosu.bosalt(*this);
        if (report::Control* aciklama = control(QStringLiteral("aciklama")))
            aciklama->text.clear();
    }
    fields().setValue(QStringLiteral("f_no"), OncekiNumara);
    kartiDoldur();
    m_cevapTablosu.CevapAnahtariGetir(*this, m_kaynak->cevaplar, OncekiNumara);
    eof = false;
}

void KarneRaporu::ogrenciBlogu()
{
    KartCercevesi::ogrenciBlogu(QStringLiteral("adsoyad"));
}

void KarneRaporu::puanlarVeSiralar()
{
    if (BastakiSayi(metin(25)) > 0) {
        text(m_cerceve.option1Deger, QString());
        text(m_cerceve.ozelDeger, QString());
        text(m_cerceve.option2Deger, noktacevir(metin(25)));
    } else {
        text(m_cerceve.option1Deger, noktacevir(metin(23)));
        text(m_cerceve.option2Deger, noktacevir(metin(22)));
        text(m_cerceve.ozelDeger, noktacevir(metin(24)));
    }
    const QString sinif = QString::number(SinifSayBul(m_kaynak->Sinif, metin(28), text(QStringLiteral("snf"))));
    const QString toplam = m_kaynak->Sinif.cellText(1, 3);
    const QString bolu = QStringLiteral("/");
    text(QStringLiteral("dersaneTM"), metin(29) + bolu + toplam);
    text(QStringLiteral("sinifTM"), metin(30) + bolu + sinif);
    text(QStringLiteral("dersaneFM"), metin(32) + bolu + toplam);
    text(QStringLiteral("sinifFM"), metin(33) + bolu + sinif);
}

void KarneRaporu::sectionFormat(report::Section& bolum)
{
    KartCercevesi::sectionFormat(bolum);
    if (&bolum == m_grup)
        NetGrafigiCiz();
}

double KarneRaporu::kurumOrtalamasi(int dersKodu)
{
    return puanlama().OrtNetDers[size_t(dersKodu)];
}

void KarneRaporu::NetGrafigiCiz()
{
    std::vector<NetGrafigiSatiri> satirlar;
    for (int k = 1; k < GrafikDersAdlari.size(); ++k)
        satirlar.push_back({GrafikDersAdlari[k], grafikSoru(k), grafikKurum(k), grafikNet(k)});
    ::NetGrafigiCiz(*m_kart, satirlar, NetGrafigiSerileri(), true);
}
