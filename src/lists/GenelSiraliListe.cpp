#include "lists/GenelSiraliListe.h"

#include "core/WorkingContext.h"

using report::Control;
using report::Section;
using report::SectionKind;

namespace {

constexpr int Orta = 0x0004 | 0x0080;
constexpr int Sol = 0x0001 | 0x0080;
constexpr int Sag = 0x0002 | 0x0080;
constexpr double SatirYuksekligi = 250;

Control& etiket(Section& s, const QString& ad, QRectF yer, const QString& metin, double boy = 7, bool koyu = true)
{
    Control& c = s.addLabel(ad, yer, metin);
    c.setFont(QStringLiteral("Arial"), boy, koyu);
    c.alignment = Orta;
    c.multiLine = true;
    c.border.width = 10;
    return c;
}

} // namespace

GenelSiraliListe::GenelSiraliListe(const GenelListeBicimi& bicim, SiraliListeKaynagi kaynak)
    : SiraliListeCercevesi(bicim.ad, kaynak, bicim.bosluklar, QStringLiteral("Genel Sıralı Liste")), m_bicim(bicim)
{
    printWidth = bicim.genislik;
    const double w = bicim.genislik;
    addSection(SectionKind::ReportHeader, QStringLiteral("ReportHeader"), 0);
    m_sayfaBasligi = &addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), SutunUstu + 3 * 300);
    Section& ph = *m_sayfaBasligi;
    const auto baslik = [&](const QString& ad, QRectF yer, double boy, int hiza) -> Control& {
        Control& c = ph.addTextBox(ad, yer);
        c.setFont(QStringLiteral("Arial"), boy, true);
        c.alignment = hiza;
        c.multiLine = true;
        return c;
    };
    baslik(QStringLiteral("Label1"), {0, 0, w, 500}, 10, Orta).text = QStringLiteral("GENEL SIRALI LİSTE");
    baslik(QStringLiteral("Label12"), {0, 500, w, 300}, 10, Orta).text = QStringLiteral("GENEL SIRALI LİSTE");
    Control& param = baslik(QStringLiteral("fld_ortalamalar"), {0, 820, w, 760}, 7, Sol);
    param.font.setBold(false);
    param.visible = bicim.parametreGorunur;
    if (bicim.grupSatiri) {
        baslik(QStringLiteral("Label36"), {0, 1600, 800, 270}, 9, Sol);
        Control& grup = baslik(QStringLiteral("Field11"), {800, 1600, 3000, 270}, 9, Sol);
        grup.dataField = QStringLiteral("Field16");
    } else {
        baslik(QStringLiteral("Field11"), {0, 1600, 2000, 270}, 8, Sol);
    }
    baslik(QStringLiteral("tarih"), {w - 3000, 1600, 3000, 270}, 8, Sag);
    if (bicim.grupSatiri) {
        Section& g = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Field16"), 0,
                              QStringLiteral("GroupFooter1"), 350);
        g.newPage = report::NewPage::Before;
    }
    m_detay = &addSection(SectionKind::Detail, QStringLiteral("Detail"), SatirYuksekligi);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

double GenelSiraliListe::sutun(const QString& baslik, const QString& alan, double genislik, int hiza)
{
    etiket(*m_sayfaBasligi, QStringLiteral("Lbl_") + alan, {x, SutunUstu, genislik, basliksatiri * 300.0}, baslik);
    Control& f = m_detay->addTextBox(alan, {x, 0, genislik, SatirYuksekligi});
    f.setFont(QStringLiteral("Arial"), 7);
    f.alignment = hiza;
    f.border.width = 10;
    x += genislik;
    return x - genislik;
}

double GenelSiraliListe::ders(const QString& baslik, const QStringList& alanlar, const QStringList& altBasliklar,
                              const QList<double>& genislikler)
{
    const double sol = x;
    double toplam = 0;
    for (double g : genislikler)
        toplam += g;
    const double altUst = SutunUstu + (basliksatiri - 1) * 300.0;
    etiket(*m_sayfaBasligi, QStringLiteral("Lbl_") + alanlar.first() + QStringLiteral("_baslik"),
           {sol, SutunUstu + (basliksatiri - 2) * 300.0, toplam, 300}, baslik);
    for (int i = 0; i < alanlar.size(); ++i) {
        etiket(*m_sayfaBasligi, QStringLiteral("Lbl_") + alanlar.at(i), {x, altUst, genislikler.at(i), 300},
               altBasliklar.at(i));
        Control& f = m_detay->addTextBox(alanlar.at(i), {x, 0, genislikler.at(i), SatirYuksekligi});
        f.setFont(QStringLiteral("Arial"), 7);
        f.alignment = Orta;
        f.border.width = 10;
        x += genislikler.at(i);
    }
    return sol;
}

void GenelSiraliListe::ustBaslik(const QString& ad, const QString& metin, double sol, double sag)
{
    etiket(*m_sayfaBasligi, ad, {sol, SutunUstu, sag - sol, 300}, metin);
}

void GenelSiraliListe::baslat()
{
    yaz(QStringLiteral("Label1"), BaslikSatiri(kaynak().aciklama, m_bicim.kttBasligi));
    yaz(QStringLiteral("tarih"), QStringLiteral("Tarih : ") + ctx().AktifSinavTarihi);
    yaz(QStringLiteral("Label12"), m_bicim.basliklar.value(kaynak().sira, m_bicim.ilkBaslik));
    if (const QString satirlar = ParametreSatirlari(); !satirlar.isNull())
        yaz(QStringLiteral("fld_ortalamalar"), satirlar);
    else
        yaz(QStringLiteral("fld_ortalamalar"), QString());
    if (m_bicim.grupSatiri)
        yaz(QStringLiteral("Label36"), kaynak().sira == SubeyeGore ? QStringLiteral("ŞUBE : ") : QStringLiteral("SINIF : "));
    ailedenBaslat();
}

void GenelSiraliListe::sectionFormat(report::Section& bolum)
{
    // Each page header shows its own page.
    if (bolum.kind() == SectionKind::PageHeader && !m_bicim.grupSatiri)
        yaz(QStringLiteral("Field11"), QStringLiteral("Sayfa : ") + QString::number(pageNumber()));
}
