#include "core/window/OlayAraligi.h"

#include <QCoreApplication>

bool OlayAraligi::sirasiGeldi()
{
    if (m_son.isValid() && m_son.elapsed() < Aralik)
        return false;
    m_son.start();
    return true;
}

bool OlayAraligi::gecir()
{
    if (!sirasiGeldi())
        return false;
    QCoreApplication::processEvents();
    // The interval runs from the end of what went through.
    m_son.start();
    return true;
}

bool DurdurulduMu(OlayAraligi& araligi, const bool& istendi)
{
    araligi.gecir();
    return istendi;
}
