#include "scoring/KontrolListesi.h"

#include "platform/grid/GridNumbers.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/PuanFormulleri.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Per column (index 1..53): its way of showing a number and its place among the row's texts or numbers.
struct SutunYeri {
    SayiBicimi bicim = SayiBicimi::Yok;
    int yer = 0;
};

constexpr int MetinSutunlari = 19;
constexpr int SayiSutunlari = 34;

constexpr std::array<SutunYeri, KontrolListesi::SutunSayisi + 1> sutunYerleri = [] {
    std::array<SutunYeri, KontrolListesi::SutunSayisi + 1> s{};
    int metin = 0, sayi = 0;
    for (int c = 1; c <= KontrolListesi::SutunSayisi; ++c) {
        SayiBicimi b = SayiBicimi::Yok;
        if (c == 34 || c == 38)
            b = SayiBicimi::Puan;
        else if (c == 42)
            b = SayiBicimi::KttPuan;
        else if ((c >= 35 && c <= 37) || (c >= 39 && c <= 41) || (c >= 43 && c <= 45))
            b = SayiBicimi::Sira;
        else if ((c >= 16 && c <= 47) || c == 49 || c == 50)
            b = SayiBicimi::Sayi;
        s[c] = {b, b == SayiBicimi::Yok ? metin++ : sayi++};
    }
    return s;
}();
static_assert(sutunYerleri[53].yer == MetinSutunlari - 1 && sutunYerleri[50].yer == SayiSutunlari - 1);

constexpr double bos = std::numeric_limits<double>::quiet_NaN();

// The small whole numbers as text, made once and shared.
QString tamSayiMetni(qint64 sayi)
{
    static const QVector<QString> kucukler = [] {
        QVector<QString> m;
        for (int i = 0; i < 1000; ++i)
            m.append(QString::number(i));
        return m;
    }();
    return sayi >= 0 && sayi < kucukler.size() ? kucukler[sayi] : QString::number(sayi);
}

} // namespace

SayiBicimi SutunBicimi(int sutun)
{
    return sutun >= 1 && sutun <= KontrolListesi::SutunSayisi ? sutunYerleri[size_t(sutun)].bicim : SayiBicimi::Yok;
}

QString SayiMetni(double deger, SayiBicimi bicim)
{
    if (std::isnan(deger))
        return {};
    switch (bicim) {
    case SayiBicimi::Puan:
        return deger > 0 ? Regional::format(deger, QStringLiteral("#000.000")) : QString();
    case SayiBicimi::KttPuan:
        return Regional::format(deger, deger > 0 ? QStringLiteral("#000.000") : QStringLiteral("#000"));
    case SayiBicimi::Sira:
        if (deger <= 0)
            return {};
        [[fallthrough]];
    default:
        return deger == std::trunc(deger) && std::abs(deger) < 1e15 ? tamSayiMetni(qint64(deger))
                                                                     : gridnum::invariant(deger);
    }
}

double GosterilenSayi(double deger, SayiBicimi bicim)
{
    if (std::isnan(deger))
        return 0;
    const bool tam = deger == std::trunc(deger) && std::abs(deger) < 1e15;
    switch (bicim) {
    case SayiBicimi::Puan:
    case SayiBicimi::KttPuan:
        if (deger <= 0 && bicim == SayiBicimi::Puan)
            return 0;
        // A value of at most three decimals shows its own digits; reading them back gives it again.
        if (deger > 0 ? PuanYuvarla(deger) == deger : tam)
            return deger;
        break;
    case SayiBicimi::Sira:
        if (deger <= 0)
            return 0;
        [[fallthrough]];
    default:
        if (tam)
            return deger;
    }
    return gridnum::parse(SayiMetni(deger, bicim)).value_or(0.0);
}

double KontrolListesi::sayi(int satir, int sutun) const
{
    return gridnum::parse(metin(satir, sutun)).value_or(0.0);
}

void KontrolListesi::yazSayi(int satir, int sutun, double deger)
{
    yaz(satir, sutun, SayiMetni(deger, SutunBicimi(sutun)));
}

IzgaraListesi::IzgaraListesi(GridTable& izgara) : m_izgara(izgara), m_cizimBekler(izgara) {}

IzgaraListesi::~IzgaraListesi() = default;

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

