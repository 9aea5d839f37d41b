#include "reports/AR_KullanimHaritasi.h"

#include "core/ErrorReport.h"
#include "core/TurkishLetters.h"
#include "core/WorkingContext.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/report/PageFile.h"
#include "platform/report/Viewer.h"
#include "reports/RaporKiti.h"

using report::SectionKind;

AR_KullanimHaritasi::AR_KullanimHaritasi(QList<HaritaSatiri> satirlar)
    : Report(QStringLiteral("AR_KullanimHaritasi")), m_satirlar(std::move(satirlar))
{
    // The body is designed 10650 twips wide: two columns of 5325, the second heading over the second.
    printWidth = 10650;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 975);
    ust.addLabel(QStringLiteral("Label1"), {45, 165, 10380, 285}, QStringLiteral("KULLANIM HARİTASI"))
        .setFont(QStringLiteral("Arial"), 12);
    ust.addLabel(QStringLiteral("Label78"), {8760, 150, 735, 255}, QStringLiteral("Sayfa :"))
        .setFont(QStringLiteral("Arial"), 10);
    auto& sayfaNo = ust.addTextBox(QStringLiteral("Field4"), {9495, 150, 900, 255});
    sayfaNo.setFont(QStringLiteral("Arial"), 10);
    sayfaNo.pageFormat = QStringLiteral("{page}");
    ust.addLabel(QStringLiteral("Label9"), {75, 645, 5067, 255}, QStringLiteral("Program Adı"))
        .setFont(QStringLiteral("Arial"), 10);
    ust.addLabel(QStringLiteral("Label79"), {5400, 645, 5070, 255}, QStringLiteral("Program Adı"))
        .setFont(QStringLiteral("Arial"), 10);
    ust.addLine(QStringLiteral("Line1"), {45, 960}, {10485, 960});

    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 240);
    detay.columnCount = 2;
    detay.columnDirection = report::ColumnDirection::AcrossDown; // both columns of the page in use
    detay.addTextBox(QStringLiteral("Fld_ProgramAdi"), {75, 0, 5067, 230}).setFont(QStringLiteral("Arial"), 10);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 405)
        .addLine(QStringLiteral("Line2"), {45, 0}, {10485, 0});
}

void AR_KullanimHaritasi::reportStart()
{
    m_sayac = 0;
    pageSetup.paperSize = report::Paper::A4;
    pageSetup.leftMargin = 500;
    pageSetup.topMargin = 500;
    pageSetup.rightMargin = 250;
    pageSetup.bottomMargin = 250;
    RaporToolbarAyarla(*this);
}

void AR_KullanimHaritasi::fetchData(bool& eof)
{
    ++m_sayac;
    if (m_sayac > m_satirlar.size()) {
        eof = true;
        return;
    }
    eof = false;
    const HaritaSatiri& satir = m_satirlar.at(m_sayac - 1);
    report::Control* alan = control(QStringLiteral("Fld_ProgramAdi"));
    const bool grup = satir.okuma.isEmpty();
    alan->font.setBold(grup);
    alan->text = grup ? TurkceBuyukHarf(satir.baslik) : QLatin1Char('\t') + satir.baslik;
}

void AR_KullanimHaritasi::toolbarClick(report::Tool& arac)
{
    QString ad = QStringLiteral("Kullanici_Sifre");
    RaporToolbarClick(*this, arac, ad);
}

void AR_KullanimHaritasi::reportEnd()
{
    report::Tool& durdur = viewer().tool(DurdurAraci);
    if (durdur.caption() == QStringLiteral("&Durdur")) {
        durdur.setCaption(QStringLiteral("&Kapat"));
        durdur.setTooltip(QStringLiteral("Active Reports'tan çık"));
    }
    try {
        report::savePages(pages(), Fs::resolve(ctx().VeriYolu + QStringLiteral("/USEMAP.RDF")));
    } catch (const PlatformError& e) {
        // The preview is already there; a map that could not be kept is only reported.
        GenelHataGoster(e.number(), e.description(), QStringLiteral("AR_KullanimHaritasi"), true);
    }
}

void KullanimHaritasiGoster(QWidget* sahip, const QString& baslik, const QList<HaritaSatiri>& satirlar)
{
    AR_KullanimHaritasi rapor(satirlar);
    rapor.control(QStringLiteral("Label1"))->text = baslik;
    rapor.showModal(sahip);
}
