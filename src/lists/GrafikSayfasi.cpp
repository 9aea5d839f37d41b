#include "lists/GrafikSayfasi.h"

#include "reports/RaporGrafigi.h"

GrafikSayfasi::GrafikSayfasi(const QString& ad, Ayarlar ayarlar) : ListeRaporu(ad, std::move(ayarlar)) {}

GrafikSayfasi::~GrafikSayfasi() = default;

void GrafikSayfasi::grafikBaslangici()
{
    ortakBaslangic();
    m_basildi = false;
}

void GrafikSayfasi::fetchData(bool& eof)
{
    eof = m_basildi;
    m_basildi = true;
}
