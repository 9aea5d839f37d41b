#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "lists/SinavOrtalamalari.h"
#include "lists/ar_SinavOrtalamaListeleri.h"
#include "lists/ar_genel_KTT.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "lists/ar_genel_sirali_listex.h"
#include "lists/ar_okul_genel_sirali_liste.h"
#include "support/GorunenMetinler.h"
#include "support/UzunDegerler.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Liste = std::function<std::unique_ptr<SiraliListeCercevesi>(SiraliListeKaynagi)>;

template <typename T>
Liste liste()
{
    return [](SiraliListeKaynagi k) { return std::make_unique<T>(k); };
}

// One student of the working list with every column filled: two-digit counts, a three-digit
// score, four-digit ranks; with `uzunlar` the long name, class and school.
ListeSatiri ogrenci(bool uzunlar, const QString& no)
{
    ListeSatiri s;
    for (int c = 4; c <= siraliliste::SutunSayisi; ++c)
        s[c] = c % 2 ? QStringLiteral("12") : QStringLiteral("18");
    s[siraliliste::No] = no;
    s[siraliliste::Sinif] = uzunlar ? uzun::Sinif : QStringLiteral("8-A");
    s[siraliliste::AdSoyad] = uzunlar ? uzun::Ad : QStringLiteral("ALİ CAN");
    for (int c : {siraliliste::FmPuan, siraliliste::TmPuan, siraliliste::KttPuan, siraliliste::OzelPuan})
        s[c] = QStringLiteral("487,654");
    s[siraliliste::ToplamNet] = QStringLiteral("89,5");
    for (int c : {19, 20, 21, 22, 26, 27})
        s[c] = QStringLiteral("1250");
    s[siraliliste::Okul] = uzunlar ? uzun::Okul : QStringLiteral("Atatürk Ortaokulu");
    s[siraliliste::Soyad] = uzunlar ? QStringLiteral("Karaosmanoğlu") : QStringLiteral("CAN");
    s[siraliliste::Sube] = QStringLiteral("A");
    s[siraliliste::Telefon] = QStringLiteral("0532 123 45 67");
    return s;
}

// The number of a sweep's student: five digits, or with the values of digits ten.
QString ogrenciNo(Degerler degerler, int sira)
{
    return QString::number(degerler == Degerler::Rakamli ? rakamli::OgrenciNo - 2 + sira : 12344 + sira);
}

// The averages grid of two students over past exams, every column filled: five-digit numbers
// (ten-digit with the values of digits), two-digit counts, nets with two decimals, scores; with
// long values the long names and scores.
void ortalamalar(GridTable& g, Degerler degerler)
{
    const bool uzunlar = degerler != Degerler::Fikstur;
    g.setMaxCols(spogr::SutunSayisi);
    g.setMaxRows(2);
    for (int r = 1; r <= 2; ++r) {
        for (int c : spogr::DersSutunlari) {
            g.setCellText(r, c, QStringLiteral("18"));
            g.setCellText(r, c + 1, QStringLiteral("12"));
            g.setCellText(r, c + 2, QStringLiteral("15,67"));
        }
        g.setCellText(r, spogr::No, ogrenciNo(degerler, r));
        g.setCellText(r, spogr::AdSoyad, uzunlar ? uzun::Ad : QStringLiteral("ALİ CAN"));
        g.setCellText(r, spogr::Puan, uzunlar ? uzun::Puan : QStringLiteral("87,65"));
        g.setCellText(r, spogr::FenPuan, uzunlar ? uzun::Puan : QStringLiteral("87,65"));
        g.setCellText(r, spogr::ToplamNet, QStringLiteral("112,67"));
    }
}

using OrtalamaListesi = std::function<std::unique_ptr<report::Report>(OrtalamaListesiKaynagi)>;

// The exam of a sweep row: a long institution name and description with the long values, held
// over two weeks with the values of digits.
void taramaSinavi(Degerler degerler)
{
    listeSinavi(3);
    if (degerler != Degerler::Fikstur) {
        ctx().OkulIsmi = uzun::Okul;
        ctx().AktifSinavAciklamasi = uzun::Aciklama;
    }
    if (degerler == Degerler::Rakamli) {
        ctx().AktifSinavTarihi = rakamli::Tarih;
        ctx().AktifSinavKodu = rakamli::SinavKodu;
    }
}


} // namespace

