#pragma once

#include "platform/report/Report.h"

#include <functional>

// A small list layout for the tests: a page header with a title, a detail line per row
// ("group|text"), a page footer with the page number, on A4 with 1000-twip margins.
// Body height: 16838 - 2 * 1000 - 400 (footer) - 500 (header) = 13938, so 46 lines of 300.
class ListReport : public report::Report {
public:
    explicit ListReport(const QString& name = QStringLiteral("ar_test_liste")) : Report(name)
    {
        pageSetup.leftMargin = pageSetup.topMargin = pageSetup.rightMargin = pageSetup.bottomMargin = 1000;
        auto& header = addSection(report::SectionKind::PageHeader, "PageHeader", 500);
        header.addLabel("Baslik", QRectF(0, 0, 9906, 500), QStringLiteral("GENEL SIRALI LİSTE"));
        auto& detail = addSection(report::SectionKind::Detail, "Detail", 300);
        detail.addTextBox("Metin", QRectF(0, 0, 3000, 300));
        auto& footer = addSection(report::SectionKind::PageFooter, "PageFooter", 400);
        footer.addTextBox("SayfaNo", QRectF(0, 0, 3000, 400)).pageFormat = QStringLiteral("Sayfa {page} / {pages}");
    }

    QStringList rows;
    int position = 0;
    std::function<void(int row)> onFetch; // after a row was put into the fields
    std::function<void(report::Section&)> onFormat;
    std::function<void(report::Section&)> onBeforePrint; // once the section's page is known
    QStringList events;

    void initialize() override { events << "initialize"; }
    void reportStart() override
    {
        events << "start";
        position = 0;
    }
    void reportEnd() override { events << "end"; }
    void fetchData(bool& eof) override
    {
        eof = position >= rows.size();
        if (eof)
            return;
        const QStringList parts = rows[position].split('|');
        if (fields().contains("grp"))
            fields().setValue("grp", parts.value(0));
        section("detail")->control("metin")->text = parts.value(1);
        if (onFetch)
            onFetch(position);
        ++position;
    }
    void sectionFormat(report::Section& s) override
    {
        if (onFormat)
            onFormat(s);
    }
    void sectionBeforePrint(report::Section& s) override
    {
        if (onBeforePrint)
            onBeforePrint(s);
    }

    // Rows "g|<g><i>" for the given group sizes, groups named A, B, C...
    static QStringList groupedRows(const QList<int>& sizes)
    {
        QStringList out;
        for (int g = 0; g < sizes.size(); ++g)
            for (int i = 1; i <= sizes[g]; ++i)
                out << QStringLiteral("%1|%1%2").arg(QChar('A' + g)).arg(i);
        return out;
    }
};

// Texts of a page in the order they were laid out.
inline QStringList pageTexts(const report::Page& page)
{
    QStringList out;
    for (const auto* t : page.texts())
        out << t->text;
    return out;
}
