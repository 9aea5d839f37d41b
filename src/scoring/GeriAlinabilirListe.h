#pragma once

#include "scoring/KontrolListesi.h"

#include <vector>

// A control list whose changes can be taken back: every cell remembers the text it had before
// its first write and every row its first place, so that a run that fails midway can leave the
// list as the user left it, corrections included.
class GeriAlinabilirListe : public KontrolListesi {
public:
    explicit GeriAlinabilirListe(KontrolListesi& liste);

    int satirSayisi() const override;
    QString metin(int satir, int sutun) const override;
    void yaz(int satir, int sutun, const QString& metin) override;
    void diz(const QVector<int>& yeniSira) override;
    double sayi(int satir, int sutun) const override;
    void yazSayi(int satir, int sutun, double deger) override;

    // Puts the rows back in their first order and every written cell back to its first text.
    void geriAl();

private:
    void sakla(int satir, int sutun);

    // The texts a column had before its first writes, by first place: a list of thousands of
    // rows writes most of their cells, so the texts lie in one array per column written.
    struct IlkMetinler {
        std::vector<QString> metin;
        std::vector<bool> saklandi;
    };

    KontrolListesi& m_liste;
    QVector<int> m_ilkYer;                  // list row - 1 -> the row's first place (from 0)
    std::vector<IlkMetinler> m_ilkMetinler; // by column
};
