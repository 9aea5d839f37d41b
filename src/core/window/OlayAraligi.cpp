#include "core/window/OlayAraligi.h"

#include <QCoreApplication>

bool OlayAraligi::gecir()
{
    if (m_son.isValid() && m_son.elapsed() < Aralik)
        return false;
    QCoreApplication::processEvents();
    m_son.start();
    return true;
}

bool DurdurulduMu(OlayAraligi& araligi, const bool& istendi)
{
    araligi.gecir();
    return istendi;
}
