#include "analysis/AyirtEtmeGucu.h"

#include "analysis/MaddeAnahtari.h"
#include "analysis/IsaretTablosu.h"

#include <algorithm>
#include <cmath>
#include <numeric>

AyirtEtmeTablosu AyirtEtmeTablosuKur(const MaddeAnahtari& anahtar, int baslangic, int soruSayisi,
                                      const std::vector<MaddeOgrencisi>& ogrenciler)
{
    std::vector<const MaddeOgrencisi*> sira;
    sira.reserve(ogrenciler.size());
    for (const MaddeOgrencisi& o : ogrenciler)
        if (o.kitap >= 1 && o.kitap <= 4)
            sira.push_back(&o);
    std::stable_sort(sira.begin(), sira.end(), [](const MaddeOgrencisi* a, const MaddeOgrencisi* b) {
        return a->siraSayisi != b->siraSayisi ? a->siraSayisi > b->siraSayisi : a->no < b->no;
    });

    // Where each question stands in each booklet's answers, and its key there.
    struct Yer {
        int konum = -1;
        IsaretTablosu isaret{QString()};
    };
    std::array<std::vector<Yer>, 5> yerler;
    for (int b = 1; b <= 4; ++b) {
        yerler[b].resize(soruSayisi);
        for (int q = 1; q <= soruSayisi; ++q)
            if (const int p = anahtar.yer(b, q); p > 0)
                yerler[b][q - 1] = {baslangic + p - 2, IsaretTablosu(anahtar.harf(b, p))};
    }

    AyirtEtmeTablosu t;
    t.soruSayisi = soruSayisi;
    t.no.reserve(sira.size());
    t.siraSayisi.reserve(sira.size());
    t.dogru.assign(sira.size() * size_t(soruSayisi), 0);
    size_t hucre = 0;
    for (const MaddeOgrencisi* o : sira) {
        t.no.push_back(o->no);
        t.siraSayisi.push_back(o->siraSayisi);
        for (const Yer& y : yerler[o->kitap]) {
            if (y.konum >= 0)
                t.dogru[hucre] = y.isaret.isaretle(o->cevap, y.konum) == Isaret::Dogru;
            ++hucre;
        }
    }
    return t;
}

int GrupBuyuklugu(int ogrenciSayisi)
{
    return int(qint64(ogrenciSayisi) * 27 / 100);
}

std::vector<int> AyirtEtmeGucleri(const AyirtEtmeTablosu& tablo)
{
    const int N = tablo.satirSayisi();
    const int n = GrupBuyuklugu(N);
    std::vector<int> d(tablo.soruSayisi, 0);
    if (n == 0)
        return d;
    for (int q = 1; q <= tablo.soruSayisi; ++q) {
        int U = 0, L = 0;
        for (int r = 0; r < n; ++r) {
            U += tablo.dogruMu(r, q);
            L += tablo.dogruMu(N - n + r, q);
        }
        d[q - 1] = int(std::nearbyint(double(U - L) / n * 100));
    }
    return d;
}

int AyirtEtmeBandi(int d)
{
    if (d < 20)
        return 0;
    if (d < 30)
        return 1;
    if (d < 40)
        return 2;
    return 3;
}

QString AyirtEtmeMetni(int bant)
{
    static const QStringList metinler{QStringLiteral("Zayıf Soru"), QStringLiteral("Orta Soru"),
                                      QStringLiteral("İyi Soru"), QStringLiteral("Çok İyi Soru")};
    return metinler.value(bant);
}

QString AyirtEtmeOzeti(const std::array<QStringList, 4>& listeler)
{
    const auto liste = [&](int bant) { return listeler[bant].join(QLatin1Char(',')); };
    return QStringLiteral("Çok iyi soru: ") + liste(3) + QStringLiteral("\r\n") +
           QStringLiteral("İyi soru. Soru mümkünse geliştirilmeli: ") + liste(2) + QStringLiteral("\r\n") +
           QStringLiteral("Orta Soru. Soru mutlaka geliştirilmeli: ") + liste(1) + QStringLiteral("\r\n") +
           QStringLiteral("Zayıf soru. Soru iptal edilmeli: ") + liste(0);
}
