#include "lists/DersNetSatirRaporu.h"

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"

using report::SectionKind;

namespace {

struct Sutun {
    const char* baslik;
    const char* etiket;
    double sol, genislik;
};
// The class is named with its branch where the exam has several ("KÜÇÜKÇEKME / 12-SAYISAL"): its
// column holds the branch on a line and grows by the class below it.
const Sutun Sutunlar[] = {{"Numara", "lblNumara", 135, 1230},      {"Ad Soyad", "lblAdSoyad", 1365, 3600},
                          {"Sınıf", "lblSinif", 4965, 1500},       {"Soru Sayısı", "lblSoruSayisi", 6465, 1365},
                          {"Dogru", "lblDogru", 7830, 915},        {"Yanlış", "lblYanlis", 8745, 915},
                          {"Net", "lblNet", 9660, 915}};
constexpr double Satir = 270;
constexpr double Genislik = 10425;

report::Control& solaYasli(report::Control& c)
{
    c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return c;
}

} // namespace

const QString DersNetSatirRaporu::GrupAlani = QStringLiteral("Fld_ders");

DersNetSatirRaporu::DersNetSatirRaporu(const QString& ad, Ayarlar ayarlar, GridTable& sprOgrenci, const QString& baslik,
                                       Olculer o)
    : ListeRaporu(ad, std::move(ayarlar)), m_liste(sprOgrenci), m_baslik(baslik)
{
    printWidth = 135 + Genislik;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), o.ustYukseklik);
    solaYasli(etiket(ust, QStringLiteral("lblbaslik"), {135, 60, Genislik, Satir}, {}, 9));
    solaYasli(alan(ust, QStringLiteral("Field10"), {135, 60 + Satir + 60, Genislik, Satir}, 9));
    auto& grup = addGroup(QStringLiteral("GroupHeader1"), GrupAlani, o.grupYukseklik, QStringLiteral("GroupFooter1"), 0);
    // A course that goes on to another page is named there over its column headings again.
    grup.repeatOnEveryPage = o.basliklarGrupta;
    report::Section& dersBolumu = o.basliklarGrupta ? grup : ust;
    const double dersUst = o.basliklarGrupta ? 60 : 2 * (Satir + 60) + 60;
    solaYasli(etiket(dersBolumu, QStringLiteral("Label1"), {135, dersUst, 1080, Satir}, QStringLiteral("Ders Adı :"), 9));
    auto& ders = solaYasli(alan(dersBolumu, QStringLiteral("Field1"), {1215, dersUst, o.dersGenisligi, Satir}, 9));
    ders.dataField = GrupAlani;
    ders.setFont(QStringLiteral("Arial"), 9, true);
    solaYasli(etiket(dersBolumu, QStringLiteral("Label2"), {8550, dersUst, 795, Satir}, QStringLiteral("Tarih : "), 9));
    solaYasli(alan(dersBolumu, QStringLiteral("tarihim"), {9345, dersUst, 1224, Satir}, 9));
    const double basliklarUst = dersUst + Satir + 60;
    for (const Sutun& s : Sutunlar) {
        auto& b = etiket(dersBolumu, QLatin1String(s.etiket), {s.sol, basliklarUst, s.genislik, Satir},
                         QString::fromUtf8(s.baslik), 8);
        b.border.width = 15;
    }
    if (!o.basliklarGrupta) {
        auto& grupDersi = solaYasli(alan(grup, QStringLiteral("fld_ders"), {1710, 30, 5805, Satir}, 9));
        grupDersi.dataField = GrupAlani;
        grupDersi.setFont(QStringLiteral("Arial"), 9, true);
    }
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), o.detayYukseklik);
    for (int i = 0; i < 7; ++i)
        alan(detay, QStringLiteral("Field%1").arg(i + 2), {Sutunlar[i].sol, 0, Sutunlar[i].genislik, Satir}, 8).canGrow =
            i == 2;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void DersNetSatirRaporu::initialize()
{
    if (!fields().contains(GrupAlani))
        fields().add(GrupAlani);
}

void DersNetSatirRaporu::baslangic()
{
    m_sayac = 1;
    ortakBaslangic();
    sinavSatiriniYaz(QStringLiteral("lblbaslik"));
    control(QStringLiteral("Field10"))->text = m_baslik;
    control(QStringLiteral("tarihim"))->text = ctx().AktifSinavTarihi;
}

bool DersNetSatirRaporu::satiriYaz()
{
    if (m_sayac > m_liste.maxRows())
        return false;
    for (int c = 1; c <= 7; ++c)
        control(QStringLiteral("Field%1").arg(c + 1))->text = GetSprText(m_liste, m_sayac, c);
    return true;
}
