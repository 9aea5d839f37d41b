#include "exam/ar_cevapanahtari_ozel.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::SectionKind;

namespace {

struct Grup {
    const char* baslik;
    const char* onek;
    QList<int> dersler;
};
const Grup kGruplar[] = {{"Türkçe", "fldTur", {1}}, {"Mat.", "fldMat", {2, 3}}, {"Fen", "fldFen", {4, 5, 6}},
                         {"Sosyal", "fldSos", {7, 8}}, {"Y.Dil", "fldDil", {9}}, {"Din", "fldDin", {10}}};
const double kSolKenar[] = {120, 945, 1770, 2595, 3420, 4215};
constexpr int kSatir = 30;

double satirUstu(int n)
{
    return n <= 28 ? 960 + 210 * (n - 1) : (n == 29 ? 6810 : 6990);
}

const QString kYazi = QStringLiteral("Arial Narrow");

} // namespace

ar_cevapanahtari_ozel::ar_cevapanahtari_ozel(int kitapKolonu)
    : Report(QStringLiteral("ar_cevapanahtari_ozel")), m_kitapKolonu(kitapKolonu)
{
    printWidth = 2 * 5055;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    auto& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 7710);
    d.columnCount = 2;
    d.columnDirection = report::ColumnDirection::AcrossDown;
    auto& baslik = d.addLabel(QStringLiteral("lbl_baslik"), {120, 30, 4786, 495});
    baslik.setFont(kYazi, 9, true);
    baslik.alignment = Qt::AlignHCenter | Qt::AlignTop;
    for (int g = 0; g < 6; ++g) {
        const double sol = kSolKenar[g];
        const QString onek = QString::fromLatin1(kGruplar[g].onek);
        auto& sutun = d.addTextBox(onek + QStringLiteral("Baslik"), {sol, 660, 705, 6525},
                                   QString::fromUtf8(kGruplar[g].baslik));
        sutun.setFont(kYazi, 9, true);
        sutun.alignment = Qt::AlignHCenter | Qt::AlignTop;
        sutun.border.width = 15;
        for (int n = 1; n <= kSatir; ++n) {
            const double ust = satirUstu(n);
            d.addLabel(onek + QStringLiteral("No%1").arg(n), {sol + 45, ust, 250, 210}, QString::number(n))
                .setFont(kYazi, 8);
            d.addLabel(onek + QStringLiteral("Tire%1").arg(n), {sol + 300, ust, 100, 210}, QStringLiteral("-"))
                .setFont(kYazi, 8);
            d.addTextBox(onek + QString::number(n), {sol + 405, ust, 255, 210}).setFont(kYazi, 8, true);
        }
    }
    d.addLabel(QStringLiteral("lbldersane"), {120, 7305, 4808, 259}).setFont(kYazi, 9, true);
    d.addLine(QStringLiteral("Line1"), {75, 7695}, {5042, 7695});
    d.addLine(QStringLiteral("Line2"), {5055, 135}, {5055, 7600});
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_cevapanahtari_ozel::reportStart()
{
    RaporToolbarAyarla(*this);
    // Room for two blocks across (10110) and two down (15420) on A4 portrait.
    pageSetup.paperSize = report::Paper::A4;
    pageSetup.orientation = report::Orientation::Portrait;
    RaporBosluklariniAyarla(*this, 800, 600, 500, 400);
    tag = QStringLiteral("Cevap Anahtarı");
    report::Control* baslik = control(QStringLiteral("lbl_baslik"));
    baslik->text = ctx().AktifSinavAciklamasi;
    control(QStringLiteral("lbldersane"))->text = ctx().OkulIsmi;
    const int k = (m_kitapKolonu - 5) / 2; // 0..3
    m_harf = QString(QChar(u'A' + qBound(0, k, 3)));
    m_yerAlani = QStringLiteral("k_kitap_") + m_harf;
    m_cevapAlani = QStringLiteral("k_cevap_") + m_harf;
    baslik->text = (baslik->text.trimmed().isEmpty() ? QString() : baslik->text + QLatin1Char('\n'))
                   + ctx().AktifSinavKodu + QStringLiteral(" (-") + m_harf
                   + QStringLiteral("-) Kitapçığı Cevap Anahtarı");
    m_sayac = 1;
}

void ar_cevapanahtari_ozel::fetchData(bool& eof)
{
    if (m_sayac > 4) {
        eof = true;
        return;
    }
    eof = false;
    SoruSayBul();
    ++m_sayac;
}

void ar_cevapanahtari_ozel::SoruSayBul()
{
    for (const Grup& g : kGruplar)
        for (int n = 1; n <= kSatir; ++n)
            control(QString::fromLatin1(g.onek) + QString::number(n))->text.clear();
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        QMap<int, int> sayilar;
        {
            auto rs = sinavDb().openRecordset(QStringLiteral("Select * From SoruSayilari order by sr_derskodu"),
                                              db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                sayilar[int(N_TVALSayi(rs->value(QStringLiteral("sr_derskodu"))))] =
                    int(N_TVALSayi(rs->value(QStringLiteral("sr_sorusayisi"))));
        }
        for (const Grup& g : kGruplar) {
            int no = 0;
            for (int kod : g.dersler)
                for (int q = 1; q <= sayilar.value(kod) && no < kSatir; ++q)
                    control(QString::fromLatin1(g.onek) + QString::number(++no))->text = CevapGetir(kod, q);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SoruSayBul"), true);
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

QString ar_cevapanahtari_ozel::CevapGetir(int dersKodu, int yer)
{
    try {
        auto rs = sinavDb().openRecordset(
            QStringLiteral("Select %1 from kitap where k_kitapsira=4 and k_derskodu=? and %2=?").arg(m_cevapAlani, m_yerAlani),
            {dersKodu, yer}, db::RsType::Snapshot);
        return rs->eof() ? QString() : N_TVAR(rs->value(0), true).toString();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CevapGetir"), true);
        return {};
    }
}

void ar_cevapanahtari_ozel::reportEnd()
{
    report::Tool& kapat = viewer().tool(DurdurAraci);
    kapat.setCaption(QStringLiteral("&Kapat"));
    kapat.setTooltip(QStringLiteral("Çıkış"));
}

void ar_cevapanahtari_ozel::toolbarClick(report::Tool& arac)
{
    QString ad = QStringLiteral("Cevap Anahtarı");
    RaporToolbarClick(*this, arac, ad);
}
