#include "scoring/Siralama.h"

#include "platform/grid/GridNumbers.h"
#include "platform/grid/GridTable.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// Ranks the entries of one scope group, given as indexes into `girdiler`.
template <typename Yaz>
void grubuNumarala(QVector<int>& grup, const QVector<SiraGirdisi>& girdiler, Yaz yaz)
{
    std::stable_sort(grup.begin(), grup.end(), [&](int a, int b) { return girdiler[a].puan > girdiler[b].puan; });
    int sira = 0;
    for (int i = 0; i < grup.size(); ++i) {
        if (i == 0 || girdiler[grup[i]].puan != girdiler[grup[i - 1]].puan)
            sira = i + 1;
        yaz(grup[i], sira);
    }
}

template <typename Anahtar, typename Yaz>
void kapsamdaNumarala(const QVector<SiraGirdisi>& girdiler, Anahtar anahtar, Yaz yaz)
{
    QHash<QString, QVector<int>> gruplar;
    QVector<QString> sira;   // group keys in first-seen order, so the work does not depend on hashing
    for (int i = 0; i < girdiler.size(); ++i) {
        if (girdiler[i].puan <= SiralanmazPuan)
            continue;
        const QString k = anahtar(girdiler[i]);
        auto it = gruplar.find(k);
        if (it == gruplar.end()) {
            it = gruplar.insert(k, {});
            sira.append(k);
        }
        it->append(i);
    }
    for (const QString& k : sira)
        grubuNumarala(gruplar[k], girdiler, yaz);
}

QVector<SiraGirdisi> listeGirdileri(const GridTable& liste, const std::function<double(int)>& puan)
{
    QVector<SiraGirdisi> girdiler(liste.maxRows());
    for (int r = 1; r <= liste.maxRows(); ++r)
        girdiler[r - 1] = {puan(r), liste.cellText(r, 3).trimmed(), liste.cellText(r, 2).trimmed()};
    return girdiler;
}

void siraYaz(GridTable& liste, int r, int c, int sira)
{
    if (sira > 0)
        liste.setInteger(r, c, sira);
    else
        liste.setCellText(r, c, QString());
}

// Reorders the list's rows by a permutation: row `yeniSira[i]` of the old order becomes row i + 1.
void satirlariDiz(GridTable& liste, const QVector<int>& yeniSira)
{
    const int anahtarSutunu = liste.maxCols() + 1;
    liste.setMaxCols(anahtarSutunu);
    liste.setCellType(-1, anahtarSutunu, CellType::integer(0, std::numeric_limits<qint32>::max()));
    for (int i = 0; i < yeniSira.size(); ++i)
        liste.setInteger(yeniSira[i] + 1, anahtarSutunu, i);
    liste.sort(1, liste.maxRows(), {SortKey{anahtarSutunu, 1}});
    liste.setMaxCols(anahtarSutunu - 1);
}

} // namespace

QVector<Siralar> SiraNumarala(const QVector<SiraGirdisi>& girdiler)
{
    QVector<Siralar> siralar(girdiler.size());
    kapsamdaNumarala(girdiler, [](const SiraGirdisi&) { return QString(); },
                     [&](int i, int s) { siralar[i].genel = s; });
    kapsamdaNumarala(girdiler, [](const SiraGirdisi& g) { return g.sube; },
                     [&](int i, int s) { siralar[i].sube = s; });
    kapsamdaNumarala(girdiler, [](const SiraGirdisi& g) { return g.sube + QChar(0) + g.sinif; },
                     [&](int i, int s) { siralar[i].sinif = s; });
    return siralar;
}

double ListePuani(const GridTable& liste, int satir, int sutun)
{
    return gridnum::parse(liste.cellText(satir, sutun)).value_or(0.0);
}

void ListeSiralariniYaz(GridTable& liste, int puanSutunu)
{
    const QVector<Siralar> siralar =
        SiraNumarala(listeGirdileri(liste, [&](int r) { return ListePuani(liste, r, puanSutunu); }));
    for (int r = 1; r <= liste.maxRows(); ++r) {
        const Siralar& s = siralar[r - 1];
        siraYaz(liste, r, puanSutunu + 1, s.genel);
        siraYaz(liste, r, puanSutunu + 2, s.sinif);
        siraYaz(liste, r, puanSutunu + 3, s.sube);
    }
}

QVector<Siralar> ListeyiSirala(GridTable& liste, bool ktt, const QVector<double>& ekPuanlar)
{
    const QVector<Siralar> ek =
        SiraNumarala(listeGirdileri(liste, [&](int r) { return ekPuanlar.value(r - 1); }));
    const int birinci = ktt ? 42 : 34;
    ListeSiralariniYaz(liste, birinci);
    if (!ktt)
        ListeSiralariniYaz(liste, 38);

    QVector<double> puan(liste.maxRows());
    for (int r = 1; r <= liste.maxRows(); ++r)
        puan[r - 1] = ListePuani(liste, r, birinci);
    QVector<int> yeniSira(liste.maxRows());
    std::iota(yeniSira.begin(), yeniSira.end(), 0);
    std::stable_sort(yeniSira.begin(), yeniSira.end(), [&](int a, int b) { return puan[a] > puan[b]; });
    satirlariDiz(liste, yeniSira);
    return ek;
}
