#include "analysis/GenelBasari.h"

#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariSayimi.h"
#include "core/GrupAdlari.h"
#include "platform/grid/GridTable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>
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

namespace {

// Every answer marked student by student, so each answer text is read while it is at hand; the
// progress is told as question j of n for each n-th share of the students.
std::vector<SoruToplami> sorulariSay(const QVector<BasariSorusu>& sorular, const QVector<BasariOgrencisi>& ogrenciler,
                                    const KitapcikTurleri& kitapciklar, bool geriBesleme,
                                    const std::function<void(int, int)>& ilerle)
{
    const int n = int(sorular.size());
    std::vector<SoruToplami> sayimlar(static_cast<size_t>(n));
    const qsizetype adim = std::max<qsizetype>(1, ogrenciler.size() / std::max(1, n));
    int gosterilen = 0;
    // The feedback's lists are kept in a loop of their own, so that a plain count has no branch
    // on the answer.
    const auto say = [&](auto geriBeslemeli) {
        for (qsizetype o = 0; o < ogrenciler.size(); ++o) {
            if (ilerle && o % adim == 0 && gosterilen < n)
                ilerle(++gosterilen, n);
            const BasariOgrencisi& ogrenci = ogrenciler.at(o);
            const KitapcikTurleri::Ogrenci kitaplari = kitapciklar.bul(ogrenci.numara);
            for (int j = 0; j < n; ++j) {
                SoruToplami& s = sayimlar[size_t(j)];
                int b = 1;
                const Isaret isaret = ogrenci.isaretle(sorular.at(j), kitaplari, &b);
                ++s.sayi[size_t(isaret)];
                if constexpr (decltype(geriBeslemeli)::value)
                    if (isaret == Isaret::Yanlis) {
                        s.yanlisOgrenciler.push_back(int(o));
                        s.yanlisKitapcik[size_t(b)] = true;
                    }
            }
        }
    };
    if (geriBesleme)
        say(std::true_type{});
    else
        say(std::false_type{});
    if (ilerle)
        for (int j = gosterilen + 1; j <= n; ++j)
            ilerle(j, n);
    return sayimlar;
}

// Keeps the students of the class's group ("%" removed): a list of one class, as a class-by-class
// run hands over, is kept as it is, without a copy.
void sinifindakiler(QVector<BasariOgrencisi>& ogrenciler, const QString& sinif)
{
    const GrupSecimi sinifta({QString(sinif).remove(QLatin1Char('%'))});
    const auto baska = [&](const BasariOgrencisi& o) { return !sinifta(o.sinif); };
    if (std::any_of(ogrenciler.cbegin(), ogrenciler.cend(), baska))
        ogrenciler.removeIf(baska);
}

} // namespace

void GenelBasariHesapla(const GridTable& spread, const GridTable& ogrenciGridi, const KitapcikTurleri& kitapciklar,
                        GridTable& konular, GridTable& sprgrafik, const GenelBasariSecenekleri& secenekler)
{
    GenelBasariHesapla(spread, BasariOgrencisi::oku(ogrenciGridi), kitapciklar, konular, sprgrafik, secenekler);
}

