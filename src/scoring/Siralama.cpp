#include "scoring/Siralama.h"

#include "core/GrupAdlari.h"
#include "scoring/KontrolListesi.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// The scope keys of every row, scores to be filled in.
QVector<SiraGirdisi> listeGirdileri(const KontrolListesi& liste)
{
    QVector<SiraGirdisi> girdiler(liste.satirSayisi());
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        girdiler[r - 1] = {0, liste.metin(r, 3).trimmed(), liste.metin(r, 2).trimmed()};
    return girdiler;
}

} // namespace

SiraGruplari::SiraGruplari(const QVector<SiraGirdisi>& girdiler)
{
    for (const SiraGirdisi& g : girdiler)
        ekle(g.sube, g.sinif);
}

void SiraGruplari::ekle(const QString& sube, const QString& sinif)
{
    const QString subeAnahtari = GrupAnahtari(sube);
    auto s = m_subeler.constFind(subeAnahtari);
    if (s == m_subeler.constEnd())
        s = m_subeler.insert(subeAnahtari, int(m_subeler.size()));
    const std::pair<int, QString> sinifi{*s, GrupAnahtari(sinif)};
    auto c = m_siniflar.constFind(sinifi);
    if (c == m_siniflar.constEnd())
        c = m_siniflar.insert(sinifi, int(m_siniflar.size()));
    m_sube.append(*s);
    m_sinif.append(*c);
}

QVector<Siralar> SiraNumarala(const QVector<SiraGirdisi>& girdiler)
{
    QVector<double> puanlar(girdiler.size());
    for (qsizetype i = 0; i < girdiler.size(); ++i)
        puanlar[i] = girdiler[i].puan;
    return SiraNumarala(puanlar, SiraGruplari(girdiler));
}

QVector<Siralar> SiraNumarala(const QVector<double>& puanlar, const SiraGruplari& gruplar)
{
    QVector<int> sira;
    sira.reserve(puanlar.size());
    for (int i = 0; i < puanlar.size(); ++i)
        if (puanlar[i] > SiralanmazPuan)
            sira.append(i);
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) { return puanlar[a] > puanlar[b]; });

    // Walking the scores from the highest, each scope counts its members and gives a new rank
    // only when the score changes within it.
    struct Kapsam {
        int gorulen = 0;
        int sira = 0;
        double sonPuan = 0;
    };
    Kapsam genel;
    QVector<Kapsam> subeler(puanlar.size()), siniflar(puanlar.size());
    auto numarala = [](Kapsam& k, double puan) {
        if (k.gorulen++ == 0 || puan != k.sonPuan)
            k.sira = k.gorulen;
        k.sonPuan = puan;
        return k.sira;
    };
    QVector<Siralar> siralar(puanlar.size());
    for (int i : sira) {
        const double puan = puanlar[i];
        siralar[i] = {numarala(genel, puan), numarala(subeler[gruplar.sube(i)], puan), numarala(siniflar[gruplar.sinif(i)], puan)};
    }
    return siralar;
}

void ListeSiralariniNumarala(KontrolListesi& liste, bool ktt)
{
    const QVector<SiraGirdisi> girdiler = listeGirdileri(liste);
    const SiraGruplari gruplar(girdiler);
    QVector<double> puanlar(liste.satirSayisi());
    for (int puanSutunu : ktt ? QList<int>{42} : QList<int>{34, 38}) {
        for (int r = 1; r <= liste.satirSayisi(); ++r)
            puanlar[r - 1] = liste.sayi(r, puanSutunu);
        const QVector<Siralar> siralar = SiraNumarala(puanlar, gruplar);
        for (int r = 1; r <= liste.satirSayisi(); ++r) {
            const Siralar& s = siralar[r - 1];
            liste.yazSayi(r, puanSutunu + 1, s.genel);
            liste.yazSayi(r, puanSutunu + 2, s.sinif);
            liste.yazSayi(r, puanSutunu + 3, s.sube);
        }
    }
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
