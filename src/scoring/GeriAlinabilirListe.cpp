#include "scoring/GeriAlinabilirListe.h"

#include <algorithm>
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
    // The evaluation writes the list's rows only, never its headers (row 0).
    const int yer = m_ilkYer.value(satir - 1, satir - 1);
    if (yer < 0 || sutun < 0)
        return;
    if (size_t(sutun) >= m_ilkMetinler.size())
        m_ilkMetinler.resize(size_t(sutun) + 1);
    IlkMetinler& ilk = m_ilkMetinler[size_t(sutun)];
    if (size_t(yer) >= ilk.saklandi.size()) {
        const size_t boy = std::max(size_t(yer) + 1, size_t(m_ilkYer.size()));
        ilk.metin.resize(boy);
        ilk.saklandi.resize(boy);
    }
    if (ilk.saklandi[size_t(yer)])
        return;
    ilk.saklandi[size_t(yer)] = true;
    ilk.metin[size_t(yer)] = m_liste.metin(satir, sutun);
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
    for (size_t sutun = 0; sutun < m_ilkMetinler.size(); ++sutun) {
        const IlkMetinler& ilk = m_ilkMetinler[sutun];
        for (size_t yer = 0; yer < ilk.saklandi.size(); ++yer)
            if (ilk.saklandi[yer])
                m_liste.yaz(int(yer) + 1, int(sutun), ilk.metin[yer]);
    }
    m_ilkMetinler.clear();
}
