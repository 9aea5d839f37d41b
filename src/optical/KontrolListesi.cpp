#include "optical/KontrolListesi.h"

#include "core/TextHelpers.h"
#include "platform/grid/GridTable.h"
#include "scoring/Degerlendirme.h"

namespace kl {

QColor hatali() { return GridTable::fromBgr(0xF7D1B9); }
QColor dolduruldu() { return GridTable::fromBgr(0xD2D2F4); }
QColor kullanilmayanKitapcik() { return GridTable::fromBgr(0xDCFFFF); }
QColor beyaz() { return GridTable::fromBgr(0xFFFFFF); }
QColor normal() { return QColor(); }

GridDesign tasarim()
{
    const QString cetvel = QStringLiteral(" 1234567890123456789012345");
    auto metin = [](const QString& baslik, double en, int uzunluk) {
        return GridColumn{baslik, en, en == 0, CellType::text(uzunluk)};
    };
    auto cevap = [&](const QString& ders, double en, int uzunluk = 100) { return metin(ders + cetvel, en, uzunluk); };
    auto gizli = [&](const QString& baslik) { return metin(baslik, 0, 60); };
    auto sira = [](const QString& baslik) { return GridColumn{baslik, 0, true, CellType::integer(0, 2147483647)}; };
    auto puan = [](const QString& baslik) { return GridColumn{baslik, 0, true, CellType::floating(3)}; };

    GridDesign d;
    d.columns = {
        metin(QStringLiteral("Numara"), 10, 10), metin(QStringLiteral("Sınıf"), 6, 6),
        metin(QStringLiteral("Şube"), 5, 4), metin(QStringLiteral("Ad Soyad"), 25, 30),
        metin(QStringLiteral("Kitapçık"), 7, 1), metin(QStringLiteral("Cinsiyet"), 7, 1),
        cevap(QStringLiteral("Türkçe"), 30), cevap(QStringLiteral("Matematik"), 30),
        cevap(QStringLiteral("Geometri"), 0), cevap(QStringLiteral("Fen/Fizik"), 30),
        cevap(QStringLiteral("Kimya"), 0), cevap(QStringLiteral("Biyoloji"), 0),
        cevap(QStringLiteral("Sosyal/Tarih"), 30), cevap(QStringLiteral("Coğrafya"), 0),
        cevap(QStringLiteral("Yabancı Dil"), 30),
    };
    for (const char* ad : {"T", "Mt", "Ge", "FF", "Km", "By", "ST", "Co", "Dil"}) {
        d.columns << gizli(QString::fromLatin1(ad) + QLatin1Char('D')) << gizli(QString::fromLatin1(ad) + QLatin1Char('Y'));
    }
    d.columns << puan(QStringLiteral("SBS PUAN")) << sira(QStringLiteral("DERSANEDE")) << sira(QStringLiteral("SINIFTA"))
              << sira(QStringLiteral("SUBEDE")) << puan(QStringLiteral("x PUAN")) << sira(QStringLiteral("DERSANEDE"))
              << sira(QStringLiteral("SINIFTA")) << sira(QStringLiteral("SUBEDE")) << puan(QStringLiteral("KTT PUAN"))
              << sira(QStringLiteral("DERSHANEDE")) << sira(QStringLiteral("SINIFTA")) << sira(QStringLiteral("SUBEDE"))
              << gizli(QStringLiteral("KTT Doğru")) << gizli(QStringLiteral("KTT Yanlış"))
              << cevap(QStringLiteral("Din Kültürü"), 30, 120) << gizli(QStringLiteral("DinD"))
              << gizli(QStringLiteral("DinY")) << metin(QStringLiteral("T.C.Kimlik"), 12, 60)
              << metin(QStringLiteral("Cep Telefon"), 14, 60) << metin(QStringLiteral("Okul Kodu"), 10, 60);
    return d;
}

namespace {

int hataliSutun(GridTable& liste, int satir)
{
    for (int c = Numara; c <= Sube; ++c)
        if (liste.backColor(satir, c) == hatali())
            return c;
    return 0;
}

bool git(GridTable& liste, int basla, int bitis, int adim)
{
    for (int r = basla; adim > 0 ? r <= bitis : r >= bitis; r += adim) {
        if (const int c = hataliSutun(liste, r)) {
            liste.setActiveCell(r, c);
            return true;
        }
    }
    return false;
}

} // namespace

bool sonrakiHatali(GridTable& liste)
{
    const int a = liste.activeRow();
    return a < liste.maxRows() && git(liste, a + 1, liste.maxRows(), 1);
}

bool oncekiHatali(GridTable& liste)
{
    const int a = liste.activeRow();
    return a > 1 && git(liste, a - 1, 1, -1);
}

int ayniNumarali(const GridTable& liste, const QString& numara, int satir)
{
    const OkunanSayi aranan = ListeNumarasi(numara);
    const QString metin = BosluklariKirp(numara);
    for (int r = 1; r <= liste.maxRows(); ++r) {
        if (r == satir)
            continue;
        const QString hucre = liste.cellText(r, Numara);
        const OkunanSayi sayi = ListeNumarasi(hucre);
        if ((aranan.tamam() && sayi.tamam() && sayi.sayi == aranan.sayi) || BosluklariKirp(hucre) == metin)
            return r;
    }
    return 0;
}

int ilkIsaretli(GridTable& liste, int sutun, const QColor& renk)
{
    for (int r = 1; r <= liste.maxRows(); ++r) {
        if (liste.backColor(r, sutun) == renk) {
            liste.setActiveCell(r, sutun);
            return r;
        }
    }
    return 0;
}

} // namespace kl
