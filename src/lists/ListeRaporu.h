#pragma once

#include "platform/report/Report.h"

#include <QRectF>

namespace report {
class Control;
class Section;
}

// What the comparison layouts share: their document and export names, the start every one of
// them makes (document name, toolbar, default margins, stored margins, orientation), the
// toolbar clicks and the stop tool that becomes "&Kapat" after the run.
class ListeRaporu : public report::Report {
    Q_OBJECT
public:
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

    // Puts the exam line of the list headers, "Sınav No : 5 Kurum İsmi : … Sınav Açıklaması : …"
    // (with the date when asked), into the box `alan`, which takes the lines it needs.
    void sinavSatiriniYaz(const QString& alan, bool tarihli = false);

    // A bold heading and a plain field in Arial of the given size, centred both ways.
    static report::Control& etiket(report::Section& s, const QString& ad, QRectF yer, const QString& metin,
                                   double punto);
    static report::Control& alan(report::Section& s, const QString& ad, QRectF yer, double punto);

protected:
    struct Ayarlar {
        QString belgeAdi;       // the report's document name; empty leaves it unset
        QString disaAktarmaAdi; // proposed export file name
        QString kapatIpucu;     // tooltip of "&Kapat" after the run
        int sol, ust, sag, alt; // default margins in twips
        report::Orientation yon = report::Orientation::Portrait;
    };
    ListeRaporu(const QString& ad, Ayarlar ayarlar);
    // The common start; layouts call it first in their own reportStart.
    void ortakBaslangic();

private:
    Ayarlar m_ayarlar;
};
