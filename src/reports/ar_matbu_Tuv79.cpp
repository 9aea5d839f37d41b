#include "reports/ar_matbu_Tuv79.h"

#include "core/WorkingContext.h"
#include "platform/regional/Regional.h"
#include "platform/report/Section.h"
#include "reports/KarneBicimleri.h"
#include "reports/KartCevapBlogu.h"
#include "reports/SonucListesi.h"
#include "scoring/PuanlamaDegerleri.h"

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Tahoma");
const QString Sabit = QStringLiteral("Courier New");

struct Grup {
    const char *ad, *baslikAdi, *baslik, *satirBasligiAdi, *satirBasligi;
    double sol, anahtarUst, cevapUst, satirBasligiUst;
    std::vector<int> kodlar;
};
const Grup Gruplar[5] = {
    {"Trk", "L2", "Türkçe", "Label69", "Türkçe", 950, 2970, 3143, 2955, {1}},
    {"Mat", "L4", "Matematik", "Label68", "Mat.", 1880, 3315, 3489, 3300, {2, 3}},
    {"Fen", "L5", "Fen Bilgisi", "Label67", "Fen", 2810, 3665, 3835, 3650, {4, 5, 6}},
    {"Sos", "L3", "Sosyal Bilgiler", "Label66", "Sosyal", 3750, 4005, 4181, 3990, {7, 8}},
    {"Dil", "Label64", "Yabancı Dil", "Label65", "Y.Dil", 4675, 4355, 4527, 4340, {9}},
};
const char* const Satirlar[6] = {"Soru", "Dogru", "Yanlis", "Bos", "Net", "Yuzde"};
const double SatirUstleri[6] = {715, 1060, 1415, 1775, 2130, 2475};
constexpr double UzunKart = 5650, KisaKart = 4700;

QString anahtarAlani(int g)
{
    return QStringLiteral("cvp%1").arg(g + 1);
}

QString cevapAlani(int g)
{
    return QStringLiteral("cvp%1%1").arg(g + 1);
}

} // namespace

ar_matbu_Tuv79::ar_matbu_Tuv79()
    : KartCercevesi(QStringLiteral("ar_matbu_Tuv79"), {.belgeAdi = QStringLiteral("Sınav Sonuç Belgesi"),
                                                       .sol = 500,
                                                       .ust = 350,
                                                       .sag = 350,
                                                       .alt = 350,
                                                       .sinavSatiriAlani = {},
                                                       .tarihAlani = QStringLiteral("FldTarih")})
{
    // Printed onto a form whose boxes are already on the paper.
    layoutKind = report::LayoutKind::Fixed;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), UzunKart);
    m_detay = &d;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    const auto alan = [&](const char* ad, QRectF yer, double punto, bool kalin, int hiza) -> report::Control& {
        report::Control& c = d.addTextBox(QString::fromLatin1(ad), yer);
        c.setFont(Yazi, punto, kalin);
        c.alignment = hiza | Qt::AlignTop;
        return c;
    };
    alan("FldSinif", {75, 0, 870, 285}, 8.5, true, Qt::AlignHCenter);
    alan("FldOgrNumarasi", {990, 0, 1764, 285}, 8.5, true, Qt::AlignHCenter);
    alan("FldAdiSoyadi", {2850, 0, 3624, 285}, 8.5, true, Qt::AlignLeft);
    alan("FldKurumAdi", {6540, 30, 4404, 357}, 7, true, Qt::AlignLeft);
    alan("FldSbsPuani", {7845, 765, 1320, 285}, 10, true, Qt::AlignHCenter).setFont(Sabit, 10, true);
    alan("FldDershaneSira", {7845, 1110, 1320, 285}, 8.5, false, Qt::AlignLeft);
    alan("FldSinifSira", {7845, 1425, 1320, 285}, 8.5, false, Qt::AlignLeft);
    alan("FldSinavNo", {6675, 2190, 660, 285}, 8.5, false, Qt::AlignHCenter);
    alan("FldTarih", {7770, 2295, 1155, 285}, 8.5, true, Qt::AlignRight);
    alan("FldSnvOgrSay", {9330, 2310, 810, 285}, 8.5, false, Qt::AlignHCenter);
    alan("FldKitapcik", {7245, 2475, 315, 285}, 8.5, true, Qt::AlignLeft);
    KartKutusu(d, QStringLiteral("Label60"), {6585, 2475, 624, 285}, QStringLiteral("Kitapçık : "), Yazi, 6, true, false)
        .alignment = Qt::AlignLeft | Qt::AlignTop;

    // The result grid: one column per group and the total, one row per count.
    for (int g = 0; g <= 5; ++g) {
        const double sol = g < 5 ? Gruplar[g].sol : 5610;
        const QString onek = QStringLiteral("Fld") + (g < 5 ? QString::fromLatin1(Gruplar[g].ad) : QStringLiteral("Top"));
        if (g < 5) {
            KartKutusu(d, QString::fromLatin1(Gruplar[g].baslikAdi), {sol, 375, 900, 300}, QString::fromUtf8(Gruplar[g].baslik),
                       Yazi, 6, true, false);
            m_tablo.sutunlar.push_back({onek, Gruplar[g].kodlar});
        }
        for (int s = 0; s < 6; ++s)
            KartKutusu(d, onek + QString::fromLatin1(Satirlar[s]), {sol, SatirUstleri[s], 900, 300}, {}, Yazi, 8.5, false, false)
                .kind = report::ControlKind::TextBox;
    }
    m_tablo.toplamOnek = QStringLiteral("FldTop");
    m_tablo.yuzdeYazilir = false;

    // Key and answer lines, drawn from the box's top: the 11.5-pt letters are taller than the box.
    for (int g = 0; g < 5; ++g) {
        const Grup& gr = Gruplar[g];
        KartKutusu(d, QString::fromLatin1(gr.satirBasligiAdi), {30, gr.satirBasligiUst, 600, 300},
                   QString::fromUtf8(gr.satirBasligi), Yazi, 6, true, false);
        SabitYerKutusu(d, anahtarAlani(g), {1530, gr.anahtarUst, 8900, 140}, 11.5);
        SabitYerKutusu(d, cevapAlani(g), {1530, gr.cevapUst, 8900, 140}, 11.5);
        m_satirlar.satirlar.push_back(gr.kodlar);
    }
    m_satirlar.onluBloklar = true;
}

