#include "scoring/Siralama.h"

#include "core/GrupAdlari.h"
#include "scoring/KontrolListesi.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// A number per branch, or per class within a branch (GrupAnahtari), in order of first appearance.
QVector<int> kapsamNumaralari(const QVector<SiraGirdisi>& girdiler, bool sinifla)
{
    QHash<QString, int> numaralar;
    QVector<int> sonuc(girdiler.size());
    for (int i = 0; i < girdiler.size(); ++i) {
        const QString sube = GrupAnahtari(girdiler[i].sube);
        const QString anahtar = sinifla ? sube + QChar(0) + GrupAnahtari(girdiler[i].sinif) : sube;
        auto it = numaralar.constFind(anahtar);
        if (it == numaralar.constEnd())
            it = numaralar.insert(anahtar, int(numaralar.size()));
        sonuc[i] = *it;
    }
    return sonuc;
}

// The scope keys of every row, scores to be filled in.
QVector<SiraGirdisi> listeGirdileri(const KontrolListesi& liste)
{
    QVector<SiraGirdisi> girdiler(liste.satirSayisi());
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        girdiler[r - 1] = {0, liste.metin(r, 3).trimmed(), liste.metin(r, 2).trimmed()};
    return girdiler;
}

} // namespace

QVector<Siralar> SiraNumarala(const QVector<SiraGirdisi>& girdiler)
{
    const QVector<int> subeNo = kapsamNumaralari(girdiler, false);
    const QVector<int> sinifNo = kapsamNumaralari(girdiler, true);
    QVector<int> sira;
    for (int i = 0; i < girdiler.size(); ++i)
        if (girdiler[i].puan > SiralanmazPuan)
            sira.append(i);
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) { return girdiler[a].puan > girdiler[b].puan; });

    // Walking the scores from the highest, each scope counts its members and gives a new rank
    // only when the score changes within it.
    struct Kapsam {
        int gorulen = 0;
        int sira = 0;
        double sonPuan = 0;
    };
    Kapsam genel;
    QVector<Kapsam> subeler(girdiler.size()), siniflar(girdiler.size());
    auto numarala = [](Kapsam& k, double puan) {
        if (k.gorulen++ == 0 || puan != k.sonPuan)
            k.sira = k.gorulen;
        k.sonPuan = puan;
        return k.sira;
    };
    QVector<Siralar> siralar(girdiler.size());
    for (int i : sira) {
        const double puan = girdiler[i].puan;
        siralar[i] = {numarala(genel, puan), numarala(subeler[subeNo[i]], puan), numarala(siniflar[sinifNo[i]], puan)};
    }
    return siralar;
}

QVector<Siralar> ListeSiralariniNumarala(KontrolListesi& liste, bool ktt, const QVector<double>& ekPuanlar)
{
    QVector<SiraGirdisi> girdiler = listeGirdileri(liste);
    for (int puanSutunu : ktt ? QList<int>{42} : QList<int>{34, 38}) {
        for (int r = 1; r <= liste.satirSayisi(); ++r)
            girdiler[r - 1].puan = liste.sayi(r, puanSutunu);
        const QVector<Siralar> siralar = SiraNumarala(girdiler);
        for (int r = 1; r <= liste.satirSayisi(); ++r) {
            const Siralar& s = siralar[r - 1];
            liste.yazSayi(r, puanSutunu + 1, s.genel);
            liste.yazSayi(r, puanSutunu + 2, s.sinif);
            liste.yazSayi(r, puanSutunu + 3, s.sube);
        }
    }
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        girdiler[r - 1].puan = ekPuanlar.value(r - 1);
    return SiraNumarala(girdiler);
}

void ListeyiPuanaGoreDiz(KontrolListesi& liste, bool ktt)
{
    const int sutun = ktt ? 42 : 34;
    QVector<double> puan(liste.satirSayisi());
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        puan[r - 1] = liste.sayi(r, sutun);
    QVector<int> yeniSira(liste.satirSayisi());
    std::iota(yeniSira.begin(), yeniSira.end(), 0);
    std::stable_sort(yeniSira.begin(), yeniSira.end(), [&](int a, int b) { return puan[a] > puan[b]; });
    liste.diz(yeniSira);
}
