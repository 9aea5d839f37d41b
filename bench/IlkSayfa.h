#pragma once

// The least that showing a report costs: a plain window, maximised as a preview opens, that
// paints the already-rendered first page fitted to its width once and is closed. A window whose
// result is its preview has this in its raw limit, since the user waits for the page on the
// screen as for the work behind it. Whether the page was painted within EnUzunBekleme is
// returned: a raw limit whose page never came is no limit.

#include "HamSinir.h"

#include "platform/report/Page.h"
#include "platform/report/Render.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

namespace bench {

[[nodiscard]] inline bool ilkSayfayiGoster(const report::Page& sayfa)
{
    class Sayfa : public QWidget {
    public:
        explicit Sayfa(const report::Page& sayfa) : m_sayfa(sayfa) {}
        bool boyandi = false;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            const double olcek = (width() - 24) / m_sayfa.size.width();
            p.translate(12, 12);
            p.fillRect(QRectF(QPointF(), m_sayfa.size * olcek), Qt::white);
            report::renderPage(m_sayfa, p, olcek);
            boyandi = true;
        }

    private:
        const report::Page& m_sayfa;
    };
    Sayfa w(sayfa);
    w.setWindowState(Qt::WindowMaximized);
    w.show();
    QElapsedTimer sure;
    sure.start();
    while (!w.boyandi && double(sure.nsecsElapsed()) / 1e9 < EnUzunBekleme)
        QCoreApplication::processEvents();
    return w.boyandi;
}

// No page is none to wait for.
[[nodiscard]] inline bool ilkSayfayiGoster(const report::PageList& sayfalar)
{
    return sayfalar.isEmpty() || ilkSayfayiGoster(sayfalar.at(0));
}

} // namespace bench
