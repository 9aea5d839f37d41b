#include "analysis/ar_madde_analizi.h"

#include "analysis/MaddeSonucTablosu.h"
#include "core/ExamCatalogue.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::Control;
using report::Section;
using report::SectionKind;

namespace ms = maddesonuc;

namespace {

constexpr int Orta = 0x0004 | 0x0080;
constexpr int Sol = 0x0001 | 0x0080;
constexpr double BaslikUst = 1000, BaslikYuksekligi = 500, SatirYuksekligi = 250;

struct Sutun {
    QString baslik;
    QString alan;
    int grid;      // the grid column the field prints
    double yatay;  // widths in the two layouts, 0 where the layout has no such column
    double dik;
};

QList<Sutun> sutunlar(const MaddeRaporBicimi& b)
{
    return {{"Soru No", "fld1", 1, 600, 500},
            {"Kitap", "fld2", 2, 500, 450},
            {"Konu Adı", "Field24", ms::Konu, 3000, 0},
            {"Doğru Cevap", "fld3", 3, 800, 600},
            {"A", "fld4", 4, 500, 400},
            {"B", "fld5", 5, 500, 400},
            {"C", "fld6", 6, 500, 400},
            {"D", "fld7", 7, 500, 400},
            {"Boş Sayısı", "fld8", 8, 700, 550},
            {"Doğru Sayısı", "fld9", 9, 700, 550},
            {"Yanlış Sayısı", "fld10", 10, 700, 550},
            {"%A", "fld11", 11, 650, 550},
            {"%B", "fld12", 12, 650, 550},
            {"%C", "fld13", 13, 650, 550},
            {"%D", "fld14", 14, 650, 550},
            {b.bosBasligi, "fld15", 15, 700, 600},
            {"% Doğru", "fld16", 16, 700, 600},
            {"% Yanlış", "fld17", 17, 700, 600},
            {"Zorluk Derecesi", "fldZorluk", ms::Zorluk, 1200, 1100},
            {"Ayırt Etme Güçlüğü", "fldAyirt", ms::AyirtEtme, 1300, 1200}};
}

void stil(Control& c, double boy, bool koyu, bool italik, const QColor& yazi, const QColor& zemin, bool seffaf)
{
    c.setFont(QStringLiteral("Arial"), boy, koyu, italik);
    c.foreColor = yazi;
    c.backColor = zemin;
    c.transparent = seffaf;
}

} // namespace

const MaddeRaporBicimi ar_madde_analizi::Yatay{QStringLiteral("ar_madde_analizi"), true, 600, 360, 260, 360, true,
                                               true, QStringLiteral("% Boş"), true, false};
const MaddeRaporBicimi ar_madde_analizi::Dik{QStringLiteral("ar_maddeDik_analizi"), false, 350, 360, 350, 360, false,
                                             false, QStringLiteral("%  Boş"), false, true};

ar_madde_analizi::ar_madde_analizi(const MaddeRaporBicimi& bicim) : Report(bicim.ad), m_bicim(bicim)
{
    const QList<Sutun> liste = sutunlar(bicim);
    double genislik = 0;
    for (const Sutun& s : liste)
        genislik += bicim.yatay ? s.yatay : s.dik;
    printWidth = genislik;

    addSection(SectionKind::ReportHeader, QStringLiteral("ReportHeader"), 0);
    Section& ph = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), BaslikUst + BaslikYuksekligi);
    const auto baslik = [&](const QString& ad, QRectF yer, double boy, int hiza) -> Control& {
        Control& c = ph.addLabel(ad, yer);
        c.setFont(QStringLiteral("Arial"), boy, true);
        c.alignment = hiza;
        return c;
    };
    baslik(QStringLiteral("Label1"), {0, 0, genislik - 1500, 300}, 10, Sol);
    baslik(QStringLiteral("Field21"), {genislik - 1500, 0, 1500, 300}, 8, 0x0002 | 0x0080);
    baslik(QStringLiteral("lbl_ders"), {0, 300, genislik / 2, 300}, 10, Sol);
    baslik(QStringLiteral("sinavtarih"), {genislik / 2, 300, genislik / 2, 300}, 9, 0x0002 | 0x0080);
    baslik(QStringLiteral("Label2"), {0, 600, genislik, 400}, 8, Sol);

    addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("fno"), 0, QStringLiteral("GroupFooter1"), 0);
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), SatirYuksekligi);
    double x = 0;
    int i = 0;
    for (const Sutun& s : liste) {
        const double w = bicim.yatay ? s.yatay : s.dik;
        if (w <= 0)
            continue;
        Control& b = baslik(QStringLiteral("Lbl%1").arg(++i), {x, BaslikUst, w, BaslikYuksekligi}, 7, Orta);
        b.text = s.baslik;
        b.border.width = 10;
        Control& f = detay.addTextBox(s.alan, {x, 0, w, SatirYuksekligi});
        f.setFont(QStringLiteral("Arial"), 8);
        f.alignment = s.alan == QLatin1String("Field24") ? Sol : Orta;
        f.border.width = 10;
        x += w;
    }
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
    Section& rf = addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 1500);
    const double ozetGenisligi = bicim.ayirtEtmeOzeti ? genislik / 2 : genislik;
    for (const QString& ad : {QStringLiteral("fldbasari"), QStringLiteral("fldAyirtEtme")}) {
        if (ad == QLatin1String("fldAyirtEtme") && !bicim.ayirtEtmeOzeti)
            break;
        Control& c = rf.addTextBox(ad, {ad == QLatin1String("fldbasari") ? 0 : ozetGenisligi, 150, ozetGenisligi, 1300});
        c.setFont(QStringLiteral("Arial"), 8);
        c.canGrow = true;
    }
}

