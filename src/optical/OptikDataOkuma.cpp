#include "optical/OptikDataOkuma.h"

#include "optical/KontrolListesi.h"
#include "platform/codepage/CodePage.h"

#include <QStringDecoder>

QString OptikDataMetni(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8(bytes);
    if (!utf8.hasError())
        return metin;
    return codepage::decode1254(bytes);
}

QList<QStringView> OptikDataSatirlari(QStringView metin)
{
    QList<QStringView> satirlar;
    satirlar.reserve(metin.size() / 64 + 1);
    const QChar* const basi = metin.data();
    const qsizetype n = metin.size();
    qsizetype bas = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = basi[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        satirlar.append(metin.mid(bas, i - bas));
        if (c == u'\r' && i + 1 < n && basi[i + 1] == u'\n')
            ++i;
        bas = i + 1;
    }
    if (bas < n)
        satirlar.append(metin.mid(bas));
    return satirlar;
}

OkumaPlani::OkumaPlani(const AlanHaritasi& h, quint8 besDers)
    : numara(h[alan::Numara]), ad(h[alan::AdSoyad]), sinif(h[alan::Sinif]), kitapcik(h[alan::Kitapcik]),
      okul(h[alan::Okul]), sube(h[alan::Sube]), cinsiyet(h[alan::Cinsiyet]), kimlik(h[alan::Kimlik]),
      telefon(h[alan::Telefon])
{
    const bool alti = besDers == 1;
    auto ekle = [&](int satir, int sutun) {
        if (h[satir].aktif)
            cevaplar.append(CevapAlani{h[satir], sutun});
    };
    ekle(alan::Turkce, kl::Turkce);
    ekle(alan::Matematik, kl::Matematik);
    ekle(alan::Geometri, kl::Geometri);
    ekle(alti ? alan::Fen : alan::Fizik, kl::FenFizik);
    ekle(alan::Kimya, kl::Kimya);
    ekle(alan::Biyoloji, kl::Biyoloji);
    if (alti) {
        ekle(alan::Sosyal, kl::SosyalTarih);
    } else {
        ekle(alan::Tarih, kl::SosyalTarih);
        ekle(alan::Cografya, kl::Cografya);
    }
    ekle(alan::YabanciDil, kl::YabanciDil);
    ekle(alan::DinKulturu, kl::DinKulturu);
}

void OkumaPlani::kes(QStringView satir, KesilenSatir& s) const
{
    s.numara = numara.kes(satir);
    s.ad = ad.kes(satir).left(AdUzunlugu);
    s.sinif = sinif.kes(satir).left(SinifUzunlugu);
    s.kitapcik = kitapcik.kes(satir);
    s.okul = okul.kes(satir);
    s.sube = sube.kes(satir);
    s.cinsiyet = cinsiyet.kes(satir);
    s.kimlik = kimlik.kes(satir);
    s.telefon = telefon.kes(satir);
    s.cevaplar.resize(cevaplar.size());
    for (qsizetype i = 0; i < cevaplar.size(); ++i)
        s.cevaplar[i] = cevaplar[i].konum.kes(satir);
}
