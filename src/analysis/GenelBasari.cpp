#include "analysis/GenelBasari.h"

#include "analysis/BasariIsaretleme.h"
#include "platform/grid/GridTable.h"

#include <optional>
#include <vector>

namespace bg = basarigrid;

namespace {

// A number as text in the regional format, as the analysis tables keep their counts.
QString sayiMetni(double deger)
{
    return QString::number(deger, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

int satirEkle(GridTable& grid)
{
    const int r = grid.maxRows() + 1;
    grid.setMaxRows(r);
    return r;
}

// One topic row's or one course's averages per student.
struct Ortalamalar {
    double soru = 0, dogru = 0, yanlis = 0, net = 0;
    Ortalamalar& operator+=(const Ortalamalar& o)
    {
        soru += o.soru;
        dogru += o.dogru;
        yanlis += o.yanlis;
        net += o.net;
        return *this;
    }
};

void ortalamalariYaz(GridTable& konular, int r, const Ortalamalar& o, double yuzde, double siraAnahtari, int dersSirasi)
{
    konular.setCellText(r, bg::ToplamSoru, sayiMetni(o.soru));
    konular.setFloat(r, bg::OrtDogru, o.dogru);
    konular.setFloat(r, bg::OrtYanlis, o.yanlis);
    konular.setFloat(r, bg::Net, o.net);
    konular.setFloat(r, bg::Yuzde, yuzde);
    konular.setFloat(r, bg::SiraAnahtari, siraAnahtari);
    konular.setInteger(r, bg::DersSirasi, dersSirasi);
}

} // namespace

void KonularGridiHazirla(GridTable& konular)
{
    GridDesign d;
    const QStringList basliklar{"ders", "konu", "dogru", "yanlış", "boş", "toplamsoru", "", "", "", "", "", "", "SINIF",
                                "DersSiraNo", "Yanlış Cevaplanan Soru Numaraları", "Yanlış Yapan Öğrenciler"};
    for (int c = 1; c <= bg::SutunSayisi; ++c) {
        GridColumn s;
        s.header = basliklar.at(c - 1);
        if (c >= bg::OrtDogru && c <= bg::Yuzde)
            s.type = CellType::floating(2);
        else if (c == bg::SiraAnahtari)
            s.type = CellType::floating(3);
        else if (c == bg::DersSirasi || c == bg::DersSiraNo)
            s.type = CellType::integer(-99999999, 99999999);
        d.columns.append(s);
    }
    konular.applyDesign(d);
    konular.setMaxRows(0);
}

void SprGrafikHazirla(GridTable& sprgrafik)
{
    KonularGridiHazirla(sprgrafik);
    sprgrafik.setHeaderText(bg::Sinif, QStringLiteral("dersSiraNo"));
    sprgrafik.setCellType(-1, bg::Sinif, CellType::integer(0, 99999999));
    sprgrafik.setHeaderText(bg::DersSiraNo, QString());
    sprgrafik.setHeaderText(bg::YanlisSorular, QString());
    sprgrafik.setHeaderText(bg::YanlisOgrenciler, QString());
}

void GenelBasariHesapla(const GridTable& spread, const GridTable& ogrenciGridi, const KitapcikTurleri& kitapciklar,
                        GridTable& konular, GridTable& sprgrafik, const GenelBasariSecenekleri& secenekler)
{
    konular.setMaxRows(0);
    sprgrafik.setMaxRows(0);
    const QVector<BasariSorusu> sorular = BasariSorulariniOku(spread);
    const QVector<BasariOgrencisi> ogrenciler = BasariOgrencisi::oku(ogrenciGridi);
    const double n = ogrenciler.size();
    const bool geri = secenekler.geriBesleme;
    std::vector<std::optional<QString>> adlar(ogrenciler.size());

    const BasariSorusu* ders = nullptr;  // the course being counted
    QString konu;
    int dersSirasi = 1;
    qint32 dogru = 0, yanlis = 0, bos = 0;
    double yuzde = 0;
    Ortalamalar satir, dersToplami;
    QString yanlisSorular, yanlisOgrenciler;

    const auto dersiKapat = [&] {
        dersToplami += satir;
        const double dersYuzde = dersToplami.soru > 0 ? dersToplami.dogru * 100 / dersToplami.soru : 0;
        const int g = satirEkle(sprgrafik);
        sprgrafik.setCellText(g, bg::Ders, ders->dersAdi);
        sprgrafik.setCellText(g, bg::Konu, QStringLiteral("% Başarı"));
        sprgrafik.setFloat(g, bg::Yuzde, dersYuzde);
        sprgrafik.setCellText(g, bg::Sinif, ders->dersSiraNo);
        const int r = satirEkle(konular);
        konular.setCellText(r, bg::Ders, ders->dersAdi);
        konular.setCellText(r, bg::Konu, QStringLiteral("Genel Toplam"));
        ortalamalariYaz(konular, r, dersToplami, dersYuzde, 10000, dersSirasi);
        konular.setCellText(r, bg::DersSiraNo, ders->dersSiraNo);
    };
    const auto satirAc = [&] {
        satirEkle(konular);
        dogru = yanlis = bos = 0;
        yuzde = 0;
        yanlisSorular.clear();
        yanlisOgrenciler.clear();
    };

    for (int j = 0; j < sorular.size(); ++j) {
        if (secenekler.ilerle)
            secenekler.ilerle(j + 1, sorular.size());
        const BasariSorusu& s = sorular.at(j);
        if (!ders || s.dersAdi != ders->dersAdi) {
            if (ders) {
                if (!geri)
                    dersiKapat();
                dersToplami = {};
                ++dersSirasi;
            }
            ders = &s;
            konu = s.konu;
            satirAc();
        } else if (s.konu != konu) {
            dersToplami += satir;
            konu = s.konu;
            satirAc();
        }
        const int r = konular.maxRows();
        konular.setCellText(r, bg::Ders, ders->dersAdi);
        konular.setCellText(r, bg::DersSiraNo, ders->dersSiraNo);
        konular.setCellText(r, bg::Konu, konu);

        std::array<QString, 5> kitapcikYanlislari;
        for (int o = 0; o < ogrenciler.size(); ++o) {
            int b = 1;
            switch (ogrenciler.at(o).isaretle(s, kitapciklar, &b)) {
            case Isaret::Dogru: ++dogru; break;
            case Isaret::Bos: ++bos; break;
            case Isaret::Sayilmaz: break;
            case Isaret::Yanlis:
                ++yanlis;
                if (geri) {
                    if (!adlar[o])
                        adlar[o] = secenekler.adSoyad ? secenekler.adSoyad(ogrenciler.at(o).numara) : QString();
                    if (!yanlisOgrenciler.isEmpty())
                        yanlisOgrenciler += QStringLiteral(", ");
                    yanlisOgrenciler += *adlar[o];
                    if (kitapcikYanlislari[b].isEmpty())
                        kitapcikYanlislari[b] = QChar(u'A' + b - 1) + QStringLiteral("-") + QString::number(s.yer[b]);
                }
                break;
            }
        }
        if (geri && yanlis > 0)
            for (int b = 1; b <= 4; ++b)
                if (!kitapcikYanlislari[b].isEmpty()) {
                    if (!yanlisSorular.isEmpty())
                        yanlisSorular += QStringLiteral(", ");
                    yanlisSorular += kitapcikYanlislari[b];
                }

        satir.soru = double(dogru + yanlis + bos) / n;
        satir.dogru = double(dogru) / n;
        satir.yanlis = double(yanlis) / n;
        satir.net = secenekler.netDegeri >= 1 ? satir.dogru - satir.yanlis / secenekler.netDegeri : satir.dogru;
        if (satir.soru > 0)
            yuzde = satir.dogru * 100 / satir.soru;
        konular.setCellText(r, bg::Dogru, sayiMetni(double(dogru)));
        konular.setCellText(r, bg::Yanlis, sayiMetni(double(yanlis)));
        konular.setCellText(r, bg::Bos, sayiMetni(double(bos)));
        ortalamalariYaz(konular, r, satir, yuzde, 9999 - yuzde, dersSirasi);
        konular.setCellText(r, bg::YanlisSorular, yanlisSorular);
        konular.setCellText(r, bg::YanlisOgrenciler, yanlisOgrenciler);
    }
    if (ders && !geri)
        dersiKapat();
    konular.sort(1, -1, {{bg::DersSiraNo, 1}, {geri ? bg::Konu : bg::SiraAnahtari, 1}});
}

void DersSinifBasariEkle(const GridTable& spread, const GridTable& ogrenciGridi, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, GridTable& sprgrafik,
                         const std::function<void(int, int)>& ilerle)
{
    const int n = ogrenciGridi.maxRows();
    if (n == 0)
        return;
    const QVector<BasariSorusu> sorular = BasariSorulariniOku(spread);
    QVector<BasariOgrencisi> ogrenciler = BasariOgrencisi::oku(ogrenciGridi);
    ogrenciler.removeIf([&](const BasariOgrencisi& o) { return o.sinif != sinif; });
    for (int bas = 0; bas < sorular.size();) {
        const BasariSorusu& ders = sorular.at(bas);
        qint32 dogru = 0, sayilan = 0;
        int j = bas;
        for (; j < sorular.size() && sorular.at(j).dersAdi == ders.dersAdi; ++j) {
            if (ilerle)
                ilerle(j + 1, sorular.size());
            for (const BasariOgrencisi& o : ogrenciler) {
                const Isaret i = o.isaretle(sorular.at(j), kitapciklar);
                dogru += i == Isaret::Dogru;
                sayilan += i != Isaret::Sayilmaz;
            }
        }
        const int r = satirEkle(sprgrafik);
        sprgrafik.setCellText(r, bg::Ders, ders.dersAdi);
        sprgrafik.setCellText(r, bg::Konu, sinif);
        sprgrafik.setCellText(r, bg::Dogru, QString::number(n));
        sprgrafik.setFloat(r, bg::Yuzde, sayilan > 0 ? 100.0 * double(dogru) / double(sayilan) : 0);
        sprgrafik.setCellText(r, bg::Sinif, ders.dersSiraNo);
        bas = j;
    }
}

void KonuSinifBasariEkle(const GridTable& spread, const GridTable& ogrenciGridi, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, qint16 netDegeri, GridTable& konular, int& grupNo,
                         const std::function<void(int, int)>& ilerle)
{
    const double n = ogrenciGridi.maxRows();
    QVector<BasariOgrencisi> ogrenciler = BasariOgrencisi::oku(ogrenciGridi);
    ogrenciler.removeIf([&](const BasariOgrencisi& o) { return o.sinif != sinif; });
    if (ogrenciler.isEmpty())
        return;
    const QVector<BasariSorusu> sorular = BasariSorulariniOku(spread);
    const BasariSorusu* ders = nullptr;
    qint32 dogru = 0, yanlis = 0, bos = 0;
    for (int j = 0; j < sorular.size(); ++j) {
        if (ilerle)
            ilerle(j + 1, sorular.size());
        const BasariSorusu& s = sorular.at(j);
        const bool yeniDers = !ders || s.dersAdi != ders->dersAdi;
        if (yeniDers || s.konu != sorular.at(j - 1).konu) {
            if (yeniDers) {
                ders = &s;
                ++grupNo;
            }
            satirEkle(konular);
            dogru = yanlis = bos = 0;
        }
        for (const BasariOgrencisi& o : ogrenciler)
            switch (o.isaretle(s, kitapciklar)) {
            case Isaret::Dogru: ++dogru; break;
            case Isaret::Yanlis: ++yanlis; break;
            case Isaret::Bos: ++bos; break;
            case Isaret::Sayilmaz: break;
            }
        Ortalamalar o;
        o.soru = double(dogru + yanlis + bos) / n;
        o.dogru = double(dogru) / n;
        o.yanlis = double(yanlis) / n;
        o.net = netDegeri >= 1 ? o.dogru - o.yanlis / netDegeri : o.dogru;
        const double yuzde = o.soru > 0 ? o.dogru * 100 / o.soru : 0;
        const int r = konular.maxRows();
        konular.setCellText(r, bg::Ders, ders->dersAdi);
        konular.setCellText(r, bg::DersSiraNo, ders->dersSiraNo);
        konular.setCellText(r, bg::Konu, s.konu);
        konular.setCellText(r, bg::Dogru, sayiMetni(double(dogru)));
        konular.setCellText(r, bg::Yanlis, sayiMetni(double(yanlis)));
        konular.setCellText(r, bg::Bos, sayiMetni(double(bos)));
        ortalamalariYaz(konular, r, o, yuzde, 9999 - yuzde, grupNo);
        konular.setCellText(r, bg::Sinif, sinif);
    }
}
