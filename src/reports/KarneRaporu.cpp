#include "reports/KarneRaporu.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/regional/Regional.h"
#include "platform/report/Fonts.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/KarneBicimleri.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"
#include "reports/SonucListesi.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QFontMetricsF>

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Arial");

} // namespace

KarneRaporu::KarneRaporu(const QString& ad, Cerceve cerceve)
    : Report(ad), m_cevapTablosu(cerceve.cevapTablosu), m_cerceve(std::move(cerceve))
{
    printWidth = 10410;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 390)
        .addTextBox(QStringLiteral("fld_dersanead"), {0, 30, 10410, 285}, QStringLiteral("LGS SINAV SONUÇ BELGESİ"))
        .setFont(Yazi, 8, true);
    m_grup = &addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("f_no"), 5565, QStringLiteral("GroupFooter1"), 0);
    m_grup->newPage = report::NewPage::Before;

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
        {"Label3", "Label6", "snf", 30, 630, 1110, 1140, 1260, 795, "Sınıfı"},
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
    m_kart = std::make_unique<RaporGrafigi>(*m_grup, QStringLiteral("kart"),
                                            QRectF(60, 3240, m_cerceve.grafikGenisligi, 1720), 3,
                                            int(m_cerceve.grafikDersAdlari.size()));
    m_grup->addLabel(QStringLiteral("Label87"), {705, 2985, 7596, 285},
                     QStringLiteral("Netlerinizin Karşılaştırılmalı Grafik Gösterimi"))
        .setFont(Yazi, 9, true, false, true);

    // Question table: headings over both halves, and the fields of the detail.
    const char* basliklar[] = {"SN", "CV", "Ya", " Ders    /  Konu Adı"};
    const double solBasliklar[] = {0, 285, 570, 855};
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 4; ++i)
            kutu(QStringLiteral("Label%1").arg(79 + 4 * y + i), {solBasliklar[i] + 5250 * y, 5325, i == 3 ? 4290.0 : 285.0, 245},
                 QString::fromUtf8(basliklar[i]), true);
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 420);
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
    m_satirAraligi = QFontMetricsF(report::twipsFont(detay.controls().front()->font)).lineSpacing();
    connect(this, &Report::pageAdded, this, [this](int sayi) { satirlariAyir(pages().at(sayi - 1)); });
}

// Every line of the question table has the same height, so the fields are sized by their line
// count instead of being measured as wrapping text.
void KarneRaporu::tabloyuBoyutla(report::Section& detay)
{
    double alt = 420;
    for (const auto& c : detay.controls()) {
        const qsizetype satir = c->text.isEmpty() ? 1 : c->text.count(QLatin1Char('\n')) + 1;
        c->rect.setHeight(std::max(200.0, double(satir) * m_satirAraligi));
        alt = std::max(alt, c->rect.bottom());
    }
    detay.height = alt;
}

// The table's columns reach the page as one text each; every line is put on the page as a text
// of its own, which prints the same and goes out far faster than laying out many-line texts.
void KarneRaporu::satirlariAyir(report::Page& sayfa) const
{
    const size_t n = sayfa.items.size();
    for (size_t i = 0; i < n; ++i) {
        auto* t = std::get_if<report::TextItem>(&sayfa.items[i]);
        if (!t || !t->text.contains(QLatin1Char('\n')))
            continue;
        const QStringList satirlar = t->text.split(QLatin1Char('\n'));
        const QRectF yer = t->rect;
        const auto stil = t->style;
        t->text.clear(); // the item keeps its place in the list
        for (qsizetype k = 0; k < satirlar.size(); ++k)
            if (!satirlar[k].trimmed().isEmpty())
                sayfa.items.emplace_back(report::TextItem{
                    QRectF(yer.left(), yer.top() + double(k) * m_satirAraligi, yer.width(), m_satirAraligi), satirlar[k],
                    stil});
    }
}

report::Control& KarneRaporu::kutu(const QString& ad, QRectF yer, const QString& metin, bool kalin)
{
    report::Control& c = m_grup->addLabel(ad, yer, metin);
    c.setFont(Yazi, 8, kalin);
    c.border.width = 10;
    c.alignment = Qt::AlignCenter;
    return c;
}

void KarneRaporu::text(const QString& kontrol, const QString& metin)
{
    control(kontrol)->text = metin;
}

QString KarneRaporu::text(const QString& kontrol) const
{
    return control(kontrol)->text;
}

QString KarneRaporu::metin(int sutun) const
{
    return m_kaynak->spread.cellText(m_satir, sutun);
}

double KarneRaporu::deger(int sutun) const
{
    return N_TVALSayi(m_kaynak->spread.cellText(m_satir, sutun));
}

void KarneRaporu::initialize()
{
    fields().add(QStringLiteral("f_no"));
}

