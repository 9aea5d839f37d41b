#include "analysis/ar_KonuAnalizi_FazlaSinav.h"

#include "platform/grid/GridTable.h"
#include "reports/RaporKiti.h"

using report::Section;
using report::SectionKind;
namespace gk = gecmiskonu;

namespace {

// The detail fields left to right: name, heading, list column, width. The counts' columns are
// as wide as their bold heads need, and the name takes what they leave: a name of 24 letters and
// more shows whole.
struct Sutun {
    const char* alan;
    const char* baslik;
    int liste;
    double genislik;
};
constexpr Sutun Sutunlar[] = {
    {"fldOgrNo", "Öğrenci No", gk::LNo, 950},          {"fldAdSoyad", "Ad Soyad", gk::LAdSoyad, 2240},
    {"fldSinif", "Sınıf", gk::LSinif, 700},            {"fldDersAd", "Ders Adı", gk::LDers, 1400},
    {"fldKonuAd", "Konu Adı", gk::LKonu, 1820},        {"fldSoruSayisi", "Soru Sayısı", gk::LSoru, 960},
    {"fldDogru", "Doğru", gk::LDogru, 560},            {"fldYanlis", "Yanlış", gk::LYanlis, 560},
    {"fldBos", "Boş", gk::LBos, 500},                  {"fldNet", "Net", gk::LNet, 640},
    {"fldBasari", "% Başarı", gk::LBasari, 770}};

} // namespace

ar_KonuAnalizi_FazlaSinav::ar_KonuAnalizi_FazlaSinav(const GridTable& SpYazdir, gk::ListeTipi tip)
    : KonuRaporuTemeli(QStringLiteral("ar_KonuAnalizi_FazlaSinav")), m_liste(SpYazdir), m_tip(tip)
{
    printWidth = 11100;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    Section& grup = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("fldGroup"), 1050,
                             QStringLiteral("GroupFooter1"), 0);
    // A group that goes on to another page carries its titles and column headings there too.
    grup.repeatOnEveryPage = true;
    yazi(grup.addLabel(QStringLiteral("lblBaslik1"), {0, 50, 11100, 300}), true, Sol);
    yazi(grup.addLabel(QStringLiteral("lblBaslik2"), {0, 380, 11100, 300}), true, Sol).setFont(QStringLiteral("Arial"), 10,
                                                                                              true);
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    double x = 0;
    int n = 0;
    for (const Sutun& s : Sutunlar) {
        const int hiza = s.liste >= gk::LSoru && s.liste <= gk::LBasari ? Orta : Sol;
        hucre(grup, QStringLiteral("lblSutun%1").arg(++n), {x, 730, s.genislik, 300}, QString::fromUtf8(s.baslik), true,
              hiza);
        yazi(detay.addTextBox(QString::fromLatin1(s.alan), {x + 40, 0, s.genislik - 80, Satir}), false, hiza);
        x += s.genislik;
    }
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_KonuAnalizi_FazlaSinav::initialize()
{
    if (!fields().contains(QStringLiteral("fldGroup")))
        fields().add(QStringLiteral("fldGroup"));
}

void ar_KonuAnalizi_FazlaSinav::reportStart()
{
    KonuRaporuTemeli::reportStart();
    SinavBilgiSatiriniYaz(*control(QStringLiteral("lblBaslik1")), false);
    m_satir = 0;
}

void ar_KonuAnalizi_FazlaSinav::fetchData(bool& eof)
{
    do {
        if (++m_satir > m_liste.maxRows()) {
            eof = true;
            return;
        }
    } while (m_liste.cellText(m_satir, gk::LSoru).trimmed().isEmpty());
    eof = false;
    for (const Sutun& s : Sutunlar)
        control(QString::fromLatin1(s.alan))->text = m_liste.cellText(m_satir, s.liste);
    QString grup, baslik;
    switch (m_tip) {
    case gk::ListeTipi::Ogrenci:
        grup = m_liste.cellText(m_satir, gk::LNo);
        baslik = QStringLiteral("Konu Analizleri  (Öğrenci Bazında)");
        break;
    case gk::ListeTipi::Sinif:
        grup = m_liste.cellText(m_satir, gk::LSinif);
        baslik = QStringLiteral("Konu Analizleri  (Sınıf Bazında)");
        break;
    case gk::ListeTipi::Genel:
        baslik = QStringLiteral("Konu Analizleri  (Genel)");
        break;
    }
    fields().setValue(QStringLiteral("fldGroup"), grup);
    control(QStringLiteral("lblBaslik2"))->text = baslik;
}

void ar_KonuAnalizi_FazlaSinav::toolbarClick(report::Tool& arac)
{
    // The layout has no document name, so an export proposes none.
    QString ad = tag;
    RaporToolbarClick(*this, arac, ad);
}
