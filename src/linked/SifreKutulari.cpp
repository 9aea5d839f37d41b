#include "linked/SifreKutulari.h"

#include "linked/SifreSabitleri.h"
#include "platform/cipher/Base64Cekirdek.h"
#include "platform/cipher/BlokSifre.h"
#include "platform/codepage/CodePage.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"

#include <exception>
#include <memory>

namespace {

cipher::BlokSifre* kurulu = nullptr;

qint32 sembolSirasi(const QString& sembol, const QString& alfabe)
{
    if (sembol.size() != 1)
        return -1;
    return qint32(alfabe.indexOf(sembol.at(0)));
}

qint32 blokOku(const QByteArray& baytlar, qsizetype p)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(baytlar[p + i]);
    return qint32(v);
}

void blokYaz(QByteArray& baytlar, qsizetype p, qint32 deger)
{
    const quint32 v = quint32(deger);
    for (int i = 0; i < 4; ++i)
        baytlar[p + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

QString AlfabeOlustur(qint32 tip)
{
    const SifreSabitleri& s = sifreSabitleri();
    if (tip == 0)
        return s.temelAlfabe;
    if (tip < 0)
        return QString();
    return SirayaGoreAlfabe(s.alfabeSiralari[size_t(qMin(tip, 50) - 1)]);
}

QString SirayaGoreAlfabe(const std::array<qint16, 64>& pozisyonlar)
{
    const QString temel = AlfabeOlustur(0);
    QString sonuc(64, QLatin1Char(' '));
    for (size_t k = 0; k < pozisyonlar.size(); ++k)
        if (pozisyonlar[k] >= 1 && pozisyonlar[k] <= temel.size())
            sonuc[qsizetype(k)] = temel.at(pozisyonlar[k] - 1);
    return sonuc;
}

qint32 TemelSembolSirasi(const QString& sembol)
{
    return sembolSirasi(sembol, AlfabeOlustur(0));
}

qint32 TipSembolSirasi(const QString& sembol, qint32 tip)
{
    return sembolSirasi(sembol, AlfabeOlustur(tip));
}

QString OzelBase64Coz(const QString& metin, qint32 tip)
{
    const cipher::Base64Alfabesi alfabe(AlfabeOlustur(tip));
    QByteArray sonuc;
    const qsizetype uzunluk = metin.size();
    for (qsizetype p = 0; p < uzunluk; p += 4) {
        int d[4];
        for (int i = 0; i < 4; ++i)
            d[i] = p + i < uzunluk ? alfabe.deger(metin.at(p + i)) : -1;
        if (d[1] >= 0)
            sonuc.append(char((d[0] * 4 + d[1] / 16) & 0xFF));
        if (d[2] >= 0)
            sonuc.append(char((d[1] * 16 + d[2] / 4) & 0xFF));
        if (d[3] >= 0)
            sonuc.append(char((d[2] * 64 + d[3]) & 0xFF));
    }
    return codepage::decode1254(sonuc);
}

QString OzelBase64Kodla(const QString& metin, qint32 tip)
{
    return cipher::Base64Alfabesi(AlfabeOlustur(tip)).kodla(codepage::encode1254(metin), QChar());
}

QString Q_SIFRELE_TEXT(const QString& metin, qint32 mod, quint8 varyant)
{
    if (metin.isEmpty())
        return QString();
    try {
        QByteArray baytlar = codepage::encode1254(metin);
        if (baytlar.size() % 4)
            baytlar.append(QByteArray(4 - baytlar.size() % 4, '\0'));
        QByteArray cikti(baytlar.size(), '\0');
        cipher::BlokSifre& f = BlokSifresi();
        for (qsizetype p = 0; p < baytlar.size(); p += 4) {
            const qint32 b = blokOku(baytlar, p);
            const qint32 m = f.pozisyon(qint32(p + 1));
            qint32 v;
            if (mod == 1) {
                v = f.sifrele(b);
                if (varyant == 1)
                    v = f.sifrele2(v);
                v ^= m;
            } else {
                v = b ^ m;
                if (varyant == 1)
                    v = f.sifreCoz2(v);
                v = f.sifreCoz(v);
            }
            blokYaz(cikti, p, v);
        }
        return codepage::decode1254(cikti);
    } catch (const std::exception& hata) {
        const PlatformError* p = dynamic_cast<const PlatformError*>(&hata);
        const QString aciklama = p ? p->description() : QString::fromLocal8Bit(hata.what());
        showBox(nullptr, QStringLiteral("Q_SIFRELE_TEXT:\r\n\r\n") + aciklama, QStringLiteral("ÖNEMLİ HATA"), Icon::None);
        throw PlatformError(-1, aciklama);
    }
}

QString DllBlokCoz(const QString& metin, quint8 varyant)
{
    return Q_SIFRELE_TEXT(metin, 2, varyant);
}

QString AnahtarMetniGetir(qint32 no)
{
    if (no < 1 || no > 10)
        return QString();
    return OzelBase64Coz(sifreSabitleri().anahtarMetinleri[size_t(no - 1)], no);
}

cipher::BlokSifre& BlokSifresi()
{
    if (kurulu)
        return *kurulu;
    static std::unique_ptr<cipher::AnahtarliBlokSifre> kendi;
    static quint64 anahtar = 0;
    const quint64 gerekli = sifreSabitleri().blokAnahtari;
    if (!kendi || anahtar != gerekli) {
        kendi = std::make_unique<cipher::AnahtarliBlokSifre>(gerekli);
        anahtar = gerekli;
    }
    return *kendi;
}

cipher::BlokSifre* BlokSifresiKur(cipher::BlokSifre* sifre)
{
    return std::exchange(kurulu, sifre);
}
