#include "reports/KazanimKarti.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/chart/ChartPainter.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"
#include "platform/report/Fonts.h"
#include "platform/report/Section.h"
#include "reports/KarneBicimleri.h"
#include "reports/SonucListesi.h"

#include <QFontMetricsF>

using report::SectionKind;

namespace {

struct Sutun {
    const char *baslik, *alan, *metin;
    double sol, genislik;
};
const Sutun KazanimSutunlari[8] = {
    {"Label79", "FldKazSiraNo", "Sr", 0, 300},      {"Label80", "FldKazDersAdi", "Ders Adı", 300, 1100},
    {"Label81", "FldKazanimAdi", "Kazanım", 1400, 6900}, {"Label82", "FldKazSoru", "S", 8300, 400},
    {"Label83", "FldKazDogru", "D", 8700, 400},     {"Label84", "FldKazYanlis", "Y", 9100, 400},
    {"Label85", "FldKazBos", "B", 9500, 400},       {"Label86", "FldKazYuzde", "%", 9900, 500},
};
constexpr int MetinSutunu = 2;
// Seventy outcome lines fit under the card's head on one portrait page.
constexpr double SatirYuksekligi = 170;
const QString Yazi = QStringLiteral("Tahoma");

} // namespace

KazanimKarti::KazanimKarti(const QString& ad, const Adlar& adlar, const PuanTablosuYeri& yer, PuanTablosuDuzeni tablo)
    : KartCercevesi(ad, {.belgeAdi = QStringLiteral("Sınav Sonuç Belgesi"),
                         .sinavSatiriAlani = adlar.sinavSatiri,
                         .sinavSatiri = SinavSatiri::KurumTarih}),
      m_adlar(adlar), m_tablo(std::move(tablo))
{
    printWidth = 10410;
    report::Section& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 390);
    ust.addTextBox(adlar.sinavSatiri, {0, 45, 10410, 285}, QStringLiteral("LGS SINAV SONUÇ BELGESİ"))
        .setFont(Yazi, 8.5, true);
    report::Section& g = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("f_no"), 3150,
                                  QStringLiteral("GroupFooter1"), 0);
    g.newPage = report::NewPage::Before;
    // The outcome table's headings stand over its first lines and again at the top of every page
    // the table goes on to.
    report::Section& basliklar =
        addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("f_no"), 255, QStringLiteral("GroupFooter2"), 0);
    basliklar.repeatOnEveryPage = true;
    m_detay = &addSection(SectionKind::Detail, QStringLiteral("Detail"), 420);
    m_detay->keepTogether = false;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 135);

    // Student block: name, number, then class, exam code and booklet side by side.
    KartKutusu(g, QStringLiteral("lbl1"), {0, 0, 5310, 885}, {}, Yazi, 8.5);
    struct Satir {
        const char *baslik, *iki, *alan, *metin;
        double sol, ust, baslikGenislik, alanGenislik, yukseklik;
    };
    // The name stands 45 twips under the frame, where the accents of "Ö" and "İ" keep off its line.
    const Satir satirlar[] = {
        {"Label1", "Label4", "FldAdiSoyadi", "Adı Soyadı", 60, 45, 1000, 4100, 255},
        {"Label2", "Label5", "FldNumarasi", "Numarası", 60, 300, 1000, 4100, 285},
        {"Label3", "Label6", "FldSinifi", "Sınıfı", 60, 585, 600, 800, 285},
        {"Label95", "Label96", "FldSinavKodu", "Sınav Kodu", 1700, 585, 1000, 800, 285},
        {"Label93", "Label94", "FldKitapcik", "Kitapçık", 3760, 585, 820, 500, 285},
    };
    for (const Satir& s : satirlar) {
        g.addLabel(QString::fromLatin1(s.baslik), {s.sol, s.ust, s.baslikGenislik, s.yukseklik}, QString::fromUtf8(s.metin))
            .setFont(Yazi, 8.5, true);
        g.addLabel(QString::fromLatin1(s.iki), {s.sol + s.baslikGenislik, s.ust, 105, s.yukseklik}, QStringLiteral(":"))
            .setFont(Yazi, 8.5, true);
        g.addTextBox(QString::fromLatin1(s.alan), {s.sol + s.baslikGenislik + 120, s.ust, s.alanGenislik, s.yukseklik})
            .setFont(Yazi, 8.5);
    }
    g.control(QStringLiteral("FldNumarasi"))->dataField = QStringLiteral("f_no");

    // Score and the two ranks, each a framed box with its caption over the value.
    KartKutusu(g, QStringLiteral("lbl2"), {5370, 0, 2340, 885}, {}, Yazi, 8.5);
    g.addLabel(adlar.puanBaslik, {5430, 60, 2220, 285}, adlar.puanMetni).setFont(Yazi, 8.5);
    g.control(adlar.puanBaslik)->alignment = Qt::AlignCenter;
    g.addTextBox(adlar.puan, {5430, 420, 2220, 300}).alignment = Qt::AlignCenter;
    g.control(adlar.puan)->setFont(Yazi, 10);
    KartKutusu(g, adlar.genelKutu, {7770, 0, 1320, 885}, QStringLiteral("Gnl.Sıra"), Yazi, 8.5, true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    KartKutusu(g, adlar.sinifKutu, {9090, 0, 1320, 885}, QStringLiteral("Snf. Sıra"), Yazi, 8.5, true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    g.addTextBox(adlar.genel, {7800, 420, 1260, 300}).alignment = Qt::AlignCenter;
    g.addTextBox(adlar.sinif, {9120, 420, 1260, 300}).alignment = Qt::AlignCenter;
    for (const QString& a : {adlar.genel, adlar.sinif})
        g.control(a)->setFont(Yazi, 9);

    PuanTablosuYerlestir(g, m_tablo, yer);

    for (const Sutun& s : KazanimSutunlari) {
        KartKutusu(basliklar, QString::fromLatin1(s.baslik), {s.sol, 0, s.genislik, 250}, QString::fromUtf8(s.metin),
                   Yazi, 8.5, true);
        report::Control& alan = m_detay->addTextBox(QString::fromLatin1(s.alan), {s.sol, 60, s.genislik, SatirYuksekligi});
        alan.setFont(Yazi, 7);
        alan.canGrow = true;
        alan.lineHeight = SatirYuksekligi;
        alan.alignment = s.sol >= 8300 || s.sol == 0 ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    }
    devamSatiriEkle(g, basliklar, QStringLiteral("FldAdiSoyadi"), Yazi, 8.5);
    control(QStringLiteral("FldKazSiraNo"))->text = QStringLiteral("90");
    control(QStringLiteral("FldKazDersAdi"))->text = QStringLiteral("MATM");
    control(QStringLiteral("FldKazYuzde"))->text = QStringLiteral("100.00");
}

PuanTablosuYeri KazanimKarti::tabloYeri(const QList<std::pair<QString, QString>>& basliklar, double genislik,
                                        double toplamSol, double toplamGenislik, int ilkEtiket, double hucreYukseklik)
{
    PuanTablosuYeri y;
    y.koseAdi = QStringLiteral("Label78");
    for (qsizetype c = 0; c + 1 < basliklar.size(); ++c)
        y.sutun(basliklar[c].first, basliklar[c].second, 1365 + genislik * double(c), genislik);
    y.sutun(basliklar.back().first, basliklar.back().second, toplamSol, toplamGenislik);
    const char* satirlar[6] = {"Soru Sayısı", "Doğru Sayısı", "Yanlış Sayısı", "Boş Cevap", "Net", "Başarı Yüzdesi"};
    for (int s = 0; s < 6; ++s) {
        y.satirAdlari << QStringLiteral("lbl%1").arg(ilkEtiket + s);
        y.satirBasliklari << QString::fromUtf8(satirlar[s]);
    }
    y.etiketGenislik = 1380;
    y.baslikUst = 990;
    y.baslikYukseklik = 285;
    y.ilkSatir = 1290;
    y.hucreYukseklik = hucreYukseklik;
    return y;
}

void KazanimKarti::initialize()
{
    if (!fields().contains(QStringLiteral("f_no")))
        fields().add(QStringLiteral("f_no"));
}

void KazanimKarti::reportStart()
{
    OncekiNumara.clear();
    KartCercevesi::reportStart();
    report::Control* b = control(m_adlar.puanBaslik);
    b->font.setPointSizeF(10);
    b->font.setBold(true);
    b->font.setUnderline(true);
    control(m_adlar.puan)->font.setBold(true);
    m_satirlari.clear();
    m_kazanimlar.bosalt();
    // An exam database that would not open has been reported at the start of the run; the cards
    // go on with their score tables and no outcome lines.
    if (!ctx().SinavDbAcik)
        return;
    try {
        m_kazanimlar.KazanimlariYukle(sinavDb());
    } catch (const PlatformError& e) {
        calismaHatasi(e, QStringLiteral("ActiveReport_ReportStart"));
    }
}

void KazanimKarti::kartiDoldur()
{
    const QString numara = metin(1);
    if (OncekiNumara.isEmpty() || numara != OncekiNumara) {
        OncekiNumara = numara;
        for (const Sutun& s : KazanimSutunlari)
            text(QString::fromLatin1(s.alan), QString());
    }
    fields().setValue(QStringLiteral("f_no"), OncekiNumara);
    text(QStringLiteral("FldAdiSoyadi"), metin(3));
    text(QStringLiteral("FldSinifi"), metin(2));
    text(QStringLiteral("FldSinavKodu"), ctx().AktifSinavKodu);
    text(QStringLiteral("FldKitapcik"), metin(26));
    puanVeSiralar(m_adlar.puan, m_adlar.genel, m_adlar.sinif);
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });
    OgrenciKazanimAnalizi(qint64(BastakiSayi(OncekiNumara)));
}

