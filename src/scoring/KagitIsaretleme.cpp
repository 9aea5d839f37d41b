#include "scoring/KagitIsaretleme.h"

#include "scoring/AlanHaritasi.h"
#include "scoring/Isaretleme.h"
#include "scoring/KontrolListesi.h"

void SatirCevapDizisi(const KontrolListesi& liste, int satir, const DersSoruSayilari& soruSayilari, QString& cevap)
{
    cevap.resize(0);
    for (int kod = 1; kod <= 10; ++kod) {
        const int n = soruSayilari[size_t(kod)];
        if (n <= 0)
            continue;
        const QString ders = liste.metin(satir, CevapSutunu(kod));
        cevap += QStringView(ders).left(n);
        for (qsizetype bosluk = std::min<qsizetype>(ders.size(), n); bosluk < n; ++bosluk)
            cevap += QLatin1Char(' ');
    }
}

SatirSonucu CevapDizisiniIsaretle(const AnahtarTablosu& anahtarlar, const DersSoruSayilari& soruSayilari,
                                  const std::array<int, 11>& kitapciklar, QStringView cevap)
{
    SatirSonucu s;
    qsizetype yer = 0;
    for (int kod = 1; kod <= 10; ++kod) {
        const int n = soruSayilari[size_t(kod)];
        if (n <= 0)
            continue;
        const DogruYanlis dy =
            DersIsaretle(anahtarlar, kitapciklar[size_t(kod)], kod, cevap.mid(std::min(yer, cevap.size())), n);
        s.dogru[size_t(kod)] = dy.dogru;
        s.yanlis[size_t(kod)] = dy.yanlis;
        yer += n;
    }
    return s;
}
