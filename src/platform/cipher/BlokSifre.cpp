#include "platform/cipher/BlokSifre.h"

namespace cipher {

namespace {

quint64 karistir(quint64& durum)
{
    quint64 z = (durum += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint16 turFonksiyonu(quint16 yarim, quint32 anahtar)
{
    quint32 x = (quint32(yarim) * 0x9E3779B1u) ^ anahtar;
    x ^= x >> 15;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return quint16(x ^ (x >> 16));
}

qint32 ileri(qint32 blok, const quint32* anahtarlar, int tur)
{
    quint32 v = quint32(blok);
    quint16 sol = quint16(v >> 16), sag = quint16(v);
    for (int i = 0; i < tur; ++i) {
        const quint16 yeni = sol ^ turFonksiyonu(sag, anahtarlar[i]);
        sol = sag;
        sag = yeni;
    }
    return qint32((quint32(sol) << 16) | sag);
}

qint32 geri(qint32 blok, const quint32* anahtarlar, int tur)
{
    quint32 v = quint32(blok);
    quint16 sol = quint16(v >> 16), sag = quint16(v);
    for (int i = tur - 1; i >= 0; --i) {
        const quint16 eski = sag ^ turFonksiyonu(sol, anahtarlar[i]);
        sag = sol;
        sol = eski;
    }
    return qint32((quint32(sol) << 16) | sag);
}

} // namespace

AnahtarliBlokSifre::AnahtarliBlokSifre(quint64 anahtar)
{
    quint64 durum = anahtar;
    for (quint32& k : m_tur1)
        k = quint32(karistir(durum));
    for (quint32& k : m_tur2)
        k = quint32(karistir(durum));
    m_konumAnahtari = karistir(durum);
}

qint32 AnahtarliBlokSifre::pozisyon(qint32 konum)
{
    quint64 durum = m_konumAnahtari ^ quint64(quint32(konum));
    return qint32(quint32(karistir(durum)));
}

qint32 AnahtarliBlokSifre::sifrele(qint32 blok) { return ileri(blok, m_tur1, kTur); }
qint32 AnahtarliBlokSifre::sifrele2(qint32 blok) { return ileri(blok, m_tur2, kTur); }
qint32 AnahtarliBlokSifre::sifreCoz(qint32 blok) { return geri(blok, m_tur1, kTur); }
qint32 AnahtarliBlokSifre::sifreCoz2(qint32 blok) { return geri(blok, m_tur2, kTur); }

} // namespace cipher
