#include "analysis/GecmisKonuListesi.h"

#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <functional>
#include <limits>

namespace gk = gecmiskonu;

namespace {

CellType tamSayi()
{
    return CellType::integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

void tasarla(GridTable& grid, const QList<std::pair<const char*, CellType>>& sutunlar, const QList<int>& gizli,
             int kilitliSon)
{
    GridDesign d;
    int c = 0;
    for (const auto& [baslik, tur] : sutunlar) {
        ++c;
        GridColumn s;
        s.header = QString::fromUtf8(baslik);
        s.type = tur;
        s.hidden = gizli.contains(c);
        s.width = c <= 3 ? 24 : 10;
        d.columns.append(s);
    }
    grid.applyDesign(d);
    grid.setMaxRows(0);
    for (int k = 1; k <= kilitliSon; ++k)
        grid.setLocked(-1, k, true);
}

qint32 tamSayiOku(const GridTable& grid, int r, int c)
{
    return qint32(N_TVALSayi(grid.cellText(r, c)));
}

int yeniSatir(GridTable& grid)
{
    const int r = grid.maxRows() + 1;
    grid.setMaxRows(r);
    return r;
}

void sinavEkle(GridTable& grid, int r, int c, const QString& sinav)
{
    const QString liste = grid.cellText(r, c);
    if (!SinavListesindeMi(liste, sinav))
        grid.setCellText(r, c, liste + QLatin1Char('#') + sinav);
}

} // namespace

void GecmisKonuGridleriHazirla(GridTable& SpSinavlar, GridTable& SpDerslerKonular, GridTable& SpOgrenciler,
                               GridTable& SpYazdir)
{
    const CellType metin = CellType::text();
    const CellType kutu = CellType::checkBox();
    tasarla(SpSinavlar, {{"", metin}, {"", metin}, {"SINAV KODU", tamSayi()}, {"SINAV ADI", metin},
                         {"SINAV TARİHİ", metin}, {"SEÇ", kutu}},
            {1, 2}, 5);
    tasarla(SpDerslerKonular, {{"DERS", metin}, {"KONU", metin}, {"KONULARIN KULLANILDIĞI SINAVLAR", metin},
                               {"SEÇ", kutu}, {"", tamSayi()}},
            {5}, 3);
    tasarla(SpOgrenciler, {{"ÖĞRENCİ ADI SOYADI", metin}, {"KATILDIĞI SINAVLAR", metin}, {"SEÇ", kutu},
                           {"", metin}, {"", metin}},
            {4, 5}, 2);
    const CellType ondalik = CellType::floating(2);
    tasarla(SpYazdir, {{"ÖĞRENCİ ADI", metin}, {"DERS ADI", metin}, {"KONU ADI", metin}, {"SINAV NOLARI", metin},
                       {"SORU SAYISI", tamSayi()}, {"DOĞRU SAYISI", tamSayi()}, {"YANLIŞ SAYISI", tamSayi()},
                       {"BOŞ SAYISI", tamSayi()}, {"NET", ondalik}, {"% Başarı", ondalik}, {"ÖĞR.NO", tamSayi()},
                       {"SINIF", metin}, {"DERS SIRA NO", tamSayi()}},
            {gk::LSinavlar, gk::LNo, gk::LSinif, gk::LDersKodu}, gk::LDersKodu);
}

void SinavlariDoldur(GridTable& SpSinavlar)
{
    const auto& c = ctx();
    SpSinavlar.setMaxRows(0);
    for (int i = 1; i < c.SinavKatalogu.size(); ++i) {
        if (c.SinavKatalogu.at(i).Yil != c.AktifYil)
            continue;
        const auto& sinavlar = c.SinavKatalogu.at(i).Sinavlar;
        for (int j = 1; j < sinavlar.size(); ++j) {
            const int r = yeniSatir(SpSinavlar);
            SpSinavlar.setInteger(r, gk::SinavKodu, sinavlar.at(j).SinavNo);
            SpSinavlar.setCellText(r, gk::SinavAdi, sinavlar.at(j).Aciklama);
            SpSinavlar.setCellText(r, gk::SinavTarihi, sinavlar.at(j).Tarih);
        }
        break;
    }
    SpSinavlar.sort(1, -1, {{gk::SinavKodu, 1}});
}

bool SinavListesindeMi(const QString& liste, const QString& sinav)
{
    return (liste + QLatin1Char('#')).contains(QLatin1Char('#') + sinav + QLatin1Char('#'));
}

void KonulariEkle(db::Database& sinavDb, GridTable& SpDerslerKonular, const QString& sinav)
{
    auto rs = sinavDb.openRecordset(
        QStringLiteral("select SoruSayilari.Sr_DersKodu, SoruSayilari.Sr_DersAdi, Kitap.k_konu from SoruSayilari, Kitap "
                       "where Kitap.k_kitapsira = 4 and SoruSayilari.Sr_Derskodu = Kitap.k_derskodu "
                       "order by SoruSayilari.Sr_Derskodu, Kitap.k_konu"),
        db::RsType::Snapshot);
    // The rows already there, by course name and topic.
    QHash<std::pair<QString, QString>, int> satirlar;
    for (int r = 1; r <= SpDerslerKonular.maxRows(); ++r)
        satirlar.insert({SpDerslerKonular.cellText(r, gk::Ders), SpDerslerKonular.cellText(r, gk::Konu)}, r);
    for (; !rs->eof(); rs->moveNext()) {
        const QString ders = rs->value(1).toString();
        const QString konu = N_TVAR(rs->value(2));
        if (const int r = satirlar.value({ders, konu}); r > 0) {
            sinavEkle(SpDerslerKonular, r, gk::KonuSinavlari, sinav);
            continue;
        }
        const int r = yeniSatir(SpDerslerKonular);
        SpDerslerKonular.setCellText(r, gk::Ders, ders);
        SpDerslerKonular.setCellText(r, gk::Konu, konu);
        SpDerslerKonular.setCellText(r, gk::KonuSinavlari, QLatin1Char('#') + sinav);
        SpDerslerKonular.setCellText(r, gk::KonuDersKodu, N_TVAR(rs->value(0)));
        satirlar.insert({ders, konu}, r);
    }
}

void OgrencileriEkle(db::Database& sinavDb, GridTable& SpOgrenciler, const QString& sinav)
{
    auto rs = sinavDb.openRecordset(QStringLiteral("select cev_ogradsoyad, cev_ogrno, cev_ogrsnf, cev_sube from cevrim"),
                                    db::RsType::Snapshot);
    // A student's class within his branch where the exam has several, as the exam's lists name it.
    const SinifSecenekleri siniflar = SinavSiniflari(sinavDb);
    QHash<QString, int> satirlar;
    for (int r = 1; r <= SpOgrenciler.maxRows(); ++r)
        satirlar.insert(SpOgrenciler.cellText(r, gk::AdSoyad), r);
    for (; !rs->eof(); rs->moveNext()) {
        const QString ad = rs->value(0).toString();
        if (const int r = satirlar.value(ad); r > 0) {
            sinavEkle(SpOgrenciler, r, gk::OgrenciSinavlari, sinav);
            continue;
        }
        const int r = yeniSatir(SpOgrenciler);
        SpOgrenciler.setCellText(r, gk::AdSoyad, ad);
        SpOgrenciler.setCellText(r, gk::OgrenciSinavlari, QLatin1Char('#') + sinav);
        SpOgrenciler.setCellText(r, gk::OgrenciNo, N_TVAR(rs->value(1)));
        SpOgrenciler.setCellText(r, gk::OgrenciSinif, siniflar.ad(N_TVAR(rs->value(3)), N_TVAR(rs->value(2))));
        satirlar.insert(ad, r);
    }
}

namespace {

// Deletes the rows for which `sil(r)` holds (asked once for each row, top to bottom, before any
// goes) at once: the kept rows move up in their order and the rest are cut off, where deleting
// row by row would close the table up once for every row deleted. The lists use no row headers.
void satirlariSil(GridTable& grid, const std::function<bool(int r)>& sil)
{
    QVector<int> kalan, giden;
    for (int r = 1; r <= grid.maxRows(); ++r)
        (sil(r) ? giden : kalan) << r - 1;
    if (giden.isEmpty())
        return;
    grid.permuteRows(kalan + giden);
    grid.setMaxRows(int(kalan.size()));
}

} // namespace

void ListedenSinavCikar(GridTable& grid, int sutun, const QString& sinav)
{
    const QString aranan = QLatin1Char('#') + sinav + QLatin1Char('#');
    satirlariSil(grid, [&](int r) {
        const QString liste = grid.cellText(r, sutun) + QLatin1Char('#');
        if (!liste.contains(aranan))
            return false;
        const QString kalan = QString(liste).replace(aranan, QStringLiteral("#"));
        grid.setCellText(r, sutun, kalan.left(kalan.size() - 1));
        return liste == aranan;
    });
}

void TumunuIsaretle(GridTable& grid, int sutun, bool isaretli)
{
    for (int r = 1; r <= grid.maxRows(); ++r)
        grid.setCellText(r, sutun, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IsaretliVarMi(const GridTable& grid, int sutun)
{
    for (int r = 1; r <= grid.maxRows(); ++r)
        if (grid.cellText(r, sutun) == QLatin1String("1"))
            return true;
    return false;
}

void OgrenciSatirlariEkle(GridTable& SpYazdir, const GridTable& SpDerslerKonular, const QString& adSoyad,
                          const QString& sinavlar, const QString& numara, const QString& sinif)
{
    for (int k = 1; k <= SpDerslerKonular.maxRows(); ++k) {
        if (SpDerslerKonular.cellText(k, gk::KonuSec) != QLatin1String("1"))
            continue;
        const int r = yeniSatir(SpYazdir);
        SpYazdir.setCellText(r, gk::LAdSoyad, adSoyad);
        SpYazdir.setCellText(r, gk::LDers, SpDerslerKonular.cellText(k, gk::Ders));
        SpYazdir.setCellText(r, gk::LKonu, SpDerslerKonular.cellText(k, gk::Konu));
        SpYazdir.setCellText(r, gk::LSinavlar, sinavlar);
        SpYazdir.setCellText(r, gk::LNo, numara);
        SpYazdir.setCellText(r, gk::LSinif, sinif);
        SpYazdir.setCellText(r, gk::LDersKodu, SpDerslerKonular.cellText(k, gk::KonuDersKodu));
    }
}

QSet<QString> ListedekiAdlar(const GridTable& SpYazdir, const QString& sinav)
{
    QSet<QString> adlar;
    for (int r = 1; r <= SpYazdir.maxRows(); ++r)
        if (SinavListesindeMi(SpYazdir.cellText(r, gk::LSinavlar), sinav))
            adlar.insert(SpYazdir.cellText(r, gk::LAdSoyad));
    return adlar;
}

GecmisKonuSayimi::Durum SatiraSinavEkle(GridTable& SpYazdir, int r, const GecmisSinavVerisi& sinav)
{
    const GecmisKonuSayimi s =
        sinav.say(SpYazdir.cellText(r, gk::LAdSoyad), SpYazdir.cellText(r, gk::LDers), SpYazdir.cellText(r, gk::LKonu));
    const auto ekle = [&](int c, qint32 deger) { SpYazdir.setInteger(r, c, tamSayiOku(SpYazdir, r, c) + deger); };
    ekle(gk::LSoru, s.soruSayisi - s.iptal);
    ekle(gk::LDogru, s.dogru);
    ekle(gk::LYanlis, s.yanlis);
    ekle(gk::LBos, s.bos);
    return s.durum;
}

void NetVeYuzdeHesapla(GridTable& SpYazdir, const QString& kacYanlis, const QString& sinir, bool kucuk)
{
    const int k = int(AraliktakiSayi(kacYanlis, {0, 9}).value_or(0));
    for (int r = 1; r <= SpYazdir.maxRows(); ++r) {
        const qint32 soru = tamSayiOku(SpYazdir, r, gk::LSoru);
        const qint32 dogru = tamSayiOku(SpYazdir, r, gk::LDogru);
        const qint32 yanlis = tamSayiOku(SpYazdir, r, gk::LYanlis);
        const float net = k > 0 ? float(dogru) - float(yanlis) / float(k) : float(dogru);
        SpYazdir.setCellText(r, gk::LNet, Regional::format(net, QStringLiteral("0.00")));
        SpYazdir.setCellText(r, gk::LBasari,
                             Regional::format(soru > 0 ? dogru * 100.0 / soru : 0.0, QStringLiteral("0.00")));
    }
    // A blank limit is 0; one that is no number (the window refuses it by name first) keeps no row.
    const std::optional<double> okunan = sinir.trimmed().isEmpty() ? 0.0 : Regional::parseDecimal(sinir);
    const float sinirDegeri = float(okunan.value_or(0));
    satirlariSil(SpYazdir, [&](int r) {
        const double yuzde = Regional::parseNumber(SpYazdir.cellText(r, gk::LBasari)).value_or(0);
        return !okunan || (kucuk ? yuzde >= sinirDegeri : yuzde < sinirDegeri);
    });
}

void YazdirmaSirasi(GridTable& SpYazdir, gecmiskonu::ListeTipi tip)
{
    switch (tip) {
    case gk::ListeTipi::Ogrenci:
        SpYazdir.sort(1, -1, {{gk::LNo, 1}, {gk::LDersKodu, 1}, {gk::LKonu, 1}});
        break;
    case gk::ListeTipi::Sinif: {
        // A class stored in other spellings, in one exam or in several, is one group, named one way.
        QStringList kayitlilar;
        for (int r = 1; r <= SpYazdir.maxRows(); ++r)
            kayitlilar << SpYazdir.cellText(r, gk::LSinif);
        const GrupAdlandirma sinifAdi(kayitlilar);
        for (int r = 1; r <= SpYazdir.maxRows(); ++r)
            SpYazdir.setCellText(r, gk::LSinif, sinifAdi(SpYazdir.cellText(r, gk::LSinif)));
        // Four keys: the two last first, then the two first, the sort keeping equal rows in order.
        SpYazdir.sort(1, -1, {{gk::LDersKodu, 1}, {gk::LKonu, 1}});
        SpYazdir.sort(1, -1, {{gk::LSinif, 1, true}, {gk::LNo, 1}});
        break;
    }
    case gk::ListeTipi::Genel:
        SpYazdir.sort(1, -1, {{gk::LDersKodu, 1}, {gk::LBasari, 2}, {gk::LKonu, 1}});
        break;
    }
}
