#pragma once

// The clock of a window benchmark, as the user sees the run: it starts at the press on a window
// that has finished drawing (`cizimBitsin`) and stops at the first paint that shows the run's
// result (a filled grid's rows and values, a preview's first page), told by what the paint
// shows, whatever paints of the window as it stood came before. A paint seen so is over by the
// time the loop that waits for it next looks.

#include "HamSinir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <chrono>
#include <functional>

namespace bench {

// Lets every pending event run, and those they post (a layout posts a repaint, a repaint a flush
// of the window), until a pass draws and lays out nothing: the window stands as the choices left
// it, as the event loop would have drawn it before the user's press.
inline void cizimBitsin()
{
    class Sayac : public QObject {
    public:
        int olay = 0;

    protected:
        bool eventFilter(QObject*, QEvent* e) override
        {
            const QEvent::Type t = e->type();
            if (t == QEvent::Paint || t == QEvent::UpdateRequest || t == QEvent::LayoutRequest
                || t == QEvent::UpdateLater)
                ++olay;
            return false;
        }
    } sayac;
    qApp->installEventFilter(&sayac);
    for (int gecis = 0; gecis < 100; ++gecis) {
        sayac.olay = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (sayac.olay == 0)
            break;
    }
    qApp->removeEventFilter(&sayac);
}

// How long a wait for a paint may last before the paint is taken as never coming: a multiple of
// `olcu`, the seconds the same work takes bare on this machine in this run (its raw limit, or the
// run the window itself made before the paint), so that a slower machine or a bigger exam waits
// in proportion; the second on top leaves room for what a paint alone costs.
inline double beklemeSiniri(double olcu)
{
    return 1.0 + 20.0 * olcu;
}

class BoyamaBekle : public QObject {
public:
    // Whether a paint of a widget, over the region it draws, shows the result: asked as the paint
    // begins, of what the widget's data holds then.
    using Gosterir = std::function<bool(const QWidget*, const QRegion&)>;

    explicit BoyamaBekle(Gosterir gosterir) : m_gosterir(std::move(gosterir)) { qApp->installEventFilter(this); }
    ~BoyamaBekle() override { qApp->removeEventFilter(this); }

    bool boyandi() const { return m_boyandi; }
    // Seconds spent asking `gosterir` (reading every row shown), which is the benchmark's own
    // work, not the window's.
    double denetimSuresi() const { return double(m_denetim) / 1e9; }
    // Lets events run until the paint has come; false when it has not within `sinir` seconds.
    bool bekle(double sinir) const
    {
        QElapsedTimer sure;
        sure.start();
        while (!m_boyandi && double(sure.nsecsElapsed()) / 1e9 < sinir + denetimSuresi())
            QCoreApplication::processEvents();
        return m_boyandi;
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (!m_boyandi && olay->type() == QEvent::Paint && nesne->isWidgetType()) {
            QElapsedTimer sure;
            sure.start();
            m_boyandi = m_gosterir(static_cast<const QWidget*>(nesne), static_cast<QPaintEvent*>(olay)->region());
            m_denetim += sure.nsecsElapsed();
        }
        return false;
    }

private:
    Gosterir m_gosterir;
    bool m_boyandi = false;
    qint64 m_denetim = 0;
};

// Seconds from the press `bas` on a window that has first finished drawing until a paint that
// `gosterir` says shows the result, less the time the asking took; `goruldu` is false when none
// came within `beklemeSiniri(olcu)` (`olcu`: the same work's raw seconds).
template <typename F> double gosterilinceyeKadar(BoyamaBekle::Gosterir gosterir, F&& bas, bool& goruldu, double olcu)
{
    cizimBitsin();
    const BoyamaBekle boyama(std::move(gosterir));
    const auto basla = std::chrono::steady_clock::now();
    std::forward<F>(bas)();
    goruldu = boyama.bekle(beklemeSiniri(olcu));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count() - boyama.denetimSuresi();
}

} // namespace bench
