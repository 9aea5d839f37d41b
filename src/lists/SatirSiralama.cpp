#include "lists/SatirSiralama.h"

#include "platform/grid/GridTable.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <limits>

void SatirlariSirala(GridTable& g, const std::function<bool(const QStringList&, const QStringList&)>& once)
{
    QList<QStringList> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList satir;
        for (int c = 1; c <= g.maxCols(); ++c)
            satir << g.cellText(r, c);
        satirlar << satir;
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), once);
    for (int r = 1; r <= satirlar.size(); ++r)
        for (int c = 1; c <= g.maxCols(); ++c)
            g.setCellText(r, c, satirlar.at(r - 1).at(c - 1));
}

void TamSayiSutunu(GridTable& g, int sutun)
{
    g.setCellType(-1, sutun, CellType::integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void SatirNumarasiylaSirala(GridTable& g, const std::function<bool(int, int)>& once)
{
    QVector<int> sira(g.maxRows());
    std::iota(sira.begin(), sira.end(), 0);
    std::stable_sort(sira.begin(), sira.end(), once);
    g.permuteRows(sira);
}

std::vector<int> MetinSiralari(const GridTable& g, int sutun, const std::function<bool(const QString&, const QString&)>& once)
{
    QHash<QString, int> yer;
    QStringList farkli;
    std::vector<int> satirlar(size_t(g.maxRows()));
    for (int r = 1; r <= g.maxRows(); ++r) {
        const QString metin = g.cellText(r, sutun);
        auto it = yer.constFind(metin);
        if (it == yer.cend()) {
            it = yer.insert(metin, int(farkli.size()));
            farkli << metin;
        }
        satirlar[size_t(r - 1)] = *it;
    }
    QVector<int> dizi(farkli.size());
    std::iota(dizi.begin(), dizi.end(), 0);
    std::stable_sort(dizi.begin(), dizi.end(), [&](int a, int b) { return once(farkli.at(a), farkli.at(b)); });
    std::vector<int> derece(size_t(farkli.size()));
    for (qsizetype i = 0; i < dizi.size(); ++i)
        derece[size_t(dizi[i])] = i > 0 && !once(farkli.at(dizi[i - 1]), farkli.at(dizi[i])) ? derece[size_t(dizi[i - 1])] : int(i);
    for (int& s : satirlar)
        s = derece[size_t(s)];
    return satirlar;
}
