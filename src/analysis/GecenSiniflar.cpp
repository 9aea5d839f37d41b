#include "analysis/GecenSiniflar.h"

#include <sqlite3.h>

namespace {

SinifSecenekleri::KayitliMetin sakli(sqlite3_stmt* st, int sutun)
{
    const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, sutun));
    return metin ? SinifSecenekleri::KayitliMetin(QByteArray(metin, sqlite3_column_bytes(st, sutun))) : std::nullopt;
}

QString metni(const SinifSecenekleri::KayitliMetin& m)
{
    return m ? QString::fromUtf8(*m) : QString();
}

} // namespace

void CiftAnahtari(sqlite3_stmt* st, int ilk, int ikinci, std::string& anahtar)
{
    // Per column a mark of Null or text, then a text's length and bytes.
    anahtar.clear();
    for (const int sutun : {ilk, ikinci}) {
        const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, sutun));
        anahtar.push_back(metin ? 1 : 0);
        if (metin) {
            const int uzunluk = sqlite3_column_bytes(st, sutun);
            anahtar.append(reinterpret_cast<const char*>(&uzunluk), sizeof uzunluk);
            anahtar.append(metin, size_t(uzunluk));
        }
    }
}

size_t GecenSiniflar::yer(sqlite3_stmt* st, int subeSutunu, int sinifSutunu)
{
    CiftAnahtari(st, subeSutunu, sinifSutunu, m_anahtar);
    if (const auto bilinen = m_yerler.find(m_anahtar); bilinen != m_yerler.end())
        return bilinen->second;
    m_ciftler.emplace_back(sakli(st, subeSutunu), sakli(st, sinifSutunu));
    m_metinler.emplace_back(metni(m_ciftler.back().first), metni(m_ciftler.back().second));
    m_yerler.emplace(m_anahtar, m_ciftler.size() - 1);
    return m_ciftler.size() - 1;
}

SinifSecenekleri GecenSiniflar::secenekler() const
{
    return SinifSecenekleri::farkliCiftlerden(m_ciftler);
}
