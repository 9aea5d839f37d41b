#include "core/window/GecikenKilit.h"

GecikenKilit::GecikenKilit(QWidget* pencere, std::function<QList<QWidget*>()> kontroller)
    : m_pencere(pencere), m_kontroller(std::move(kontroller))
{
}

bool GecikenKilit::basla()
{
    if (CalismaKilidi::suruyor(m_pencere))
        return false;
    m_aralik.yenidenBasla();
    (void)m_aralik.zamaniGeldi();
    return true;
}

bool GecikenKilit::zamaniGeldi()
{
    if (!m_aralik.zamaniGeldi())
        return false;
    kilitle();
    return true;
}

void GecikenKilit::olaylariGecir()
{
    m_aralik.yenidenBasla();
    (void)m_aralik.gecir();
}

bool GecikenKilit::gecir()
{
    if (!zamaniGeldi())
        return false;
    olaylariGecir();
    return true;
}

void GecikenKilit::kilitle()
{
    if (!m_kilit)
        m_kilit.emplace(m_pencere, m_kontroller());
}

void GecikenKilit::bitir()
{
    m_kilit.reset();
}
