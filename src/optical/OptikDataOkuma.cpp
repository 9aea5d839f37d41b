#include "optical/OptikDataOkuma.h"

#include "optical/KontrolListesi.h"
#include "platform/codepage/CodePage.h"
#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"

#include <QStringDecoder>

#include <algorithm>


namespace {

// Whether the bytes are well-formed UTF-8; stops at the first byte that is not, which in a
// Windows-1254 file is usually its first Turkish letter.
bool gecerliUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const son = p + bytes.size();
    while (p < son) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int devam = 0;
        char32_t enAz = 0;
        char32_t kod = 0;
        if ((c & 0xE0) == 0xC0) {
            devam = 1, enAz = 0x80, kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            devam = 2, enAz = 0x800, kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            devam = 3, enAz = 0x10000, kod = c & 0x07;
        } else {
            return false;
        }
        if (son - p <= devam)
            return false;
        for (int i = 1; i <= devam; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (p[i] & 0x3F);
        }
        if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        p += devam + 1;
    }
    return true;
}

// A line of a file that is not UTF-8 as a whole: UTF-8 only when it is valid UTF-8 and holds
// letters beyond ASCII (a line saved from another program into a Windows-1254 file); a
// Windows-1254 line of Turkish letters is practically never valid UTF-8.
bool utf8Satiri(QByteArrayView satir)
{
    const bool asciiDisi = std::any_of(satir.begin(), satir.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return asciiDisi && gecerliUtf8(QByteArray::fromRawData(satir.data(), satir.size()));
}

// The 256 characters of Windows-1254.
const QString& cp1254Tablosu()
{
    static const QString tablo = [] {
        QByteArray hepsi(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            hepsi[i] = char(i);
        return codepage::decode1254(hepsi);
    }();
    return tablo;
}

} // namespace

OptikDataDosyasi::OptikDataDosyasi(QByteArray bytes) : m_bytes(std::move(bytes)), m_utf8(gecerliUtf8(m_bytes))
{
    qsizetype bas = 0;
    const char* const veri = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    m_satirlar.reserve(n / 64 + 1);
    const auto ekle = [&](qsizetype son) {
        m_satirlar.append({bas, son - bas, m_utf8 || utf8Satiri(QByteArrayView(veri + bas, son - bas))});
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = veri[i];
        if (c != '\n' && c != '\r')
            continue;
        ekle(i);
        if (c == '\r' && i + 1 < n && veri[i + 1] == '\n')
            ++i;
        bas = i + 1;
    }
    if (bas < n)
        ekle(n);
    // A byte-order mark belongs to the first line's UTF-8, not to its text.
    if (!m_satirlar.isEmpty() && m_satirlar.first().utf8 && m_bytes.startsWith("\xef\xbb\xbf")) {
        m_satirlar.first().bas += 3;
        m_satirlar.first().uzunluk -= 3;
    }
}

QStringView OptikDataDosyasi::satir(int i, QString& tampon) const
{
    const Aralik a = m_satirlar.at(i);
    const QByteArrayView baytlar(m_bytes.constData() + a.bas, a.uzunluk);
    if (tampon.size() < a.uzunluk)
        tampon.resize(a.uzunluk);
    QChar* const hedef = tampon.data();
    if (a.utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return QStringView(hedef, utf8.appendToBuffer(hedef, baytlar) - hedef);
    }
    const QChar* const t = cp1254Tablosu().constData();
    for (qsizetype k = 0; k < a.uzunluk; ++k)
        hedef[k] = t[static_cast<unsigned char>(baytlar[k])];
    return QStringView(hedef, a.uzunluk);
}

QByteArray OptikDataBaytlari(QFile& dosya)
{
    QByteArray bayt;
    if (const qint64 boy = dosya.size(); boy > 0) {
        if (const uchar* harita = dosya.map(0, boy))
            bayt = QByteArray::fromRawData(reinterpret_cast<const char*>(harita), qsizetype(boy));
    }
    if (bayt.isNull())
        bayt = dosya.readAll();
    // The lines are decoded one by one when they are cut, so only the head is looked at here.
    const codepage::Mark isaret = codepage::readMark(bayt);
    const QByteArrayView sonrasi = QByteArrayView(bayt).sliced(isaret.length);
    const bool ikinci = isaret.length > 0 && (sonrasi.startsWith("\xEF\xBB\xBF") || sonrasi.startsWith("\xFF\xFE") || sonrasi.startsWith("\xFE\xFF"));
    if (!isaret.refusal.isEmpty() || ikinci)
        throw PlatformError(codepage::kTextRefused, QStringLiteral("Dosya okunamadı (%1): %2")
                                                        .arg(ikinci ? QString::fromUtf8(codepage::kSecondMark) : isaret.refusal,
                                                             dosya.fileName()),
                            dosya.fileName());
    if (isaret.coding == codepage::Coding::Utf16LE || isaret.coding == codepage::Coding::Utf16BE)
        return codepage::outsideTextOf(bayt, dosya.fileName()).toUtf8();
    // A NUL is no text in any coding: the file is refused as the decoder refuses it.
    if (bayt.contains('\0'))
        throw PlatformError(codepage::kTextRefused, QStringLiteral("Dosya okunamadı (%1): %2")
                                                        .arg(codepage::nulRefusal(QString::fromLatin1(bayt)), dosya.fileName()),
                            dosya.fileName());
    return bayt;
}

OkumaPlani::OkumaPlani(const CevrimAlanlari& h, quint8 besDers)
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
