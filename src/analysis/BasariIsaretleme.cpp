#include "analysis/BasariIsaretleme.h"

#include "analysis/AnalizYukleme.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/grid/GridTable.h"

#include <QHash>

#include <algorithm>

namespace ag = analizgrid;

QVector<BasariSorusu> BasariSorulariniOku(const GridTable& spread)
{
    QVector<BasariSorusu> sorular;
    sorular.reserve(spread.maxRows());
    // A marking table per distinct key: a class-by-class run reads the questions once per class.
    QHash<QString, std::shared_ptr<const IsaretTablosu>> tablolar;
    for (int r = 1; r <= spread.maxRows(); ++r) {
        BasariSorusu s;
        s.dersAdi = spread.cellText(r, ag::DersAdi).trimmed();
        s.konu = spread.cellText(r, ag::Konu).trimmed();
        if (!sorular.isEmpty() && sorular.last().dersAdi == s.dersAdi) {
            s.dersKodu = sorular.last().dersKodu;
            s.dersSiraNo = sorular.last().dersSiraNo;
            s.ofset = sorular.last().ofset;
        } else {
            s.dersKodu = qint16(N_TVALSayi(spread.cellText(r, ag::DersKodu).trimmed()));
            s.dersSiraNo = spread.cellText(r, ag::DersSiraNo).trimmed();
            s.ofset = r - 1;
        }
        for (int b = 1; b <= 4; ++b) {
            s.yer[b] = qint32(N_TVALSayi(spread.cellText(r, ag::YerSutunu(b))));
            // A key letter stored in lower case marks as its capital, as the answers do.
            s.anahtar[b] = TurkceBuyukHarf(spread.cellText(r, ag::AnahtarSutunu(b)).trimmed());
            std::shared_ptr<const IsaretTablosu>& tablo = tablolar[s.anahtar[b]];
            if (!tablo)
                tablo = std::make_shared<const IsaretTablosu>(s.anahtar[b]);
            s.isaret[b] = tablo;
            if (s.yer[b] > 0)
                s.konum[b] = s.ofset + s.yer[b] - 1;
        }
        sorular.append(s);
    }
    return sorular;
}

QString BasariOgrencisi::numaraMetni(const QString& no)
{
    // A number of digits only is numeric as it stands, without the regional parse per student.
    const QString numara = no.trimmed();
    const bool rakamlar = !numara.isEmpty() && std::all_of(numara.cbegin(), numara.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return rakamlar ? numara : N_TVAL(numara).toString();
}

namespace {

// The marking folds each ASCII mark to its Turkish capital itself; only a text with other
// letters is upper-cased whole, one character for one, so every mark keeps its place.
QString cevapMetni(const QString& cevaplar)
{
    const bool ascii = std::all_of(cevaplar.cbegin(), cevaplar.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? cevaplar : TurkceBuyukHarf(cevaplar);
}

// Bytes of a block of answers: a few hundred students' answers each.
constexpr qsizetype BlokBoyu = 1 << 15;

} // namespace

BasariOgrencisi BasariOgrencisi::satirdan(const QString& no, const QString& sinif, const QString& cevaplar)
{
    return BasariOgrencisi(numaraMetni(no), sinif.trimmed(), cevapMetni(cevaplar));
}

BasariOgrencisi CevapBloklari::ogrenci(const QString& no, const QString& sinif, QByteArrayView cevapUtf8)
{
    if (!std::all_of(cevapUtf8.cbegin(), cevapUtf8.cend(), [](char c) { return uchar(c) < 0x80; }))
        return BasariOgrencisi::satirdan(no, sinif, QString::fromUtf8(cevapUtf8));
    const qsizetype uzunluk = cevapUtf8.size();
    if (!m_blok || m_blok->capacity() - m_blok->size() < uzunluk) {
        m_blok = std::make_shared<QByteArray>();
        m_blok->reserve(std::max(BlokBoyu, uzunluk));
    }
    const qsizetype bas = m_blok->size();
    m_blok->append(cevapUtf8);
    return BasariOgrencisi(BasariOgrencisi::numaraMetni(no), sinif.trimmed(), m_blok, m_blok->constData() + bas,
                           qint32(uzunluk));
}

QVector<BasariOgrencisi> BasariOgrencisi::oku(const GridTable& ogrenciler)
{
    QVector<BasariOgrencisi> liste;
    liste.reserve(ogrenciler.maxRows());
    for (int r = 1; r <= ogrenciler.maxRows(); ++r)
        liste.append(satirdan(ogrenciler.cellText(r, ag::No), ogrenciler.cellText(r, ag::Sinif),
                              ogrenciler.cellText(r, ag::Cevaplar)));
    return liste;
}

int BasariOgrencisi::kitapcikBul(qint16 dersKodu, KitapcikTurleri::Ogrenci kitaplari) const
{
    // A letter that names no booklet (refused before the run) is kept as -1: it marks nothing.
    const int harf = KitapcikTurleri::kitapcik(kitaplari, dersKodu);
    const int b = harf > 0 ? harf : -1;
    if (dersKodu >= 0 && dersKodu <= 10)
        m_kitapcik[dersKodu] = qint8(b);
    return b;
}
