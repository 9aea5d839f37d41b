#include "analysis/BasariListeleri.h"

#include "analysis/GenelBasari.h"
#include "platform/grid/GridTable.h"
#include "platform/report/TextWrap.h"

using report::Section;
using report::SectionKind;
namespace bg = basarigrid;

namespace {

QString kirpik(const GridTable& g, int r, int c)
{
    return g.cellText(r, c).trimmed();
}

// The header lines of the two wide layouts.
BasariRaporuTemeli::Baslik genisBaslik(const char* sabit, const char* siniflar)
{
    return {{"Label15", {75, 75, 10350, 420}}, {"Label14", {75, 600, 10365, 285}}, {"Label18", {75, 915, 10365, 285}},
            {"Label19", {75, 1245, 10365, 285}}, {"Label17", {7560, 1560, 2880, 285}}, QString::fromUtf8(sabit),
            QString::fromUtf8(siniflar), QStringLiteral("Sınav Tarihi : ")};
}

} // namespace

ar_toplukonuanalizi::ar_toplukonuanalizi(const GridTable& konular, const BasariRaporBilgisi& bilgi)
    : BasariRaporuTemeli(QStringLiteral("ar_toplukonuanalizi"), bilgi,
                         genisBaslik("Genel Başarı Analizi", "Analizi Yapılan Sınıflar")),
      m_konular(konular)
{
    printWidth = 10650;
    Section& ust = sayfaBasligi(2295);
    addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("fldders"), 0, QStringLiteral("GroupFooter1"), 0);
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 570);
    sutun(ust, detay, "Label7", "Ders Adı", "Field1", 0, 2043, 1875, 420);
    sutun(ust, detay, "Label8", "Konu Adı", "Field2", 2043, 5382, 1875, 420);
    sutun(ust, detay, "Label9", "Soru Sayısı", "Field3", 7425, 750, 1875, 420);
    sutun(ust, detay, "Label10", "Ort. Doğru", "Field4", 8175, 750, 1875, 420);
    sutun(ust, detay, "Label11", "Ort. Yanlış", "Field5", 8925, 750, 1875, 420);
    sutun(ust, detay, "Label13", "% Başarı", "Field10", 9675, 855, 1875, 420);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_toplukonuanalizi::fetchData(bool& eof)
{
    eof = SatirSayaci > m_konular.maxRows();
    if (eof)
        return;
    const int r = SatirSayaci;
    if (m_bilgi.dersBazinda)
        fields().setValue(QStringLiteral("fldders"), kirpik(m_konular, r, bg::Ders));
    const QString konu = kirpik(m_konular, r, bg::Konu);
    const bool toplam = konu.contains(QStringLiteral("Genel Toplam"));
    for (const char* ad : {"Field2", "Field3", "Field4", "Field5", "Field10"})
        control(QString::fromLatin1(ad))->font.setBold(toplam);
    control(QStringLiteral("Field1"))->text = kirpik(m_konular, r, bg::Ders);
    control(QStringLiteral("Field2"))->text = konu;
    control(QStringLiteral("Field3"))->text = m_konular.cellText(r, bg::ToplamSoru);
    control(QStringLiteral("Field4"))->text = m_konular.cellText(r, bg::OrtDogru);
    control(QStringLiteral("Field5"))->text = m_konular.cellText(r, bg::OrtYanlis);
    control(QStringLiteral("Field10"))->text = m_konular.cellText(r, bg::Yuzde);
    ++SatirSayaci;
}

ar_topluSINIFanalizi::ar_topluSINIFanalizi(const GridTable& sprgrafik, const BasariRaporBilgisi& bilgi)
    : BasariRaporuTemeli(QStringLiteral("ar_topluSINIFanalizi"), bilgi,
                         {{"Label15", {0, 0, 7530, 420}}, {"Label14", {45, 525, 7530, 255}}, {"Label19", {0, 795, 7530, 300}},
                          {"Label20", {0, 1200, 7530, 300}}, {"Label17", {4650, 1545, 2880, 270}},
                          QStringLiteral("Sınıfların Dersler Bazında % Başarıları"),
                          QStringLiteral("Analiz Yapılan Sınıflar"), QStringLiteral("Sınav Tarihi: ")}),
      m_sprgrafik(sprgrafik)
{
    printWidth = 7680;
    Section& ust = sayfaBasligi(2265);
    addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("fldders"), 0, QStringLiteral("GroupFooter1"), 0);
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 675);
    sutun(ust, detay, "Label7", "Ders Adı", "Field1", 0, 2043, 1845, 420);
    sutun(ust, detay, "Label8", "Sınıf", "Field2", 2043, 3126, 1845, 420);
    sutun(ust, detay, "Label18", "Öğrenci Sayısı", "Field11", 5169, 1470, 1845, 420);
    sutun(ust, detay, "Label13", "% Başarı", "Field10", 6639, 855, 1845, 420);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_topluSINIFanalizi::fetchData(bool& eof)
{
    eof = SatirSayaci > m_sprgrafik.maxRows();
    if (eof)
        return;
    const int r = SatirSayaci;
    fields().setValue(QStringLiteral("fldders"), kirpik(m_sprgrafik, r, bg::Ders));
    control(QStringLiteral("Field1"))->text = kirpik(m_sprgrafik, r, bg::Ders);
    control(QStringLiteral("Field2"))->text = kirpik(m_sprgrafik, r, bg::Konu);
    control(QStringLiteral("Field11"))->text = m_sprgrafik.cellText(r, bg::Dogru);
    control(QStringLiteral("Field10"))->text = m_sprgrafik.cellText(r, bg::Yuzde);
    ++SatirSayaci;
}

