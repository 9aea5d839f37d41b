#include "analysis/ar_Ders_konuanalizi.h"

#include "core/TextHelpers.h"
#include "platform/regional/Regional.h"
#include "platform/report/Fonts.h"
#include "platform/report/TextWrap.h"
#include "reports/RaporKiti.h"

#include <QRegularExpression>

using report::Section;
using report::SectionKind;

namespace {

constexpr double SinifSol = 500;
constexpr double SinifGenisligi = 1100;     // the class column's designed width
constexpr double EnGenisSinif = 4000;       // beyond it a name wraps, and the bars keep their room
constexpr double CubukSag = 10700;          // where a bar of 100 % ends

// The class column's width: its designed width, or the longest class name on one line in the
// column's font with a little room beside it, as far as EnGenisSinif.
double sinifGenisligi(const QVector<SinifKonuSatiri>& satirlar)
{
    const QFont yazi = report::drawingFont(report::makeFont(QStringLiteral("Arial"), 8));
    double genislik = SinifGenisligi;
    for (const SinifKonuSatiri& s : satirlar)
        while (genislik < EnGenisSinif && !report::fitsOneLine(yazi, s.sinif, genislik - 60))
            genislik = std::min(EnGenisSinif, genislik + 50);
    return genislik;
}

} // namespace

ar_Ders_konuanalizi::ar_Ders_konuanalizi(const QVector<SinifKonuSatiri>& konularX)
    : KonuRaporuTemeli(QStringLiteral("ar_Ders_konuanalizi")), m_satirlar(konularX)
{
    // What the class column takes beyond its design moves the percentage and the bars right.
    const double kayma = sinifGenisligi(konularX) - SinifGenisligi;
    const double cubukSol = 2600 + kayma;
    m_cubukAlani = CubukSag - cubukSol;
    printWidth = 11000;
    Section& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 750);
    yazi(ust.addLabel(QStringLiteral("Label5"), {0, 0, 11000, 330}, QStringLiteral("Konular Bazında Sınıfların %Net Başarı Sıralaması")),
         true, Orta)
        .setFont(QStringLiteral("Arial"), 11, true);
    yazi(ust.addLabel(QStringLiteral("Label6"), {0, 400, 11000, 300}), true, Sol);

    Section& ders = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("fld_ders"), 350, QStringLiteral("GroupFooter1"), 0);
    auto& dersAdi = yazi(ders.addTextBox(QStringLiteral("fld_ders"), {0, 50, 11000, 300}), true, Sol);
    dersAdi.dataField = QStringLiteral("fld_ders");
    dersAdi.setFont(QStringLiteral("Arial"), 10, true);

    Section& konu = addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("fld_konu"), 700, QStringLiteral("GroupFooter2"), 100);
    // A course and a topic whose classes go on over the next page head them there again.
    ders.repeatOnEveryPage = true;
    konu.repeatOnEveryPage = true;
    yazi(konu.addLabel(QStringLiteral("Field15"), {0, 50, 800, Satir}, QStringLiteral("Konu  :")), true, Sol);
    yazi(konu.addTextBox(QStringLiteral("fld_konu"), {800, 50, 6000, Satir}), true, Sol).dataField = QStringLiteral("fld_konu");
    yazi(konu.addTextBox(QStringLiteral("field1"), {7000, 50, 4000, Satir}), false, Sol);
    hucre(konu, QStringLiteral("Field14"), {0, 400, 500, 300}, QStringLiteral("Sr"), true, Orta);
    hucre(konu, QStringLiteral("Field12"), {SinifSol, 400, SinifGenisligi + kayma, 300}, QStringLiteral("      Sınıf"), true,
          Sol);
    hucre(konu, QStringLiteral("Field13"), {1600 + kayma, 400, 900, 300}, QStringLiteral("% Net"), true, Orta);
    const struct {
        const char* ad;
        const char* metin;
        double oran;
    } olcek[] = {{"Field16", "25", 0.25}, {"Field18", "50", 0.5}, {"Field17", "75", 0.75}, {"Field19", "100", 1}};
    for (const auto& o : olcek)
        yazi(konu.addLabel(QString::fromLatin1(o.ad), {cubukSol + m_cubukAlani * o.oran - 400, 400, 400, 300},
                           QString::fromLatin1(o.metin)),
             true, 0x0002 | 0x0080);

    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    yazi(detay.addTextBox(QStringLiteral("Field5"), {0, 0, 500, Satir}), false, Orta);
    yazi(detay.addTextBox(QStringLiteral("Field3"), {SinifSol, 0, SinifGenisligi + kayma, Satir}), false, Sol);
    yazi(detay.addTextBox(QStringLiteral("Field4"), {1600 + kayma, 0, 900, Satir}, QStringLiteral("% 999.99")), false, Orta);
    auto& cubuk = detay.addShape(QStringLiteral("Shp"), {cubukSol, 40, 0, Satir - 80});
    cubuk.backColor = QColor(90, 130, 200);
    cubuk.transparent = false;
    const struct {
        const char* ad;
        double oran;
    } cizgiler[] = {{"Field6", 0.25}, {"Field7", 0.5}, {"Field10", 0.75}, {"Field11", 1}};
    for (const auto& c : cizgiler) {
        const double x = cubukSol + m_cubukAlani * c.oran;
        detay.addLine(QString::fromLatin1(c.ad), {x, 0}, {x, Satir}).lineWeight = 5;
    }
}

