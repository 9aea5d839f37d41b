#pragma once

// Looking at the pages of the report cards: texts by their place, a PNG for a person to look
// at, and the result-document window with its list built.

#include "KitTestRoot.h"

#include "core/WorkingContext.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/KartCercevesi.h"
#include "reports/RaporKiti.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

// The text printed with its top-left corner at (x, y) of the page.
inline QString yerdeki(const report::Page& p, double x, double y)
{
    for (const report::TextItem* t : p.texts())
        if (qAbs(t->rect.left() - x) < 1 && qAbs(t->rect.top() - y) < 1 && !t->text.isEmpty())
            return t->text;
    return QStringLiteral("<none>");
}

// Keeps a PNG of the page for a person to look at when KARNE_PNG_DIR names a folder.
inline void resimSakla(const report::Page& p, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("KARNE_PNG_DIR");
    if (!klasor.isEmpty())
        report::renderPageImage(p, 110).save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png"));
}

inline QString metin(const report::Report& r, const QString& ad)
{
    return r.control(ad)->text;
}

// Presses a card button of the window and closes the preview once its run has ended; the
// number of pages printed, or -1 when no preview ran. The pages shown are kept in `sayfalar`
// when it is given.
inline int dugmeyeBas(frm_sinav_sonuc_belgesi& w, const QString& dugme, const QString& kartAdi,
                      report::PageList* sayfalar = nullptr)
{
    int sayfa = -1;
    KartCercevesi* kart = w.kart(kartAdi);
    QObject::connect(kart, &report::Report::runFinished, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            sayfa = kart->pages().count();
            if (sayfalar)
                *sayfalar = kart->pages();
            fareyleBas(kart->viewer().tool(DurdurAraci).button());
        });
    });
    fareyleBas(w.findChild<QAbstractButton*>(dugme));
    QObject::disconnect(kart, &report::Report::runFinished, &w, nullptr);
    return sayfa;
}

// The window over the exam, its list built in number order as the user builds it: the order
// ticked, then the list card ("Düz Form Karne") pressed and its preview closed, its pages kept in
// `sayfalar` when given. That first run stores the card's margins, which later runs apply in
// whole millimetres.
inline std::unique_ptr<frm_sinav_sonuc_belgesi> listeli(KitTestRoot& kok, report::PageList* sayfalar = nullptr)
{
    auto w = std::make_unique<frm_sinav_sonuc_belgesi>();
    fareyleBas(w->findChild<QRadioButton*>(QStringLiteral("siralama(0)")));
    kok.toolbarKurulur();
    dugmeyeBas(*w, QStringLiteral("liste_al"), ctx().BesDers == 0 ? QStringLiteral("ar_karnedik") : QStringLiteral("ar_karnedik4"),
               sayfalar);
    return w;
}
