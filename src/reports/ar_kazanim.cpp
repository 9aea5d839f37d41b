#include "reports/ar_kazanim.h"

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "platform/report/Section.h"
#include "platform/report/TextWrap.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Arial");
constexpr double BarSol = 9150, BarGenislik = 1914, BarYukseklik = 225;

struct Sutun {
    const char *baslik, *baslikMetni, *alan;
    double sol, genislik, punto;
    int gridSutunu;
};
const Sutun Sutunlar[8] = {
    {"Label1", "Ders Adı", "Field1", 0, 1260, 8.5, 1},      {"Label2", "Konu Adı", "Field2", 1260, 1440, 8.5, 2},
    {"Label10", "Soru No (A)", "Field3", 2700, 705, 7, 3},   {"Label33", "Kazanım", "Field4", 3405, 3624, 7, 7},
    {"Label4", "D", "Field5", 7029, 706, 8.5, 8},            {"Label5", "Y & B", "Field6", 7735, 706, 8.5, 9},
    {"Label6", "%D", "Field7", 8441, 706, 8.5, 10},          {"Label7", "0----------------------100", "Field8", 9147, 1914, 8.5, 0},
};

} // namespace

ar_kazanim::ar_kazanim() : Report(QStringLiteral("ar_kazanim"))
{
    report::Section& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1600);
    ust.addLabel(QStringLiteral("LblAnaBaslik"), {30, 0, 10989, 651}).setFont(Yazi, 11.5, true);
    ust.control(QStringLiteral("LblAnaBaslik"))->alignment = Qt::AlignHCenter | Qt::AlignTop;
    ust.addLabel(QStringLiteral("LblBaslik"), {30, 810, 7611, 285}).setFont(Yazi, 10, true);
    ust.addLabel(QStringLiteral("tarihLBL"), {7680, 810, 3375, 285}).setFont(Yazi, 9);
    ust.control(QStringLiteral("tarihLBL"))->alignment = Qt::AlignRight | Qt::AlignTop;
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 1020);
    for (const Sutun& s : Sutunlar) {
        report::Control& b =
            ust.addLabel(QString::fromLatin1(s.baslik), {s.sol, 1100, s.genislik, 450}, QString::fromUtf8(s.baslikMetni));
        b.setFont(Yazi, 9, true);
        b.border.width = 10;
        b.alignment = Qt::AlignCenter;
        report::Control& a = d.addTextBox(QString::fromLatin1(s.alan), {s.sol, 0, s.genislik, 340});
        a.setFont(Yazi, s.punto);
        a.border.width = 10;
        a.alignment = s.gridSutunu >= 8 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    }
    report::Control& bar = d.addShape(QStringLiteral("Shp"), {BarSol, 60, 0, BarYukseklik});
    bar.transparent = false;
    bar.backColor = QColor(70, 130, 180);
    bar.lineColor = QColor(70, 130, 180);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 360);
}

void ar_kazanim::reportStart()
{
    m_satir = 1;
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, 200, 200, 360, 360);
    pageSetup.orientation = report::Orientation::Portrait;
    const WorkingContext& c = ctx();
    control(QStringLiteral("LblAnaBaslik"))->text = c.OkulIsmi + QStringLiteral("\r\n") + QString::number(c.AktifSinavNo) +
                                                    QStringLiteral(". SINAV ") + c.AktifSinavAciklamasi.trimmed();
    control(QStringLiteral("tarihLBL"))->text = QStringLiteral("Sınav Tarihi : ") + c.AktifSinavTarihi;
    tag = control(QStringLiteral("LblBaslik"))->text;
}

void ar_kazanim::fetchData(bool& eof)
{
    if (!m_sprX || m_sprX->maxRows() < m_satir) {
        eof = true;
        return;
    }
    eof = false;
    for (int i = 0; i < 7; ++i)
        control(QString::fromLatin1(Sutunlar[i].alan))->text = GetSprText(*m_sprX, m_satir, Sutunlar[i].gridSutunu);
    // A line without a percentage (nothing counted) prints none and draws no bar.
    const QString yuzde = GetSprText(*m_sprX, m_satir, 10);
    m_yuzde = yuzde.trimmed().isEmpty() ? -1 : Regional::toDouble(yuzde);
    ++m_satir;
}

void ar_kazanim::sectionFormat(report::Section& bolum)
{
    if (bolum.kind() != SectionKind::Detail)
        return;
    // Every field takes the height of the tallest text, and the bar sits in the middle of it.
    double yukseklik = 340;
    for (const Sutun& s : Sutunlar) {
        const report::Control& a = *bolum.control(QString::fromLatin1(s.alan));
        yukseklik = std::max(yukseklik, report::wrappedSize(a.font, a.text, a.rect.width() - 60, a.alignment).height() + 60);
    }
    for (const Sutun& s : Sutunlar)
        bolum.control(QString::fromLatin1(s.alan))->rect.setHeight(yukseklik);
    report::Control& bar = *bolum.control(QStringLiteral("Shp"));
    bar.visible = m_yuzde > 0;
    bar.rect = QRectF(BarSol, (yukseklik - BarYukseklik) / 2, std::clamp(m_yuzde, 0.0, 100.0) * BarGenislik / 100,
                      BarYukseklik);
    bolum.height = yukseklik;
}

void ar_kazanim::toolbarClick(report::Tool& arac)
{
    RaporToolbarClick(*this, arac, tag);
}

void ar_kazanim::reportEnd()
{
    DurdurAraciniKapat(*this);
}
