#include "platform/reader/SenaryoDorvakOkuyucu.h"

#include "platform/error/PlatformError.h"

SenaryoDorvakOkuyucu& SenaryoDorvakOkuyucu::kayit(const QString& metin, int beklemeler)
{
    m_adimlar.push_back({metin, beklemeler, 0, {}});
    return *this;
}

SenaryoDorvakOkuyucu& SenaryoDorvakOkuyucu::hata(int kod, const QString& mesaj)
{
    m_adimlar.push_back({{}, 0, kod, mesaj});
    return *this;
}

void SenaryoDorvakOkuyucu::kaydet(const QString& ad, const QString& deger)
{
    *cagrilar << (deger.isNull() ? ad : ad + QLatin1Char('=') + deger);
    if (firlatanlar.contains(ad))
        throw PlatformError(5, ad + QStringLiteral(" başarısız"));
}

void SenaryoDorvakOkuyucu::yukle(const QString& ad)
{
    kaydet(ad);
    if (kurulumHataKodu != 0) {
        m_hataKodu = kurulumHataKodu;
        m_hataMesaji = kurulumHataMesaji;
    }
}

void SenaryoDorvakOkuyucu::FmtYukle() { yukle(QStringLiteral("FmtYukle")); }
void SenaryoDorvakOkuyucu::MdbYukle() { yukle(QStringLiteral("MdbYukle")); }

void SenaryoDorvakOkuyucu::OkumayaDevamEt()
{
    kaydet(QStringLiteral("OkumayaDevamEt"));
    m_hataKodu = 0;
    m_hataMesaji.clear();
}

bool SenaryoDorvakOkuyucu::HataVar()
{
    kaydet(QStringLiteral("HataVar"));
    return m_hataKodu != 0;
}

QVariant SenaryoDorvakOkuyucu::HataKodu()
{
    kaydet(QStringLiteral("HataKodu"));
    return m_hataKodu;
}

QVariant SenaryoDorvakOkuyucu::HataMesaji()
{
    kaydet(QStringLiteral("HataMesaji"));
    return m_hataMesaji;
}

void SenaryoDorvakOkuyucu::KagitOku()
{
    kaydet(QStringLiteral("KagitOku"));
    m_okuyor = false;
    if (m_hataKodu != 0)
        return;
    if (m_adimlar.empty()) {
        m_hataKodu = TepsiBos;
        m_hataMesaji = QStringLiteral("Tepside kağıt yok.");
        return;
    }
    m_simdiki = m_adimlar.front();
    m_adimlar.pop_front();
    if (m_simdiki.kod != 0) {
        m_hataKodu = m_simdiki.kod;
        m_hataMesaji = m_simdiki.mesaj;
        return;
    }
    m_okuyor = true;
}

bool SenaryoDorvakOkuyucu::KayitHazir()
{
    kaydet(QStringLiteral("KayitHazir"));
    if (!m_okuyor)
        return false;
    if (m_simdiki.beklemeler > 0) {
        --m_simdiki.beklemeler;
        if (beklerken)
            beklerken(m_simdiki.beklemeler);
        return false;
    }
    return true;
}

QString SenaryoDorvakOkuyucu::KayitMetni()
{
    kaydet(QStringLiteral("KayitMetni"));
    return m_okuyor && m_simdiki.beklemeler == 0 ? m_simdiki.kayit : QString();
}