Q_DECLARE_METATYPE(Liste)
Q_DECLARE_METATYPE(OrtalamaListesi)

class TstListeMetinleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void textsShowAllThatFits_data()
    {
        QTest::addColumn<Liste>("liste");
        QTest::addColumn<Degerler>("degerler");
        const std::pair<const char*, Liste> listeler[] = {
            {"ar_genel_sirali_listex", liste<ar_genel_sirali_listex>()},
            {"ar_genel_sirali_listex_8", liste<ar_genel_sirali_listex_8>()},
            {"ar_Tel_genel_sirali_listex", liste<ar_Tel_genel_sirali_listex>()},
            {"ar_Tel_genel_sirali_listex_8", liste<ar_Tel_genel_sirali_listex_8>()},
            {"ar_genel_sirali_liste2x", liste<ar_genel_sirali_liste2x>()},
            {"ar_genel_sirali_liste2x_8", liste<ar_genel_sirali_liste2x_8>()},
            {"ar_genel_KTT", liste<ar_genel_KTT>()},
            {"ar_genel_KTT_8", liste<ar_genel_KTT_8>()},
            {"ar_okul_genel_sirali_liste", liste<ar_okul_genel_sirali_liste>()},
            {"ar_okul_genel_sirali_liste_8", liste<ar_okul_genel_sirali_liste_8>()},
        };
        taramaSatirlari(listeler);
    }

    // Every ranked list, run over two students with every column filled, and over a school with a
    // 40-character name and description whose students have 30-character names and 10-character
    // classes, and over the same with ten-digit student numbers in an exam held over two weeks:
    // on every page every caption and number shows whole, and a text too long for its box shows
    // all of it that fits, over no other text.
    void textsShowAllThatFits()
    {
        QFETCH(Liste, liste);
        QFETCH(Degerler, degerler);
        const bool uzunlar = degerler != Degerler::Fikstur;
        KitTestRoot kok;
        taramaSinavi(degerler);
        GridTable spread;
        listeyiDoldur(spread, {ogrenci(uzunlar, ogrenciNo(degerler, 1)), ogrenci(uzunlar, ogrenciNo(degerler, 2))});
        auto rapor = liste(SiraliListeKaynagi{&spread, true, false, true, PuanaGore, false});
        kok.toolbarKurulur();
        const QStringList hatalar = calistirVeDenetle(*rapor);
        bool adYazili = false;
        for (const report::Page& sayfa : rapor->pages())
            for (const report::TextItem* t : sayfa.texts())
                adYazili = adYazili || t->text.contains(uzunlar ? uzun::Ad : QStringLiteral("ALİ CAN"));
        QVERIFY(adYazili);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    void averageListsShowAllThatFits_data()
    {
        QTest::addColumn<OrtalamaListesi>("liste");
        QTest::addColumn<Degerler>("degerler");
        const std::pair<const char*, OrtalamaListesi> listeler[] = {
            {"ar_Gecmis_genel_sirali_liste",
             [](OrtalamaListesiKaynagi k) { return std::make_unique<ar_Gecmis_genel_sirali_liste>(k); }},
            {"ar_Gelisim_genel_sirali_liste",
             [](OrtalamaListesiKaynagi k) { return std::make_unique<ar_Gelisim_genel_sirali_liste>(k); }},
        };
        taramaSatirlari(listeler);
    }

    // The lists of past exams' averages, run over two students with every column filled, with
    // the fixture's and with long values: the same rules as the ranked lists.
    void averageListsShowAllThatFits()
    {
        QFETCH(OrtalamaListesi, liste);
        QFETCH(Degerler, degerler);
        KitTestRoot kok;
        taramaSinavi(degerler);
        GridTable son, ilk;
        ortalamalar(son, degerler);
        ortalamalar(ilk, degerler);
        auto rapor = liste(OrtalamaListesiKaynagi{&son, &ilk, OrtalamaSirasi::Puan});
        kok.toolbarKurulur();
        const QStringList hatalar = calistirVeDenetle(*rapor);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstListeMetinleri)
#include "tst_listemetinleri.moc"