void ar_madde_analizi::initialize()
{
    if (!fields().contains(QStringLiteral("fno")))
        fields().add(QStringLiteral("fno"));
}

void ar_madde_analizi::reportStart()
{
    m_satir = 1;
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, m_bicim.sol, m_bicim.ust, m_bicim.sag, m_bicim.alt);
    pageSetup.orientation = m_bicim.yatay ? report::Orientation::Landscape : report::Orientation::Portrait;
    tag = QStringLiteral("Madde Analizi");
    const auto& c = ctx();
    SinavBilgiSatiriniYaz(*control(QStringLiteral("Label1")), false, QStringLiteral("Madde Analizi - "));
    control(QStringLiteral("sinavtarih"))->text =
        QStringLiteral("Sınav Tarihi : ") +
        (m_bicim.kayitliTarih ? SinavTarihiGetir(c.AktifSinavNo, false, c.AktifYil) : c.AktifSinavTarihi);
    control(QStringLiteral("lbl_ders"))->text = m_kaynak.dersBasligi + QStringLiteral(" Dersi");
    QString siniflar = QStringLiteral("Madde Analizinde Kullanılan Sınıflar : ");
    for (const QString& s : m_kaynak.siniflar)
        siniflar += s + QStringLiteral(" - ");
    siniflar.chop(3);
    control(QStringLiteral("Label2"))->text = siniflar;
    fields().setValue(QStringLiteral("fno"), QVariant());
}

void ar_madde_analizi::hucreBicimi(Control& alan, bool isaretli, bool toplam)
{
    const QColor siyah(Qt::black), beyaz(Qt::white);
    if (m_bicim.koyuZemin) {
        if (isaretli)
            stil(alan, 9, true, true, beyaz, siyah, false);
        else
            stil(alan, 8, false, false, siyah, beyaz, true);
        if (toplam)
            stil(alan, 7, true, false, beyaz, siyah, false);
    } else {
        if (isaretli)
            stil(alan, 9, true, true, siyah, beyaz, alan.transparent);
        else
            stil(alan, 8, false, false, siyah, beyaz, alan.transparent);
        if (toplam)
            stil(alan, 7, true, false, siyah, beyaz, alan.transparent);
    }
}

void ar_madde_analizi::fetchData(bool& eof)
{
    GridTable& g = *m_kaynak.Spread;
    if (m_satir > g.maxRows()) {
        eof = true;
        return;
    }
    eof = false;
    const int r = m_satir;
    if (const double no = Regional::val(GetSprText(g, r, ms::SoruNo)); no > 0)
        fields().setValue(QStringLiteral("fno"), no);
    const bool toplamSatiri = GetSprText(g, r, ms::DogruCevap) == QLatin1String("TOPLAM");
    for (int c = 1; c <= 17; ++c) {
        Control& alan = *control(QStringLiteral("fld%1").arg(c));
        const QString metin = GetSprText(g, r, c);
        if (c == ms::YuzdeDogru) {
            const QColor yazi = m_bicim.koyuZemin && toplamSatiri ? QColor(Qt::white) : QColor(Qt::black);
            alan.setFont(QStringLiteral("Arial"), 8, toplamSatiri);
            alan.foreColor = yazi;
            if (m_bicim.koyuZemin) {
                alan.backColor = toplamSatiri ? QColor(Qt::black) : QColor(Qt::white);
                alan.transparent = !toplamSatiri;
            }
            control(QStringLiteral("fldZorluk"))->text = toplamSatiri ? GetSprText(g, r, ms::Zorluk, true) : QString();
            control(QStringLiteral("fldAyirt"))->text = toplamSatiri ? GetSprText(g, r, ms::AyirtEtme, true) : QString();
        } else {
            hucreBicimi(alan, g.backColor(r, c) == ms::isaretRengi(),
                        metin.toUpper() == QLatin1String("TOPLAM"));
        }
        alan.text = metin;
    }
    if (Control* konu = control(QStringLiteral("Field24")))
        konu->text = GetSprText(g, r, ms::Konu);
    ++m_satir;
}

void ar_madde_analizi::sectionFormat(Section& bolum)
{
    // Each page header shows its own page, whenever the engine formats it.
    if (bolum.kind() == SectionKind::PageHeader)
        control(QStringLiteral("Field21"))->text = QStringLiteral("Sayfa : ") + QString::number(pageNumber());
    else if (bolum.kind() == SectionKind::ReportFooter) {
        control(QStringLiteral("fldbasari"))->text = m_kaynak.txtbasari;
        if (Control* c = control(QStringLiteral("fldAyirtEtme")))
            c->text = m_kaynak.txtAyirtEtmeGucu;
    }
}

void ar_madde_analizi::toolbarClick(report::Tool& arac)
{
    QString ad = QStringLiteral("Madde Analizi");
    RaporToolbarClick(*this, arac, ad);
}

void ar_madde_analizi::reportEnd()
{
    DurdurAraciniKapat(*this);
}