ar_KonuyaGoreGeriBesleme::ar_KonuyaGoreGeriBesleme(const GridTable& konular, const BasariRaporBilgisi& bilgi)
    : BasariRaporuTemeli(QStringLiteral("ar_KonuyaGoreGeriBesleme"), bilgi,
                         genisBaslik("KONUYA GÖRE GERİ BESLEME RAPORU", "")),
      m_konular(konular)
{
    printWidth = 10650;
    Section& ust = sayfaBasligi(2295);
    // Each class and course opens its own block of the table with its name: the page header
    // names the course of the page's first line only, and a page may hold the topics of two.
    Section& grup =
        addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("fldders"), 330, QStringLiteral("GroupFooter1"), 0);
    constexpr double TabloGenisligi = 6240 + 4200;
    grup.addShape(QStringLiteral("Shpfldders"), {0, 0, TabloGenisligi, 330}).lineWeight = 10;
    report::Control& grupAdi = grup.addTextBox(QStringLiteral("fldders"), {40, 30, TabloGenisligi - 80, 270});
    grupAdi.dataField = QStringLiteral("fldders");
    grupAdi.setFont(QStringLiteral("Arial"), 9, true);
    grupAdi.alignment = 0x0001 | 0x0080;
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 495);
    sutun(ust, detay, "Label8", "Konu Adı", "FLD_KONU_ADI", 0, 3120, 1875, 420, true);
    sutun(ust, detay, "Label7", "Yanlış Cevaplanan Soru Numaraları", "FLD_YANLIS_SORULAR", 3120, 1620, 1875, 420, true);
    sutun(ust, detay, "Label9", "Doğru C %", "FLD_BASARI_ORANI", 4740, 750, 1875, 420, true);
    sutun(ust, detay, "Label21", "Yanlış C Sayısı", "FLD_YANLIS_CEVAP_SAYISI", 5490, 750, 1875, 420, true);
    sutun(ust, detay, "Label13", "Konuda Eksiği Bulunan Öğrenciler", "FLD_YANLIS_OGRENCILER", 6240, 4200, 1875, 420, true);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_KonuyaGoreGeriBesleme::fetchData(bool& eof)
{
    eof = SatirSayaci > m_konular.maxRows();
    if (eof)
        return;
    const int r = SatirSayaci;
    m_grup = kirpik(m_konular, r, bg::Sinif) + QLatin1Char(' ') + kirpik(m_konular, r, bg::Ders);
    fields().setValue(QStringLiteral("fldders"), m_grup);
    // The header names the class and course of the line laid out, from the first page on.
    control(QStringLiteral("Label19"))->text = m_grup;
    control(QStringLiteral("FLD_KONU_ADI"))->text = kirpik(m_konular, r, bg::Konu);
    control(QStringLiteral("FLD_YANLIS_SORULAR"))->text = kirpik(m_konular, r, bg::YanlisSorular);
    control(QStringLiteral("FLD_BASARI_ORANI"))->text = m_konular.cellText(r, bg::Yuzde);
    control(QStringLiteral("FLD_YANLIS_OGRENCILER"))->text = m_konular.cellText(r, bg::YanlisOgrenciler);
    control(QStringLiteral("FLD_YANLIS_CEVAP_SAYISI"))->text = m_konular.cellText(r, bg::Yanlis);
    ++SatirSayaci;
}

void ar_KonuyaGoreGeriBesleme::sectionFormat(Section& bolum)
{
    if (bolum.name().compare(QLatin1String("Detail"), Qt::CaseInsensitive) != 0)
        return;
    control(QStringLiteral("Label19"))->text = m_grup;
    // The line is as tall as its tallest text, and never lower than 500 twips.
    double h = 500;
    for (const char* ad : {"FLD_KONU_ADI", "FLD_YANLIS_SORULAR", "FLD_YANLIS_OGRENCILER"}) {
        const report::Control& c = *control(QString::fromLatin1(ad));
        h = std::max(h, report::wrappedSize(c.font, c.text, c.rect.width(), c.alignment).height());
    }
    for (report::Control* c : {control(QStringLiteral("FLD_KONU_ADI")), control(QStringLiteral("FLD_YANLIS_SORULAR")),
                               control(QStringLiteral("FLD_BASARI_ORANI")), control(QStringLiteral("FLD_YANLIS_CEVAP_SAYISI")),
                               control(QStringLiteral("FLD_YANLIS_OGRENCILER"))}) {
        c->rect.setHeight(h);
        control(QStringLiteral("Shp") + c->name)->rect.setHeight(h);
    }
    bolum.height = h;
}
