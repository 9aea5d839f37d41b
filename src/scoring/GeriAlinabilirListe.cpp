#include "scoring/GeriAlinabilirListe.h"

#include <numeric>

GeriAlinabilirListe::GeriAlinabilirListe(KontrolListesi& liste) : m_liste(liste), m_ilkYer(liste.satirSayisi())
{
    std::iota(m_ilkYer.begin(), m_ilkYer.end(), 0);
}

int GeriAlinabilirListe::satirSayisi() const
{
    return m_liste.satirSayisi();
}

QString GeriAlinabilirListe::metin(int satir, int sutun) const
{
    return m_liste.metin(satir, sutun);
}

double GeriAlinabilirListe::sayi(int satir, int sutun) const
{
    return m_liste.sayi(satir, sutun);
}

void GeriAlinabilirListe::sakla(int satir, int sutun)
{
    const QPair<int, int> hucre(m_ilkYer.value(satir - 1, satir - 1), sutun);
    if (!m_ilkMetinler.contains(hucre))
        m_ilkMetinler.insert(hucre, m_liste.metin(satir, sutun));
}

void GeriAlinabilirListe::yaz(int satir, int sutun, const QString& metin)
{
    sakla(satir, sutun);
    m_liste.yaz(satir, sutun, metin);
}

void GeriAlinabilirListe::yazSayi(int satir, int sutun, double deger)
{
    sakla(satir, sutun);
    m_liste.yazSayi(satir, sutun, deger);
}

void GeriAlinabilirListe::diz(const QVector<int>& yeniSira)
{
    m_liste.diz(yeniSira);
    QVector<int> ilkYer(yeniSira.size());
    for (qsizetype i = 0; i < yeniSira.size(); ++i)
        ilkYer[i] = m_ilkYer.at(yeniSira.at(i));
    m_ilkYer = ilkYer;
}

void GeriAlinabilirListe::geriAl()
{
    QVector<int> geri(m_ilkYer.size());
    for (qsizetype i = 0; i < m_ilkYer.size(); ++i)
        geri[m_ilkYer.at(i)] = int(i);
    m_liste.diz(geri);
    std::iota(m_ilkYer.begin(), m_ilkYer.end(), 0);
    for (auto it = m_ilkMetinler.cbegin(); it != m_ilkMetinler.cend(); ++it)
        m_liste.yaz(it.key().first + 1, it.key().second, it.value());
    m_ilkMetinler.clear();
}