namespace {

// The rows of a general count: a row per topic run of each course and, but for the feedback
// form, a total per course in both tables. `ogrenciler` names the students of the feedback lists.
void genelBasariYaz(const QVector<BasariSorusu>& sorular, const std::vector<SoruToplami>& sayimlar, double n,
                    const QVector<BasariOgrencisi>& ogrenciler, GridTable& konular, GridTable& sprgrafik,
                    const GenelBasariSecenekleri& secenekler)
{
    const bool geri = secenekler.geriBesleme;
    // A student's name is asked once, and only by the feedback form.
    std::vector<std::optional<QString>> adlar(geri ? size_t(ogrenciler.size()) : 0);
    // The topic row whose list last named each student: a student with several wrong answers in a
    // topic is named there once.
    std::vector<int> adinSatiri(adlar.size(), 0);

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
        const SoruToplami& sayim = sayimlar[size_t(j)];
        dogru += sayim.dogru();
        yanlis += sayim.yanlis();
        bos += sayim.bos();
        if (geri) {
            for (int o : sayim.yanlisOgrenciler) {
                if (std::exchange(adinSatiri[size_t(o)], r) == r)
                    continue;
                if (!adlar[o])
                    adlar[o] = secenekler.adSoyad ? secenekler.adSoyad(ogrenciler.at(o).numara) : QString();
                if (!yanlisOgrenciler.isEmpty())
                    yanlisOgrenciler += QStringLiteral(", ");
                yanlisOgrenciler += *adlar[o];
            }
            if (yanlis > 0)
                for (int b = 1; b <= 4; ++b)
                    if (sayim.yanlisKitapcik[b]) {
                        if (!yanlisSorular.isEmpty())
                            yanlisSorular += QStringLiteral(", ");
                        yanlisSorular += QChar(u'A' + b - 1) + QStringLiteral("-") + QString::number(s.yer[b]);
                    }
        }

        satir.soru = double(dogru + yanlis + bos) / n;
        satir.dogru = double(dogru) / n;
        satir.yanlis = double(yanlis) / n;
        satir.net = secenekler.netDegeri >= 1 ? satir.dogru - satir.yanlis / secenekler.netDegeri : satir.dogru;
        if (satir.soru > 0)
            yuzde = satir.dogru * 100 / satir.soru;
        // The row takes its texts once, when its last question has been added.
        const bool son = j + 1 == sorular.size() || sorular.at(j + 1).dersAdi != s.dersAdi || sorular.at(j + 1).konu != konu;
        if (!son)
            continue;
        konular.setCellText(r, bg::Ders, ders->dersAdi);
        konular.setCellText(r, bg::DersSiraNo, ders->dersSiraNo);
        konular.setCellText(r, bg::Konu, konu);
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

} // namespace

void GenelBasariHesapla(const GridTable& spread, const QVector<BasariOgrencisi>& ogrenciler,
                        const KitapcikTurleri& kitapciklar, GridTable& konular, GridTable& sprgrafik,
                        const GenelBasariSecenekleri& secenekler)
{
    konular.setMaxRows(0);
    sprgrafik.setMaxRows(0);
    const QVector<BasariSorusu> sorular = BasariSorulariniOku(spread);
    const std::vector<SoruToplami> sayimlar =
        sorulariSay(sorular, ogrenciler, kitapciklar, secenekler.geriBesleme, secenekler.ilerle);
    genelBasariYaz(sorular, sayimlar, double(ogrenciler.size()), ogrenciler, konular, sprgrafik, secenekler);
}

void GenelBasariHesapla(const GridTable& spread, const BasariToplami& toplam, GridTable& konular, GridTable& sprgrafik,
                        const GenelBasariSecenekleri& secenekler)
{
    konular.setMaxRows(0);
    sprgrafik.setMaxRows(0);
    GenelBasariSecenekleri sayim = secenekler;
    sayim.geriBesleme = false;
    genelBasariYaz(BasariSorulariniOku(spread), toplam.sorular, double(toplam.ogrenci), {}, konular, sprgrafik, sayim);
}

void DersSinifBasariEkle(const GridTable& spread, const GridTable& ogrenciGridi, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, GridTable& sprgrafik,
                         const std::function<void(int, int)>& ilerle)
{
    DersSinifBasariEkle(spread, BasariOgrencisi::oku(ogrenciGridi), sinif, kitapciklar, sprgrafik, ilerle);
}

namespace {

// A class's counts: `ogrenci` students handed for it, of whom `sayilanlar` are counted.
BasariToplami sinifToplami(const QVector<BasariSorusu>& sorular, qsizetype ogrenci,
                           const QVector<BasariOgrencisi>& sayilanlar, const KitapcikTurleri& kitapciklar,
                           const std::function<void(int, int)>& ilerle)
{
    return {ogrenci, sayilanlar.size(), sorulariSay(sorular, sayilanlar, kitapciklar, false, ilerle)};
}

void dersSinifYaz(const QVector<BasariSorusu>& sorular, const BasariToplami& toplam, const QString& sinif,
                  GridTable& sprgrafik)
{
    for (int bas = 0; bas < sorular.size();) {
        const BasariSorusu& ders = sorular.at(bas);
        qint32 dogru = 0, sayilan = 0;
        int j = bas;
        for (; j < sorular.size() && sorular.at(j).dersAdi == ders.dersAdi; ++j) {
            const SoruToplami& sayim = toplam.sorular[size_t(j)];
            dogru += sayim.dogru();
            sayilan += sayim.dogru() + sayim.yanlis() + sayim.bos();
        }
        const int r = satirEkle(sprgrafik);
        sprgrafik.setCellText(r, bg::Ders, ders.dersAdi);
        sprgrafik.setCellText(r, bg::Konu, sinif);
        sprgrafik.setCellText(r, bg::Dogru, QString::number(toplam.ogrenci));
        sprgrafik.setFloat(r, bg::Yuzde, sayilan > 0 ? 100.0 * double(dogru) / double(sayilan) : 0);
        sprgrafik.setCellText(r, bg::Sinif, ders.dersSiraNo);
        bas = j;
    }
}

void konuSinifYaz(const QVector<BasariSorusu>& sorular, const BasariToplami& toplam, const QString& sinif,
                  qint16 netDegeri, GridTable& konular, int& grupNo)
{
    const double n = double(toplam.ogrenci);
    const std::vector<SoruToplami>& sayimlar = toplam.sorular;
    const BasariSorusu* ders = nullptr;
    qint32 dogru = 0, yanlis = 0, bos = 0;
    for (int j = 0; j < sorular.size(); ++j) {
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
        dogru += sayimlar[size_t(j)].dogru();
        yanlis += sayimlar[size_t(j)].yanlis();
        bos += sayimlar[size_t(j)].bos();
        // The row takes its texts once, when its last question has been added.
        if (j + 1 < sorular.size() && sorular.at(j + 1).dersAdi == ders->dersAdi && sorular.at(j + 1).konu == s.konu)
            continue;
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

} // namespace

void DersSinifBasariEkle(const GridTable& spread, QVector<BasariOgrencisi> ogrenciler, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, GridTable& sprgrafik,
                         const std::function<void(int, int)>& ilerle)
{
    const qsizetype n = ogrenciler.size();
    if (n == 0)
        return;
    const QVector<BasariSorusu> sorular = BasariSorulariniOku(spread);
    sinifindakiler(ogrenciler, sinif);
    dersSinifYaz(sorular, sinifToplami(sorular, n, ogrenciler, kitapciklar, ilerle), sinif, sprgrafik);
}

void DersSinifBasariEkle(const GridTable& spread, const BasariToplami& toplam, const QString& sinif,
                         GridTable& sprgrafik)
{
    if (toplam.ogrenci > 0)
        dersSinifYaz(BasariSorulariniOku(spread), toplam, sinif, sprgrafik);
}

void KonuSinifBasariEkle(const GridTable& spread, const GridTable& ogrenciGridi, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, qint16 netDegeri, GridTable& konular, int& grupNo,
                         const std::function<void(int, int)>& ilerle)
{
    KonuSinifBasariEkle(spread, BasariOgrencisi::oku(ogrenciGridi), sinif, kitapciklar, netDegeri, konular, grupNo,
                        ilerle);
}

void KonuSinifBasariEkle(const GridTable& spread, QVector<BasariOgrencisi> ogrenciler, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, qint16 netDegeri, GridTable& konular, int& grupNo,
                         const std::function<void(int, int)>& ilerle)
{
    const qsizetype n = ogrenciler.size();
    sinifindakiler(ogrenciler, sinif);
    if (ogrenciler.isEmpty())
        return;
    const QVector<BasariSorusu> sorular = BasariSorulariniOku(spread);
    konuSinifYaz(sorular, sinifToplami(sorular, n, ogrenciler, kitapciklar, ilerle), sinif, netDegeri, konular, grupNo);
}

void KonuSinifBasariEkle(const GridTable& spread, const BasariToplami& toplam, const QString& sinif,
                         qint16 netDegeri, GridTable& konular, int& grupNo)
{
    if (toplam.sayilan > 0)
        konuSinifYaz(BasariSorulariniOku(spread), toplam, sinif, netDegeri, konular, grupNo);
}
