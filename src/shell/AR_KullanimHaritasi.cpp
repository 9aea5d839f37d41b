#include "shell/AR_KullanimHaritasi.h"

#include "core/WorkingContext.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Control.h"
#include "platform/report/PageFile.h"
#include "shell/KullanimHaritasi.h"

using namespace report;

AR_KullanimHaritasi::AR_KullanimHaritasi(const GridTable& yetkiTablosu, QObject* parent)
    : Report(QStringLiteral("AR_KullanimHaritasi"), parent)
    , m_grid(yetkiTablosu)
{
    Section& header = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 975);
    header.addLabel(QStringLiteral("Label1"), {45, 165, 10380, 285}, QStringLiteral("KULLANIM HARİTASI"))
        .setFont(QStringLiteral("Arial"), 12);
    header.addLabel(QStringLiteral("Label78"), {8760, 150, 700, 240}, QStringLiteral("Sayfa :"));
    header.addTextBox(QStringLiteral("Field4"), {9495, 150, 900, 240}).pageFormat = QStringLiteral("{page}");
    header.addLabel(QStringLiteral("Label9"), {75, 645, 5067, 240}, QStringLiteral("Program Adı"));
    header.addLabel(QStringLiteral("Label79"), {5400, 645, 5070, 240}, QStringLiteral("Program Adı"));
    header.addLine(QStringLiteral("Line1"), {45, 960}, {10485, 960});

    Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 240);
    detail.columnCount = 2;
    detail.addTextBox(QStringLiteral("Fld_ProgramAdi"), {75, 0, 5067, 230}).setFont(QStringLiteral("Arial"), 10);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 405)
        .addLine(QStringLiteral("Line2"), {45, 0}, {10485, 0});
}

void AR_KullanimHaritasi::reportStart()
{
    m_satir = 0;
    pageSetup.paperSize = Paper::A4;
    pageSetup.leftMargin = 500;
    pageSetup.topMargin = 500;
    pageSetup.rightMargin = 250;
    pageSetup.bottomMargin = 250;
}

void AR_KullanimHaritasi::fetchData(bool& eof)
{
    ++m_satir;
    if (m_satir > m_grid.maxRows()) {
        eof = true;
        return;
    }
    eof = false;
    const HaritaSatiri line = KullanimHaritasiSatiri(m_grid, m_satir);
    Control* field = control(QStringLiteral("Fld_ProgramAdi"));
    field->text = line.metin;
    field->font.setBold(line.kalin);
}

void AR_KullanimHaritasi::reportEnd()
{
    try {
        savePages(pages(), Fs::resolve(ctx().VeriYolu + QStringLiteral("\\USEMAP.RDF")));
    } catch (const PlatformError&) {
        // The preview still shows the pages; only the stored copy of the last run is missing.
    }
}