void KarneRaporu::reportStart()
{
    ImlecBekle();
    tag = m_cerceve.belgeAdi;
    OncekiNumara = QStringLiteral("1");
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, 350, 777, 350, 350);
    pageSetup.orientation = report::Orientation::Portrait;
    text(QStringLiteral("fld_dersanead"), SinavBilgiSatiri(true));
    SatirSayaci = 0;
    m_satir = 0;
    const auto vurgula = [&](const QString& baslik, const QString& deger, double punto) {
        report::Control* b = control(baslik);
        b->font.setPointSizeF(punto);
        b->font.setBold(true);
        b->font.setUnderline(true);
        control(deger)->font.setBold(true);
    };
    if (m_kaynak->Option1)
        vurgula(m_cerceve.option1Baslik, m_cerceve.option1Deger, 10);
    if (m_kaynak->Option2)
        vurgula(m_cerceve.option2Baslik, m_cerceve.option2Deger, m_cerceve.option2Punto);
    GrafikDersAdlari = QStringList{QString()} + m_cerceve.grafikDersAdlari;
    m_cevapTablosu.sifirla();
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

void KarneRaporu::fetchData(bool& eof)
{
    ++SatirSayaci;
    if (SatirSayaci > (m_tekSatir > 0 ? 1 : m_kaynak->spread.maxRows())) {
        eof = true;
        return;
    }
    m_satir = m_tekSatir > 0 ? m_tekSatir : SatirSayaci;
    const QString numara = metin(1);
    if (numara != OncekiNumara) {
        OncekiNumara = numara;
        m_cevapTablosu.bosalt(*this);
        if (report::Control* aciklama = control(QStringLiteral("aciklama")))
            aciklama->text.clear();
    }
    fields().setValue(QStringLiteral("f_no"), OncekiNumara);
    kartiDoldur();
    QString kitapcik = metin(26);
    m_cevapTablosu.CevapAnahtariGetir(*this, m_kaynak->cevaplar, kitapcik, OncekiNumara);
    eof = false;
}

void KarneRaporu::ogrenciBlogu()
{
    text(QStringLiteral("adsoyad"), metin(3));
    text(QStringLiteral("snf"), metin(2));
    text(QStringLiteral("snvKod"), ctx().AktifSinavKodu);
    text(QStringLiteral("ktp"), metin(26));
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
    const QString sinif = QString::number(SinifSayBul(m_kaynak->Sinif, N_TVAR(text(QStringLiteral("snf")))));
    const QString toplam = m_kaynak->Sinif.cellText(1, 3);
    const QString bolu = QStringLiteral("/");
    text(QStringLiteral("dersaneTM"), metin(29) + bolu + toplam);
    text(QStringLiteral("sinifTM"), metin(30) + bolu + sinif);
    text(QStringLiteral("dersaneFM"), metin(32) + bolu + toplam);
    text(QStringLiteral("sinifFM"), metin(33) + bolu + sinif);
}

void KarneRaporu::reportEnd()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    ImlecNormal();
    report::Tool& durdur = viewer().tool(DurdurAraci);
    durdur.setCaption(QStringLiteral("&Kapat"));
    durdur.setTooltip(QStringLiteral("Çıkış"));
}

void KarneRaporu::toolbarClick(report::Tool& arac)
{
    ImlecNormal();
    QString ad = QStringLiteral("Sınav Sonuç Belgesi");
    RaporToolbarClick(*this, arac, ad);
}

void KarneRaporu::sectionFormat(report::Section& bolum)
{
    if (&bolum == m_grup)
        NetGrafigiCiz();
    else if (&bolum == m_detay)
        tabloyuBoyutla(bolum);
}

double KarneRaporu::kurumOrtalamasi(int dersKodu)
{
    return puanlama().OrtNetDers[size_t(dersKodu)];
}

void KarneRaporu::NetGrafigiCiz()
{
    chart::ChartModel& m = m_kart->model();
    const int satirlar = int(GrafikDersAdlari.size()) - 1;
    m.setColumnCount(3);
    m.setRowCount(satirlar);
    static const QString Seriler[] = {QStringLiteral("Soru Sayısı"), QStringLiteral("Kurum Net Ortalaması"),
                                      QStringLiteral("Öğrenci Net Ortalaması")};
    for (int s = 1; s <= 3; ++s) {
        m.setColumn(s);
        for (int k = 1; k <= satirlar; ++k) {
            m.setRow(k);
            double v = 0;
            if (s == 1) {
                v = BastakiSayi(grafikSoru(k));
            } else if (s == 2) {
                v = grafikKurum(k);
            } else {
                v = Regional::parseNumber(grafikNet(k)).value_or(0.0);
                m.setRowLabel(GrafikDersAdlari[k]);
            }
            m.setColumnLabel(Seriler[s - 1]);
            m.setData(v);
        }
    }
    m.showLegend = true;
    m_kart->ciz();
}
