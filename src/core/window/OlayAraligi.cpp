#include "core/window/OlayAraligi.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <utility>

namespace {

int g_aralik = OlayAraligi::Aralik;

} // namespace

OlayAraligi::Tempo::Tempo(int milisaniye) : m_onceki(std::exchange(g_aralik, milisaniye)) {}

OlayAraligi::Tempo::~Tempo()
{
    g_aralik = m_onceki;
}

bool OlayAraligi::zamaniGeldi()
{
    if (m_son.isValid() && m_son.elapsed() < g_aralik)
        return false;
    m_son.start();
    return true;
}

std::function<void()> CubukAdimi(QProgressBar& bar)
{
    return [&bar, araligi = OlayAraligi()]() mutable {
        if (araligi.zamaniGeldi())
            bar.setValue(bar.value() >= 100 ? 0 : bar.value() + 1);
    };
}

bool OlayAraligi::gecir()
{
    if (!zamaniGeldi())
        return false;
    QCoreApplication::processEvents();
    m_son.start(); // the interval counts from the end of what the events did
    return true;
}

bool DurdurulduMu(OlayAraligi& araligi, const bool& istendi)
{
    araligi.gecir();
    return istendi;
}