void IzgaraListesi::yazSayi(int satir, int sutun, double deger)
{
    // A number cell of the grid takes the number its text would stand for, without the text.
    const SayiBicimi bicim = SutunBicimi(sutun);
    if (bicim == SayiBicimi::Yok || !m_izgara.cellType(satir, sutun).isNumeric()) {
        KontrolListesi::yazSayi(satir, sutun, deger);
        return;
    }
    const bool bos = std::isnan(deger) || ((bicim == SayiBicimi::Puan || bicim == SayiBicimi::Sira) && deger <= 0);
    if (bos)
        m_izgara.setCellText(satir, sutun, QString());
    else
        m_izgara.setFloat(satir, sutun, GosterilenSayi(deger, bicim));
}

void IzgaraListesi::diz(const QVector<int>& yeniSira)
{
    // Colours and marks move with their rows.
    m_izgara.permuteRows(yeniSira);
}

int BellekListesi::eklenen(int satir, int sutun) const
{
    if (satir < 1 || satir > satirSayisi() || sutun < 1 || sutun > SutunSayisi)
        return -1;
    return m_sira[size_t(satir - 1)];
}

std::vector<QString>& BellekListesi::metinSutunu(int sutun)
{
    m_metinler.resize(MetinSutunlari);
    std::vector<QString>& s = m_metinler[size_t(sutunYerleri[size_t(sutun)].yer)];
    s.resize(size_t(m_eklenen));
    return s;
}

std::vector<double>& BellekListesi::sayiSutunu(int sutun)
{
    m_sayilar.resize(SayiSutunlari);
    std::vector<double>& s = m_sayilar[size_t(sutunYerleri[size_t(sutun)].yer)];
    s.resize(size_t(m_eklenen), bos);
    return s;
}

QString BellekListesi::metin(int satir, int sutun) const
{
    const int i = eklenen(satir, sutun);
    if (i < 0)
        return {};
    const SayiBicimi bicim = SutunBicimi(sutun);
    const size_t yer = size_t(sutunYerleri[size_t(sutun)].yer);
    if (bicim == SayiBicimi::Yok)
        return yer < m_metinler.size() && size_t(i) < m_metinler[yer].size() ? m_metinler[yer][size_t(i)] : QString();
    return yer < m_sayilar.size() && size_t(i) < m_sayilar[yer].size() ? SayiMetni(m_sayilar[yer][size_t(i)], bicim)
                                                                         : QString();
}

void BellekListesi::yaz(int satir, int sutun, const QString& metin)
{
    const int i = eklenen(satir, sutun);
    if (i < 0)
        return;
    if (SutunBicimi(sutun) != SayiBicimi::Yok) {
        yazSayi(satir, sutun, gridnum::parse(metin).value_or(bos));
        return;
    }
    const size_t yer = size_t(sutunYerleri[size_t(sutun)].yer);
    if (metin.isEmpty() && (yer >= m_metinler.size() || m_metinler[yer].empty()))
        return;   // an empty text in a column without texts: nothing to keep
    metinSutunu(sutun)[size_t(i)] = metin;
}

double BellekListesi::sayi(int satir, int sutun) const
{
    const SayiBicimi bicim = SutunBicimi(sutun);
    if (bicim == SayiBicimi::Yok)
        return KontrolListesi::sayi(satir, sutun);
    const int i = eklenen(satir, sutun);
    const size_t yer = size_t(sutunYerleri[size_t(sutun)].yer);
    if (i < 0 || yer >= m_sayilar.size() || size_t(i) >= m_sayilar[yer].size())
        return 0;
    return GosterilenSayi(m_sayilar[yer][size_t(i)], bicim);
}

void BellekListesi::yazSayi(int satir, int sutun, double deger)
{
    const int i = eklenen(satir, sutun);
    if (i < 0)
        return;
    if (SutunBicimi(sutun) == SayiBicimi::Yok)
        metinSutunu(sutun)[size_t(i)] = SayiMetni(deger, SayiBicimi::Sayi);
    else
        sayiSutunu(sutun)[size_t(i)] = deger;
}

void BellekListesi::diz(const QVector<int>& yeniSira)
{
    std::vector<int> sira;
    sira.reserve(yeniSira.size());
    for (int i : yeniSira)
        sira.push_back(m_sira[size_t(i)]);
    m_sira = std::move(sira);
}

int BellekListesi::satirEkle(int adet)
{
    const int ilk = satirSayisi() + 1;
    for (int i = 0; i < adet; ++i)
        m_sira.push_back(m_eklenen + i);
    m_eklenen += adet;
    // Columns that hold something grow with the list; the others stay without room.
    for (auto& s : m_metinler)
        if (!s.empty())
            s.resize(size_t(m_eklenen));
    for (auto& s : m_sayilar)
        if (!s.empty())
            s.resize(size_t(m_eklenen), bos);
    return ilk;
}
