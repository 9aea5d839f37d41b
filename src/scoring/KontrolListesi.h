#pragma once

#include <QString>
#include <QVector>

#include <vector>

class GridTable;

// The control list as the evaluation reads and writes it: cell texts by 1-based row and column
// (53 columns) and a reordering of the rows.
class KontrolListesi {
public:
    static constexpr int SutunSayisi = 53;

    virtual ~KontrolListesi() = default;
    virtual int satirSayisi() const = 0;
    virtual QString metin(int satir, int sutun) const = 0;
    virtual void yaz(int satir, int sutun, const QString& metin) = 0;
    // Row yeniSira[i] of the present order (counted from 0) becomes row i + 1, with all it carries.
    virtual void diz(const QVector<int>& yeniSira) = 0;
};

// The window's grid `spr_ilk`: texts as displayed, colours and marks moving with their rows.
class IzgaraListesi : public KontrolListesi {
public:
    explicit IzgaraListesi(GridTable& izgara) : m_izgara(izgara) {}
    int satirSayisi() const override;
    QString metin(int satir, int sutun) const override;
    void yaz(int satir, int sutun, const QString& metin) override;
    void diz(const QVector<int>& yeniSira) override;

private:
    GridTable& m_izgara;
};

// A list held in memory only, for runs without the window. Reordering moves no text: the rows are
// reached through an order of their own.
class BellekListesi : public KontrolListesi {
public:
    int satirSayisi() const override { return int(m_sira.size()); }
    QString metin(int satir, int sutun) const override;
    void yaz(int satir, int sutun, const QString& metin) override;
    void diz(const QVector<int>& yeniSira) override;
    // Appends empty rows; returns the number of the first new one.
    int satirEkle(int adet);

private:
    QString* hucre(int satir, int sutun);
    std::vector<QString> m_hucreler;   // SutunSayisi texts per row, in the order rows were added
    std::vector<int> m_sira;           // list row - 1 -> row as added
};
