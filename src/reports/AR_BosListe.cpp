#include "reports/AR_BosListe.h"

#include "platform/report/Viewer.h"
#include "reports/RaporKiti.h"

#include <QCoreApplication>

AR_BosListe::AR_BosListe(QObject* parent) : Report(QStringLiteral("AR_BosListe"), parent)
{
    collectsPages = true;
    addSection(report::SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    addSection(report::SectionKind::Detail, QStringLiteral("Detail"), 0);
    addSection(report::SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

AR_BosListe& AR_BosListe::Varsayilan()
{
    static QPointer<AR_BosListe> kap;
    if (!kap)
        kap = new AR_BosListe(QCoreApplication::instance());
    return *kap;
}

void AR_BosListe::SayfalariEkle(const report::PageList& kaynak)
{
    for (const report::Page& sayfa : kaynak) {
        pages().append(sayfa.size);
        pages().assign(pages().count() - 1, sayfa);
    }
}

void AR_BosListe::initialize()
{
    RaporToolbarAyarla(*this);
    report::Tool& kapat = viewer().tool(DurdurAraci);
    kapat.setCaption(QStringLiteral("&Kapat")); // nothing runs here that could be stopped
    kapat.setTooltip(QStringLiteral("Çıkış"));
    pageSetup.leftMargin = 0;
    pageSetup.rightMargin = 0;
    pageSetup.topMargin = 200;
    pageSetup.bottomMargin = 500;
}

void AR_BosListe::toolbarClick(report::Tool& arac)
{
    QString ad = QStringLiteral("Konu Analizi");
    RaporToolbarClick(*this, arac, ad);
}
