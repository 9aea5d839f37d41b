#pragma once

// Printing the largest exam through the list and analysis layouts for their sweeps: a print is a
// step that makes a layout run over the exam, directly or through the preview of a window's
// print button, and hands each run layout to a reader.

#include "BuyukSinav.h"

#include "platform/report/Report.h"
#include "support/GorunenMetinler.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// A run layout with the captions it was laid out with.
using Okuyucu = std::function<void(report::Report&, const Basliklar&)>;
using Baski = std::function<void(BuyukSinav&, const Okuyucu&)>;
Q_DECLARE_METATYPE(Baski)

// Presses `dugme` of the window and, once the modal preview of `rapor()` is up and its run has
// ended, hands the layout to `oku` and closes the preview with Esc.
template <typename Pencere>
void onizlemedenOku(Pencere& w, const std::function<report::Report*()>& rapor, const QString& dugme, const Okuyucu& oku)
{
    bool okundu = false;
    QTimer bekle;
    bekle.setInterval(0);
    QObject::connect(&bekle, &QTimer::timeout, &w, [&] {
        QWidget* v = QApplication::activeModalWidget();
        report::Report* r = rapor();
        if (!v || !r || r->isRunning() || v->objectName() != r->objectName())
            return;
        bekle.stop();
        okundu = true;
        oku(*r, basliklar(*r));
        QTest::keyClick(v, Qt::Key_Escape);
    });
    bekle.start();
    tikla(&w, dugme);
    QVERIFY2(okundu, qPrintable(QStringLiteral("no preview after %1").arg(dugme)));
}

// The layout a window shows when its print button `dugme` is pressed: the exam readied by `sinav`
// before the window opens, the window by `hazirla` after; the layout is the window's `rapor()`,
// or what `rapor` gives.
template <typename Pencere>
Baski pencereden(const QString& dugme, std::function<void(Pencere&)> hazirla = {},
                 std::function<void(BuyukSinav&)> sinav = {}, std::function<report::Report*(Pencere&)> rapor = {})
{
    return [=](BuyukSinav& s, const Okuyucu& oku) {
        if (sinav)
            sinav(s);
        Pencere w;
        w.show();
        if (hazirla)
            hazirla(w);
        s.toolbarKurulur();
        onizlemedenOku(w, [&w, rapor]() -> report::Report* { return rapor ? rapor(w) : w.rapor(); }, dugme, oku);
    };
}

// The same with the option `secenek` pressed first.
template <typename Pencere>
Baski secenekle(const QString& secenek, const QString& dugme)
{
    return pencereden<Pencere>(dugme, [secenek](Pencere& w) { tikla(&w, secenek); });
}

// Prints with the largest exam of the family (every course of both families' fields stored at the
// limit, nets over 3 wrong answers) and returns what `denetle` finds wrong with each run layout,
// a layout that printed no page and any box left unanswered; the first page of each is kept as a
// PNG.
inline QStringList buyukSinavBaskisi(bool besDers, const Baski& baski,
                                     const std::function<QStringList(const report::Report&, const Basliklar&)>& denetle)
{
    BuyukSinav s(besDers, enBuyukSorular(besDers), 3);
    s.herDersiDoldur();
    s.derslerYuklu();
    QStringList hatalar;
    int sayfalar = 0;
    baski(s, [&](report::Report& r, const Basliklar& sabitler) {
        sayfalar += r.pages().count();
        if (!r.pages().isEmpty())
            sayfaResmiSakla(r.pages().at(0), QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('_') + r.objectName());
        hatalar << denetle(r, sabitler);
    });
    if (sayfalar == 0)
        hatalar << QStringLiteral("no page printed");
    if (!s.boxes.verifyDone())
        hatalar << s.boxes.report();
    return hatalar;
}
