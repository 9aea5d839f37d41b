#include "lists/ListeRaporu.h"

#include "platform/report/Section.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

ListeRaporu::ListeRaporu(const QString& ad, Ayarlar ayarlar) : Report(ad), m_ayarlar(std::move(ayarlar)) {}

void ListeRaporu::sinavSatiriniYaz(const QString& alan, bool tarihli)
{
    SinavBilgiSatiriniYaz(*control(alan), tarihli);
}

report::Control& ListeRaporu::etiket(report::Section& s, const QString& ad, QRectF yer, const QString& metin,
                                     double punto)
{
    auto& c = s.addLabel(ad, yer, metin);
    c.setFont(QStringLiteral("Arial"), punto, true);
    c.alignment = Qt::AlignCenter;
    return c;
}

report::Control& ListeRaporu::alan(report::Section& s, const QString& ad, QRectF yer, double punto)
{
    auto& c = s.addTextBox(ad, yer);
    c.setFont(QStringLiteral("Arial"), punto);
    c.alignment = Qt::AlignCenter;
    return c;
}

void ListeRaporu::ortakBaslangic()
{
    if (!m_ayarlar.belgeAdi.isEmpty())
        tag = m_ayarlar.belgeAdi;
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, m_ayarlar.sol, m_ayarlar.ust, m_ayarlar.sag, m_ayarlar.alt);
    pageSetup.orientation = m_ayarlar.yon;
}

void ListeRaporu::toolbarClick(report::Tool& arac)
{
    QString ad = m_ayarlar.disaAktarmaAdi;
    RaporToolbarClick(*this, arac, ad);
}

void ListeRaporu::reportEnd()
{
    DurdurAraciniKapat(*this, m_ayarlar.kapatIpucu);
}