void ar_matbu_Tuv79::reportStart()
{
    pageSetup.paperSize = report::Paper::A4;
    KartCercevesi::reportStart();
    const WorkingContext& c = ctx();
    text(QStringLiteral("FldSinavNo"), QString::number(c.AktifSinavNo));
    text(QStringLiteral("FldKurumAdi"), c.OkulIsmi + QStringLiteral("\r\n") + c.AktifSinavAciklamasi.trimmed());
    m_sayfadakiKart = 0;
}

void ar_matbu_Tuv79::sectionFormat(report::Section& bolum)
{
    if (&bolum != m_detay)
        return;
    if (++m_sayfadakiKart == 3) {
        bolum.height = KisaKart;
        m_sayfadakiKart = 0;
    } else {
        bolum.height = UzunKart;
    }
}

void ar_matbu_Tuv79::kartiDoldur()
{
    text(QStringLiteral("FldSinif"), metin(2));
    text(QStringLiteral("FldOgrNumarasi"), metin(1));
    text(QStringLiteral("FldAdiSoyadi"), metin(3));
    text(QStringLiteral("FldKitapcik"), metin(26));
    puanVeSiralar(QStringLiteral("FldSbsPuani"), QStringLiteral("FldDershaneSira"), QStringLiteral("FldSinifSira"));
    text(QStringLiteral("FldSnvOgrSay"), m_kaynak->Sinif.cellText(1, 3));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });

    // The institution's average nets of the last list build beside the student's.
    const PuanlamaDegerleri& p = puanlama();
    const double ortalamalar[6] = {p.OrtNetDers[1], p.OrtNetMatematik, p.OrtNetFen, p.OrtNetSosyal, p.OrtNetDers[9], p.OrtNetToplam};
    for (size_t g = 0; g <= 5; ++g)
        text(m_tablo.alan(g, 5),
             BastakiSayi(text(m_tablo.alan(g, 0))) > 0 ? Regional::str(ortalamalar[g]) : QString());

    const std::vector<CevapSatiri> satirlar =
        CevapSatirlariniGetir(m_satirlar, m_kaynak->cevaplar, kitapciklar(), text(QStringLiteral("FldOgrNumarasi")));
    for (int g = 0; g < 5; ++g) {
        text(anahtarAlani(g), satirlar[size_t(g)].anahtar);
        text(cevapAlani(g), satirlar[size_t(g)].cevap);
    }
}
