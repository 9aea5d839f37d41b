#include "platform/reader/SekonicOkuyucu.h"

#include <QTimer>

TekrarSekonicOkuyucu::TekrarSekonicOkuyucu(const QString& kayitDosyasi, std::shared_ptr<KayitTepsisi> tepsi,
                                           QObject* parent)
    : SekonicOkuyucu(parent), m_kaynak(kayitDosyasi, std::move(tepsi))
{
}

void TekrarSekonicOkuyucu::Baslat(const QString&, const QString&, bool test)
{
    m_kaynak.yenile();
    m_calisiyor = true;
    m_test = test;
    QTimer::singleShot(0, this, &TekrarSekonicOkuyucu::sonrakiSayfa);
}

void TekrarSekonicOkuyucu::sonrakiSayfa()
{
    if (m_calisiyor) {
        if (const auto kayit = m_kaynak.sonraki()) {
            emit KayitOkundu(*kayit);
            if (!m_test && m_calisiyor) {
                QTimer::singleShot(0, this, &TekrarSekonicOkuyucu::sonrakiSayfa);
                return;
            }
        }
    }
    m_calisiyor = false;
    emit OkumaBitti();
}

void SenaryoSekonicOkuyucu::Baslat(const QString& programKlasoru, const QString& duzenMetni, bool test)
{
    cagrilar << QStringLiteral("Baslat=%1|%2").arg(programKlasoru, test ? QStringLiteral("TEST") : QString());
    duzen = duzenMetni;
}

void SenaryoSekonicOkuyucu::Durdur()
{
    cagrilar << QStringLiteral("Durdur");
}