void KazanimKarti::OgrenciKazanimAnalizi(qint64 ogrNo)
{
    const auto& kazanimlar = m_kazanimlar.kazanimlar();
    if (kazanimlar.empty())
        return;
    m_kazanimlar.OgrenciKazanimAnalizi(sinavDb(), ogrNo);
    const size_t satirSayisi = std::min(kazanimlar.size(), size_t(KazanimTablosu::EnCokSatir));
    report::Control* alanlar[8];
    QString metinler[8];
    for (int i = 0; i < 8; ++i) {
        alanlar[i] = control(QString::fromLatin1(KazanimSutunlari[i].alan));
        metinler[i] = alanlar[i]->text;
    }
    const QFontMetricsF fm(report::twipsFont(alanlar[MetinSutunu]->font));
    const QString satirSonu = QStringLiteral("\r\n");
    for (size_t i = 0; i < satirSayisi; ++i) {
        const KazanimTablosu::Kazanim& k = kazanimlar[i];
        auto bulunan = m_satirlari.find(k.metin);
        // An outcome text in lines of its column: broken between words, a word wider than the
        // column between its letters.
        if (bulunan == m_satirlari.end())
            bulunan = m_satirlari.insert(k.metin, chart::wrapWhole(k.metin, fm, KazanimSutunlari[MetinSutunu].genislik - 30));
        const QStringList& adSatirlari = *bulunan;
        const QString degerler[8] = {QString::number(i + 1), k.dersAdi, {}, QString::number(k.soruSayisi),
                                     SifirKontrol(k.dogru), SifirKontrol(k.yanlis), SifirKontrol(k.bos),
                                     Regional::format(k.yuzde, QStringLiteral("0.00"))};
        for (int c = 0; c < 8; ++c) {
            if (c == MetinSutunu) {
                metinler[c] += adSatirlari.join(satirSonu) + satirSonu;
                continue;
            }
            metinler[c] += degerler[c] + satirSonu;
            for (qsizetype e = 1; e < adSatirlari.size(); ++e)
                metinler[c] += satirSonu;
        }
    }
    for (int i = 0; i < 8; ++i)
        alanlar[i]->text = metinler[i];
}
