#include "analysis/BasariIsaretleme.h"

#include "analysis/AnalizYukleme.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/grid/GridTable.h"

#include <algorithm>

namespace ag = analizgrid;

QVector<BasariSorusu> BasariSorulariniOku(const GridTable& spread)
{
    QVector<BasariSorusu> sorular;
    sorular.reserve(spread.maxRows());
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
            s.isaret[b] = IsaretTablosu(s.anahtar[b]);
        }
        sorular.append(s);
    }
    return sorular;
}

QVector<BasariOgrencisi> BasariOgrencisi::oku(const GridTable& ogrenciler)
{
    QVector<BasariOgrencisi> liste;
    liste.reserve(ogrenciler.maxRows());
    for (int r = 1; r <= ogrenciler.maxRows(); ++r) {
        const QString no = ogrenciler.cellText(r, ag::No).trimmed();
        const QString cevaplar = ogrenciler.cellText(r, ag::Cevaplar);
        // The marking folds each ASCII mark to its Turkish capital itself; only a text with other
        // letters is upper-cased whole, as a letter may grow to two.
        const bool ascii = std::all_of(cevaplar.cbegin(), cevaplar.cend(), [](QChar c) { return c.unicode() < 0x80; });
        liste.append(BasariOgrencisi(N_TVAL(no).toString(), ogrenciler.cellText(r, ag::Sinif).trimmed(),
                                     ascii ? cevaplar : TurkceBuyukHarf(cevaplar)));
    }
    return liste;
}

Isaret BasariOgrencisi::isaretle(const BasariSorusu& soru, const KitapcikTurleri& kitapciklar, int* kitapcik) const
{
    const bool kodIcinde = soru.dersKodu >= 0 && soru.dersKodu <= 10;
    int b = kodIcinde ? m_kitapcik[soru.dersKodu] : 0;
    if (b == 0) {
        b = std::max(1, KitapcikNumarasi(kitapciklar.getir(numara, soru.dersKodu)));
        if (kodIcinde)
            m_kitapcik[soru.dersKodu] = qint8(b);
    }
    if (kitapcik)
        *kitapcik = b;
    const qint32 yer = soru.yer[b];
    if (yer <= 0)
        return Isaret::Sayilmaz;
    return soru.isaret[b].isaretle(cevaplar, soru.ofset + yer - 1);
}
