#pragma once

#include "platform/grid/GridRedrawPause.h"

#include <QString>
#include <QVector>

#include <vector>

// How a number column of the control list shows its value.
enum class SayiBicimi {
    Yok,      // a text column
    Sayi,     // counts: the whole number
    Puan,     // scores 34 and 38: "#000.000" above 0, else empty
    KttPuan,  // the %Net 42: "#000.000" above 0, else "#000"
    Sira,     // ranks: the whole number above 0, else empty
};

// The columns 16 to 47, 49 and 50 hold numbers; the others texts.
SayiBicimi SutunBicimi(int sutun);
// A number as its column shows it.
QString SayiMetni(double deger, SayiBicimi bicim);
// The number the shown text stands for (an empty text 0): what a reader of the cell gets.
double GosterilenSayi(double deger, SayiBicimi bicim);

// The control list as the evaluation reads and writes it: cells by 1-based row and column
// (53 columns) and a reordering of the rows. The number columns are read and written as numbers
// through `sayi` and `yazSayi`; their texts are the numbers as the column shows them.
class KontrolListesi {
public:
    static constexpr int SutunSayisi = 53;

    virtual ~KontrolListesi() = default;
    virtual int satirSayisi() const = 0;
    virtual QString metin(int satir, int sutun) const = 0;
    virtual void yaz(int satir, int sutun, const QString& metin) = 0;
    // Row yeniSira[i] of the present order (counted from 0) becomes row i + 1, with all it carries.
    virtual void diz(const QVector<int>& yeniSira) = 0;

    // A number column's value as its cell shows it, an empty cell 0.
    virtual double sayi(int satir, int sutun) const;
    // Writes a number into a number column, shown in the column's way.
    virtual void yazSayi(int satir, int sutun, double deger);
};

// The window's grid `spr_ilk`: texts as displayed, colours and marks moving with their rows. While
// the evaluation works on it the grid is not redrawn; it is drawn once when the list is let go.
class IzgaraListesi : public KontrolListesi {
public:
    explicit IzgaraListesi(GridTable& izgara);
    ~IzgaraListesi() override;
    IzgaraListesi(const IzgaraListesi&) = delete;
    IzgaraListesi& operator=(const IzgaraListesi&) = delete;
    int satirSayisi() const override;
    QString metin(int satir, int sutun) const override;
    void yaz(int satir, int sutun, const QString& metin) override;
    void diz(const QVector<int>& yeniSira) override;
    void yazSayi(int satir, int sutun, double deger) override;

private:
    GridTable& m_izgara;
    GridRedrawPause m_cizimBekler;
};

// A list held in memory only, for runs without the window: texts for the text columns, numbers
// for the number columns (their texts are made when read), and rows reached through an order of
// their own, so that reordering moves nothing. A column takes room only once something other than
// an empty text is written into it.
class BellekListesi : public KontrolListesi {
public:
    int satirSayisi() const override { return int(m_sira.size()); }
    QString metin(int satir, int sutun) const override;
    void yaz(int satir, int sutun, const QString& metin) override;
    void diz(const QVector<int>& yeniSira) override;
    double sayi(int satir, int sutun) const override;
    void yazSayi(int satir, int sutun, double deger) override;
    // Appends empty rows; returns the number of the first new one.
    int satirEkle(int adet);

private:
    // The row as added, -1 outside the list.
    int eklenen(int satir, int sutun) const;
    std::vector<QString>& metinSutunu(int sutun);
    std::vector<double>& sayiSutunu(int sutun);

    int m_eklenen = 0;                            // rows added
    std::vector<std::vector<QString>> m_metinler; // per text column, empty until written
    std::vector<std::vector<double>> m_sayilar;   // per number column, NaN for an empty cell
    std::vector<int> m_sira;                      // list row - 1 -> row as added
};
