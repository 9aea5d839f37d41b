#pragma once

// The wait for a report's preview as the user waits for it: the preview is the active modal
// window, its run is over and a paint of its page area has shown the report's first page (a
// paint of the area before a page came, or of another page, is not it).

#include "BoyamaBekle.h"

#include "platform/report/Report.h"
#include "platform/report/Viewer.h"

#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace bench {

class OnizlemeBekle {
public:
    // Whether `rapor`'s preview is up and its run over.
    static bool hazir(const report::Report* rapor)
    {
        const QWidget* v = QApplication::activeModalWidget();
        return v && rapor && !rapor->isRunning() && v->objectName() == rapor->objectName();
    }
    // Whether `rapor`'s preview is up, run and drawn.
    bool gorundu(const report::Report* rapor) const { return m_sayfa.boyandi() && hazir(rapor); }
    double denetimSuresi() const { return m_sayfa.denetimSuresi(); }

private:
    // The page is the widget inside the viewport of the preview's scroll area "Sayfa"; the paint
    // shows the first page when the preview is on it, the report has it, and the paint covers the
    // part of the area in sight.
    BoyamaBekle m_sayfa{[](const QWidget* w, const QRegion& bolge) {
        const QWidget* viewport = w->parentWidget();
        const auto* alan = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (!alan || alan->widget() != w || alan->objectName() != QLatin1String("Sayfa"))
            return false;
        const auto* onizleme = qobject_cast<const report::Viewer*>(w->window());
        if (!onizleme || !onizleme->report() || onizleme->report()->pages().isEmpty() || onizleme->currentPage() != 0)
            return false;
        return (w->visibleRegion() - bolge).isEmpty();
    }};
};

// What a preview's wait saw: its seconds (0 when the preview did not come) and the pages of its
// report then.
struct Onizleme {
    double sure = 0;
    int sayfa = 0;
};

// From the press `bas` on a window that has first finished drawing until the preview of the report
// that `rapor` names (asked as the wait goes, since the press may make it) is up with its first
// page shown; Esc then closes it, as the user closes it. A preview up with its run over whose
// page has not been drawn within `beklemeSiniri` of the time it took to get there is closed so
// too, and the wait told as not seen (0 seconds); so is a preview not up within EnUzunBekleme
// (a modal window up then is closed by Esc, whatever it is).
template <typename R, typename F> Onizleme onizlemeyeKadar(R&& rapor, F&& bas)
{
    cizimBitsin();
    const OnizlemeBekle onizleme;
    Onizleme sonuc;
    const auto basla = std::chrono::steady_clock::now();
    const auto gecen = [&basla] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count(); };
    double hazirOldu = -1;
    QTimer bekle;
    bekle.setInterval(0);
    QObject::connect(&bekle, &QTimer::timeout, [&] {
        const report::Report* r = rapor();
        if (!onizleme.gorundu(r)) {
            if (!OnizlemeBekle::hazir(r) && gecen() < EnUzunBekleme)
                return;
            if (!OnizlemeBekle::hazir(r)) {
                bekle.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            if (hazirOldu < 0)
                hazirOldu = gecen();
            if (gecen() < hazirOldu + beklemeSiniri(hazirOldu) + onizleme.denetimSuresi())
                return;
        } else {
            sonuc.sure = gecen() - onizleme.denetimSuresi();
            sonuc.sayfa = int(r->pages().count());
        }
        bekle.stop();
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    bekle.start();
    std::forward<F>(bas)();
    return sonuc;
}

} // namespace bench
