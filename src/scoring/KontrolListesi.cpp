#include "scoring/KontrolListesi.h"

#include "platform/grid/GridTable.h"

#include <limits>

int IzgaraListesi::satirSayisi() const
{
    return m_izgara.maxRows();
}

QString IzgaraListesi::metin(int satir, int sutun) const
{
    return m_izgara.cellText(satir, sutun);
}

void IzgaraListesi::yaz(int satir, int sutun, const QString& metin)
{
    m_izgara.setCellText(satir, sutun, metin);
}

void IzgaraListesi::diz(const QVector<int>& yeniSira)
{
    // The grid sorts, and its sort moves colours with the rows: sort on a passing key column.
    const int anahtar = m_izgara.maxCols() + 1;
    m_izgara.setMaxCols(anahtar);
    m_izgara.setCellType(-1, anahtar, CellType::integer(0, std::numeric_limits<qint32>::max()));
    for (int i = 0; i < yeniSira.size(); ++i)
        m_izgara.setInteger(yeniSira[i] + 1, anahtar, i);
    m_izgara.sort(1, m_izgara.maxRows(), {SortKey{anahtar, 1}});
    m_izgara.setMaxCols(anahtar - 1);
}

QString* BellekListesi::hucre(int satir, int sutun)
{
    if (satir < 1 || satir > satirSayisi() || sutun < 1 || sutun > SutunSayisi)
        return nullptr;
    return &m_hucreler[size_t(m_sira[satir - 1]) * SutunSayisi + size_t(sutun - 1)];
}

QString BellekListesi::metin(int satir, int sutun) const
{
    const QString* h = const_cast<BellekListesi*>(this)->hucre(satir, sutun);
    return h ? *h : QString();
}

void BellekListesi::yaz(int satir, int sutun, const QString& metin)
{
    if (QString* h = hucre(satir, sutun))
        *h = metin;
}

void BellekListesi::diz(const QVector<int>& yeniSira)
{
    std::vector<int> sira;
    sira.reserve(yeniSira.size());
    for (int i : yeniSira)
        sira.push_back(m_sira[i]);
    m_sira = std::move(sira);
}

int BellekListesi::satirEkle(int adet)
{
    const int ilk = satirSayisi() + 1;
    m_hucreler.resize(m_hucreler.size() + size_t(adet) * SutunSayisi);
    for (int i = 0; i < adet; ++i)
        m_sira.push_back(ilk - 1 + i);
    return ilk;
}