void ar_Ders_konuanalizi::initialize()
{
    for (const char* alan : {"Fld_Konu", "Fld_Ders"})
        if (!fields().contains(QString::fromLatin1(alan)))
            fields().add(QString::fromLatin1(alan));
}

void ar_Ders_konuanalizi::reportStart()
{
    KonuRaporuTemeli::reportStart();
    tag = QStringLiteral("Sınıf - Konu Net Başarı Sıralaması");
    SinavBilgiSatiriniYaz(*control(QStringLiteral("Label6")), true);
    m_satir = 1;
    m_sira = 1;
    m_ders.clear();
    m_konu.clear();
}

void ar_Ders_konuanalizi::fetchData(bool& eof)
{
    if (m_satir > m_satirlar.size()) {
        eof = true;
        return;
    }
    eof = false;
    const SinifKonuSatiri& s = m_satirlar.at(m_satir - 1);
    if (s.ders != m_ders) {
        m_ders = s.ders;
        m_sira = 1;
    }
    if (s.konu != m_konu) {
        m_konu = s.konu;
        m_sira = 1;
    }
    fields().setValue(QStringLiteral("fld_Ders"), m_ders);
    fields().setValue(QStringLiteral("fld_Konu"), m_konu);
    control(QStringLiteral("field1"))->text = m_ders;
    control(QStringLiteral("Field3"))->text = s.sinif;
    // The percentage as a number reads: decimal comma, no trailing zeros.
    QString yuzde = Regional::format(s.yuzde, QStringLiteral("0.00"));
    while (yuzde.endsWith(QLatin1Char('0')))
        yuzde.chop(1);
    if (yuzde.endsWith(QLatin1Char(',')))
        yuzde.chop(1);
    control(QStringLiteral("Field4"))->text = QStringLiteral("% ") + yuzde;
    control(QStringLiteral("Field5"))->text = QString::number(m_sira);
    ++m_satir;
    ++m_sira;
}

double ar_Ders_konuanalizi::CubukGenisligi(const QString& yuzdeMetni, double alan)
{
    // The leading whole number: the decimal comma ends it.
    static const QRegularExpression sayi(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = sayi.match(StrDegistir(yuzdeMetni, QStringLiteral("%"), QString()));
    const double deger = m.hasMatch() ? m.captured(1).toDouble() : 0;
    return deger < 0 ? 0 : deger * alan / 100;
}

void ar_Ders_konuanalizi::sectionFormat(report::Section& bolum)
{
    if (bolum.name().compare(QLatin1String("Detail"), Qt::CaseInsensitive) != 0)
        return;
    control(QStringLiteral("Shp"))->rect.setWidth(CubukGenisligi(control(QStringLiteral("Field4"))->text, m_cubukAlani));
}
