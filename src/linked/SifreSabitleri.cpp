#include "linked/SifreSabitleri.h"

#include "core/ProgramSettings.h"
#include "platform/cipher/Base64Cekirdek.h"
#include "platform/codepage/CodePage.h"

#include <QCryptographicHash>

#include <memory>
#include <numeric>

namespace {

// A small deterministic generator, so the constants are the same on every platform.
class Uretec {
public:
    Uretec(const QString& tohum, const char* amac)
    {
        const QByteArray ozet = QCryptographicHash::hash(tohum.toUtf8() + '\0' + amac, QCryptographicHash::Sha256);
        for (int i = 0; i < 8; ++i)
            m_durum = (m_durum << 8) | quint8(ozet[i]);
    }
    quint64 sonraki()
    {
        quint64 z = (m_durum += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    template <typename Dizi>
    void karistir(Dizi& dizi)
    {
        for (qsizetype i = qsizetype(dizi.size()) - 1; i > 0; --i)
            std::swap(dizi[i], dizi[qsizetype(sonraki() % quint64(i + 1))]);
    }

private:
    quint64 m_durum = 0;
};

QString karisik(const QString& semboller, Uretec& u)
{
    QString sonuc = semboller;
    u.karistir(sonuc);
    return sonuc;
}

std::unique_ptr<SifreSabitleri> olustur(const QString& tohum)
{
    auto s = std::make_unique<SifreSabitleri>();
    s->tohum = tohum;
    Uretec semboller(tohum, "semboller69");
    s->semboller69 = karisik(QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,;:!?-"), semboller);
    Uretec temel(tohum, "temel");
    do
        s->temelAlfabe = karisik(cipher::Base64Sembolleri(), temel);
    while (s->temelAlfabe == cipher::Base64Sembolleri());

    Uretec siralar(tohum, "siralar");
    std::array<qint16, 64> duz;
    std::iota(duz.begin(), duz.end(), qint16(1));
    for (size_t t = 0; t < s->alfabeSiralari.size(); ++t) {
        auto& liste = s->alfabeSiralari[t];
        bool yeni = false;
        while (!yeni) {
            liste = duz;
            siralar.karistir(liste);
            yeni = liste != duz && std::find(s->alfabeSiralari.begin(), s->alfabeSiralari.begin() + qsizetype(t), liste)
                                       == s->alfabeSiralari.begin() + qsizetype(t);
        }
    }

    Uretec pozisyonlar(tohum, "pozisyonlar");
    for (QString& liste : s->rakamPozisyonlari) {
        std::array<int, 16> yerler;
        std::iota(yerler.begin(), yerler.end(), 1);
        pozisyonlar.karistir(yerler);
        for (int i = 0; i < 10; ++i)
            liste += QStringLiteral("%1").arg(yerler[size_t(i)], 2, 10, QLatin1Char('0'));
    }

    // A key text is an order of the first 64 symbols of the 69: the symbol substitution then
    // leaves the last five as they are on both sides.
    Uretec anahtarlar(tohum, "anahtarlar");
    for (size_t i = 0; i < s->anahtarMetinleri.size(); ++i) {
        const QString anahtar = karisik(s->semboller69.left(64), anahtarlar);
        QString alfabe;
        for (qint16 p : s->alfabeSiralari[i])
            alfabe += s->temelAlfabe.at(p - 1);
        s->anahtarMetinleri[i] = cipher::Base64Alfabesi(alfabe).kodla(codepage::encode1254(anahtar), QChar());
    }

    Uretec blok(tohum, "blok");
    s->blokAnahtari = blok.sonraki();
    return s;
}

} // namespace

const SifreSabitleri& sifreSabitleri()
{
    static std::unique_ptr<SifreSabitleri> sabitler;
    const QString tohum = AlanSifresiTohumu();
    if (!sabitler || sabitler->tohum != tohum)
        sabitler = olustur(tohum);
    return *sabitler;
}
