#include "core/StoredTextCoding.h"

#include "core/ProgramSettings.h"
#include "platform/codepage/CodePage.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

QString kaydir(const QString& metin, int yon)
{
    const KodlamaAnahtari k = SaklanmisMetinAnahtari();
    QString sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const int p = int(i) + 1;
        int bayt = codepage::byte1254(metin.at(i));
        if (bayt < 0)
            bayt = '?';
        // The shift grows with the position; wrapping it round the byte keeps every value that
        // stays within a byte as it always was and lets longer texts code too. The position
        // counts modulo the byte as well, so no text is long enough to overflow the product.
        const int kod = (((bayt + yon * (k.taban - k.adim * (p % 256))) % 256) + 256) % 256;
        sonuc.append(codepage::decode1254(QByteArray(1, char(kod))));
    }
    return sonuc;
}

constexpr int kTuzUzunlugu = 16;
constexpr int kTekrar = 100000;

QByteArray pbkdf2(const QByteArray& sifre, const QByteArray& tuz)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, sifre);
    mac.addData(tuz);
    mac.addData(QByteArray::fromRawData("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < kTekrar; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}

bool sabitSureliEsit(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

} // namespace

QString SifreyiKodla(const QString& metin)
{
    return kaydir(metin, +1);
}

QString KodluSifreyiAc(const QString& kodlu)
{
    return kaydir(kodlu, -1);
}

QString KullaniciSifresiHashle(const QString& sifre)
{
    QByteArray tuz(kTuzUzunlugu, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(tuz.data()), kTuzUzunlugu / 4);
    return QString::fromLatin1(tuz.toBase64()) + QLatin1Char('$')
         + QString::fromLatin1(pbkdf2(sifre.toUtf8(), tuz).toBase64());
}

bool KullaniciSifresiDogrula(const QString& sifre, const QString& saklanan)
{
    const qsizetype ayirac = saklanan.indexOf(QLatin1Char('$'));
    if (ayirac <= 0)
        return false;
    const auto tuz = QByteArray::fromBase64Encoding(saklanan.left(ayirac).toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    const auto ozet = QByteArray::fromBase64Encoding(saklanan.mid(ayirac + 1).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!tuz || !ozet || tuz.decoded.isEmpty())
        return false;
    return sabitSureliEsit(pbkdf2(sifre.toUtf8(), tuz.decoded), ozet.decoded);
}
